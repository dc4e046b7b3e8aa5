#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lock/guard.h"

namespace {

struct RecordingLock : lock::MutexI {
    void lock() override {
        if (refuses)
            throw std::runtime_error("refused");
        log += "lock ";
    }
    void unlock() override { log += "unlock "; }

    bool refuses = false;
    std::string log;
};

TEST(Mutex, ExcludesOtherThreadsUntilTheLastHoldEnds) {
    lock::Mutex mutex;
    std::atomic<int> inside = 0;
    std::atomic<int> overlaps = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 500; ++round) {
                const lock::Guard outer(mutex);
                overlaps += inside++;
                { const lock::Guard inner(mutex); }
                std::this_thread::yield();
                --inside;
            }
        });
    }
    threads.clear();
    EXPECT_EQ(overlaps, 0);
}

TEST(Guard, GivesBackExactlyTheHoldThatItTook) {
    RecordingLock mutex;
    const auto failWhileHolding = [&] {
        const lock::Guard guard(mutex);
        throw std::logic_error("inside");
    };
    EXPECT_THROW(failWhileHolding(), std::logic_error);
    EXPECT_EQ(mutex.log, "lock unlock ");

    mutex.refuses = true;
    EXPECT_THROW(failWhileHolding(), std::runtime_error);
    EXPECT_EQ(mutex.log, "lock unlock ");
}

}  // namespace
