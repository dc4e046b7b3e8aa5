/*
 * Sends a raw 64-bit count and then a parsed text through one check: the print of a `DateTime` has
 * to parse back to the same print and agree with its other views. The zone is set to UTC first, as
 * the zoned text is held against a UTC print. Last, the text without the characters that `parse`
 * skips has to give the same count.
 */
#include "time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz.h"

namespace {

constexpr char kParsedForm[] = "%04d-%02d-%02dT%02d:%02d:%02d.%03d";

void requireItPrintsAsItParses(DateTime value, std::int32_t shortLength) {
    using namespace std::chrono;
    char whole[32];
    const DateTime back = DateTime::parse(value.format(whole, sizeof whole, kParsedForm));
    char again[32];
    REQUIRE(std::string_view(back.format(again, sizeof again, kParsedForm)) == whole);
    const std::wstring zoned = value.toWString();
    // From 2792 on, `format` reads just the low 51 bits of a count that `toSysTime` still reads
    // whole, so the two need not agree.
    if (value.toSysTime() < sys_days(2792y / January / 1)) {
        REQUIRE(back.toSysTime() == value.toSysTime());
        const std::string_view utc =
            value.format(again, sizeof again, "%04d-%02d-%02d %02d:%02d:%02d.%03d UTC");
        REQUIRE(std::ranges::equal(zoned, utc));
    }

    std::vector<char> cut(static_cast<std::size_t>(shortLength));
    REQUIRE(std::string_view(whole).starts_with(value.format(cut.data(), shortLength, kParsedForm)));
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    setenv("TZ", "UTC0", 1);
    const auto shortLength = input.ConsumeIntegralInRange<std::int32_t>(1, 30);
    requireItPrintsAsItParses(DateTime(input.ConsumeIntegral<std::uint64_t>()), shortLength);

    // Cut at the first zero byte, where `parse` stops: the erasing below would otherwise drop that
    // byte and join on what follows.
    std::string text = input.ConsumeRemainingBytesAsString().c_str();
    const DateTime parsed = DateTime::parse(text.c_str());
    requireItPrintsAsItParses(parsed, shortLength);

    std::erase_if(
        text, [](char c) { return std::string_view("0123456789-:.T").find(c) == std::string_view::npos; });
    REQUIRE(DateTime::parse(text.c_str()).ticks() == parsed.ticks());
}
