/*
 * Checks which numeric locale a thread sees before and after it asks for its own. The test bodies
 * run on fresh threads, so a per-thread locale ends with its thread and cannot leak into later
 * tests. pointOnANewThread is the outside observer, and hostWritesOneAndAHalf shows that the
 * host's locale is left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "support/module_locale.h"
#include "support/system.h"

namespace {

std::string pointOnANewThread() {
    std::string point;
    // Joining before the return makes the write to the captured local visible and keeps it in
    // scope.
    std::jthread([&] { point = crt::decimalPoint<char>(); }).join();
    return point;
}

TEST(NumericLocale, AThreadsOwnLocaleStartsAsTheHostsAndReachesNoOtherThread) {
    const HostLocale host(commaLocale());
    std::jthread([] {
        EXPECT_EQ(crt::numericLocale().name, "C");
        crt::enablePerThreadLocale();
        EXPECT_EQ(crt::decimalPoint<char>(), ",");
        EXPECT_EQ(pointOnANewThread(), ".");

        EXPECT_FALSE(crt::setNumericLocale("no such locale"));
        EXPECT_EQ(crt::decimalPoint<char>(), ",");

        EXPECT_TRUE(crt::setNumericLocale("C"));
        // Asking again must not copy the host's comma over the locale set since.
        crt::enablePerThreadLocale();
        EXPECT_EQ(crt::decimalPoint<char>(), ".");
        EXPECT_EQ(hostWritesOneAndAHalf(), "1,5");
    }).join();
}

TEST(NumericLocale, ThreadsWithoutTheirOwnShareOne) {
    std::jthread([] {
        const ModuleLocale module(commaLocale());
        EXPECT_EQ(pointOnANewThread(), ",");
        EXPECT_EQ(hostWritesOneAndAHalf(), "1.5");
    }).join();
}

}  // namespace
