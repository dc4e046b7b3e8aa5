/*
 * Holds search expressions to laws that tie them to plain matching. The expression is matched
 * normally and then again with an allocation failing, which may change neither the answer nor the
 * number of live blocks. After that a quoted phrase has to act as Contains, with `-` before it as
 * the opposite and with `=` as Equals.
 */
#include <string>

#include "fuzz/fuzz.h"
#include "rule_engine/text_matcher.h"
#include "support/blocks.h"
#include "support/texts.h"

namespace {

// Each byte becomes one UTF-16 unit; where `char` is signed, 0xE9 becomes 0xFFE9.
std::u16string takeText(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(256);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    using enum TextMatchKind;
    const long failing = input.ConsumeIntegralInRange(0, 15);
    const SmartWString subject = text(takeText(input));
    const std::u16string expression = takeText(input);
    std::u16string phrase = takeText(input).c_str();
    std::erase(phrase, u'"');
    const auto matches = [&](const std::u16string& pattern, TextMatchKind kind = Search) {
        return matchText(subject, text(pattern), kind);
    };

    const bool answer = matches(expression);
    const SmartWString pattern = text(expression);
    // Counted once both texts exist, so that just the match itself has to balance.
    const long blocks = hookLog().liveBlocks;
    failAllocation(failing, [&] { REQUIRE(matchText(subject, pattern, Search) == answer); });
    REQUIRE(hookLog().liveBlocks == blocks);

    const std::u16string quoted = u'"' + phrase + u'"';
    REQUIRE(matches(quoted) == matches(phrase, Contains));
    REQUIRE(matches(u'-' + quoted) == !matches(phrase, Contains));
    REQUIRE(matches(u'=' + quoted) == matches(phrase, Equals));

    // A further phrase narrows an expression that has terms of its own.
    if (expression.find_first_not_of(u" -=+") != std::u16string::npos &&
        expression.find(u'\0') == std::u16string::npos)
        REQUIRE(matches(quoted + expression) == (answer && matches(quoted)));
}
