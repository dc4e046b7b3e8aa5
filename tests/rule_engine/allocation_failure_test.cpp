// Every allocation of every operation fails in turn, alone and with all after it, for every way in which a
// text can be held.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "rule_engine/text_matcher.h"
#include "support/blocks.h"
#include "support/texts.h"

namespace {

/// Longer than the working room that an operation has on the stack.
const std::string kContent = "1,2:3,4 <Mixed> &amp; " + std::string(600, 'x');
// Plain ASCII, so widening unit by unit gives the same text with the same 622 units.
const std::u16string kWideContent(kContent.begin(), kContent.end());

// Decides where the operand's characters live, and so which allocations an operation needs and
// whether a refusal may throw.
enum class Holder { Borrowed, Heap, Allocator, ThrowingAllocator };

template <class Text>
struct Operation {
    const char* name;
    /// Returns the result, which is empty on failure; `reported` makes one of a truth value.
    Text (*run)(Text& value);
    // Set for operations that may throw whatever the holder, since their containers allocate with
    // new.
    bool allocatesWithNew = false;
};

// Maps false to the empty text, so a refused truth-value operation looks like any other failure.
template <class Text>
Text reported(bool success) {
    return success ? Text::fromUInt(1) : Text();
}

// The allocator must outlive the returned text, whose block goes back to it. Capacity 1300 lets
// the 622 units be doubled in place, to 1244, so operations on an owned block can take a different
// path from those on a borrowed text.
template <class Text>
Text hold(Holder holder, TestAllocator& allocator, const auto& content) {
    if (holder == Holder::Borrowed)
        return Text::borrow(content.c_str());
    allocator.throws = holder == Holder::ThrowingAllocator;
    return withCapacity<Text>(1300, kContent.c_str(), holder == Holder::Heap ? nullptr : &allocator);
}

template <class Text>
void expectRightResultOrCleanFailure(const Operation<Text>& operation, const auto& content, long failures) {
    using String = std::remove_cvref_t<decltype(content)>;
    bool anyStarved = false;
    for (const Holder holder :
         {Holder::Borrowed, Holder::Heap, Holder::Allocator, Holder::ThrowingAllocator}) {
        TestAllocator allocator;
        const long blocksBefore = hookLog().liveBlocks;
        // Builds a fresh operand before failures are switched on, so only the operation's own
        // allocations are hit. The tuple holds plain string copies; value and result are gone on
        // return, which lets the caller compare block counts.
        const auto attempt = [&](long failing) {
            Text value = hold<Text>(holder, allocator, content);
            Text result;
            const Outcome outcome = failAllocation(
                failing, [&] { result = operation.run(value); }, failures);
            return std::tuple(outcome, std::pair(String(result.view()), String(value.view())));
        };
        // No operation comes near a million allocations, so this run is undisturbed and gives the
        // reference.
        const auto right = std::get<1>(attempt(1'000'000));
        // Moves the failure one allocation further each round until none is refused. An operation
        // with two allocations is starved at 0 and 1, and ends the loop at 2.
        for (long failing = 0;; ++failing) {
            SCOPED_TRACE(testing::Message() << operation.name << ", holder " << static_cast<int>(holder)
                                            << ", allocation " << failing);
            const auto [outcome, got] = attempt(failing);
            EXPECT_EQ(hookLog().liveBlocks, blocksBefore);
            EXPECT_EQ(allocator.liveBlocks, 0);
            if (!outcome.starved)
                break;
            anyStarved = true;
            // Two outcomes are allowed: the full result with the operand as after success, or an
            // empty result with the operand unchanged. Anything between is a half-done operation.
            EXPECT_TRUE(got == right || got == std::pair(String(), content));
            EXPECT_TRUE(!outcome.threw || allocator.throws || operation.allocatesWithNew);
        }
    }
    // Without this, an operation that never allocated would pass without testing anything.
    EXPECT_TRUE(anyStarved) << operation.name;
}

class AllocationFailure : public testing::TestWithParam<long> {};
// The parameter is the number of refusals in a row: after 1 a second attempt inside the operation
// can succeed, after 1000 it is refused too.
INSTANTIATE_TEST_SUITE_P(FailuresInARow, AllocationFailure, testing::Values(1, 1000));

TEST_P(AllocationFailure, NarrowText) {
    using S = SmartString;
    // The sizes pick the path: append fits into 1300, while reserve(2000) and "%999s", which needs
    // 1621, must grow even an owned block.
    const Operation<S> operations[] = {
        {"copy", [](S& v) { return S::copy(v); }},
        {"reserve", [](S& v) { return reported<S>(v.reserve(2000)); }},
        {"mid", [](S& v) { return v.mid(1, 99); }},
        {"fileTitle", [](S& v) { return fileTitle(v.data()); }},
        {"concatenate", [](S& v) { return v.concatenate(v); }},
        {"append", [](S& v) { return v.append(v); }},
        {"append nothing", [](S& v) { return v.append({}); }},
        {"appendWide", [](S& v) { return reported<S>(v.appendWide(kWideContent.c_str())); }},
        {"appendFormat", [](S& v) { return reported<S>(v.appendFormat("%999s", v.data())); }},
        {"replace", [](S& v) { return reported<S>(v.replace(1, 2, v)); }},
        {"replaceChar", [](S& v) { return reported<S>(v.replaceChar('x', 'y')); }},
        {"replaceAll", [](S& v) { return v.replaceAll(text("x"), text("yz")); }},
        {"toUpper", [](S& v) { return v.toUpper(); }},
        {"escapeMarkup", [](S& v) { return v.escapeMarkup(); }},
        {"unescapeMarkup", [](S& v) { return v.unescapeMarkup(); }},
        {"fromDouble", [](S&) { return S::fromDouble(1, "%.20f"); }},
        {"splitInts",
         [](S& v) {
             // The third comma-separated field starts with "4 <Mixed>" and reads as 4. A list cut
             // short by a failure would give a different digit than the reference.
             const auto numbers = v.splitInts(',');
             return numbers.empty() ? S() : S::fromUInt(numbers.view()[2] == 4);
         }},
        {"splitKeyed", [](S& v) { return S::fromUInt(v.splitKeyed(',', ':').at(1).m_values.at(0)); }, true},
    };
    for (const auto& operation : operations)
        expectRightResultOrCleanFailure(operation, kContent, GetParam());
}

TEST_P(AllocationFailure, WideText) {
    using W = SmartWString;
    // Numbers are chosen longer than the six units a wide text holds inline: -1234567 takes eight,
    // so even these conversions need a block.
    const Operation<W> operations[] = {
        {"copy", [](W& v) { return W::copy(v); }},
        {"mid", [](W& v) { return v.mid(1, 99); }},
        {"append", [](W& v) { return v.append(v); }},
        {"appendFormat", [](W& v) { return reported<W>(v.appendFormat(u"%s", v.data())); }},
        {"fromUtf8", [](W&) { return W::fromUtf8(kContent.c_str()); }},
        {"fromInt", [](W&) { return W::fromInt(-1234567); }},
        {"fromFloat", [](W&) { return W::fromFloat(1, 20, ','); }},
        {"matchText",
         [](W& v) {
             return W::fromInt(
                 matchText(v, W::borrow(u"<Mixed> \"not in the text\" -absent!"), TextMatchKind::Search));
         },
         true},
    };
    for (const auto& operation : operations)
        expectRightResultOrCleanFailure(operation, kWideContent, GetParam());
}

}  // namespace
