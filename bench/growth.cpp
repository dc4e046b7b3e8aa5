#include <string>
#include <string_view>

#include "ratios.h"
#include "support/texts.h"

namespace {

/// `unit` repeated `count` times, then `ending`. The right result has `count * perUnit + ending.size()`
/// elements. Each count is such that sixteen times it comes close to what a value can hold.
struct Input {
    std::string_view unit;
    std::size_t count;
    std::size_t perUnit;
    std::string_view ending = "";
};

std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    while (count-- > 0)
        text += unit;
    return text;
}

Ratio grow(const std::string& work, const Input& input, auto operation) {
    const auto withUnits = [&](std::size_t count) {
        const SmartString value = text(repeated(input.unit, count).append(input.ending));
        const auto result = operation(value);
        std::size_t size = 0;
        if constexpr (requires { result.view(); })
            size = result.length();
        else
            size = result.size();
        requireRight(size == count * input.perUnit + input.ending.size(), work);
        return [value, operation] { return operation(value); };
    };
    const std::string detail = "`" + std::string(input.unit) + "`..." + std::string(input.ending);
    return measure({work, detail, 24}, withUnits(16 * input.count), withUnits(input.count));
}

auto replacing(const char* sought, const char* replacement) {
    return [=](const SmartString& value) { return value.replaceAll(text(sought), text(replacement)); };
}

}  // namespace

std::vector<Ratio> measureGrowth() {
    using Text = const SmartString&;
    return {
        grow("`replaceAll`, a by bc", {"a", 2000, 2}, replacing("a", "bc")),
        // Each replacement makes the next occurrence.
        grow("`replaceAll`, ab by b", {"a", 4000, 0, "b"}, replacing("ab", "b")),
        // Every place begins and ends as the sought text does.
        grow("`replaceAll`, aaabaaa by c", {"a", 4000, 1}, replacing("aaabaaa", "c")),
        grow("`escapeMarkup`", {"'", 680, 6}, [](Text value) { return value.escapeMarkup(); }),
        grow("`unescapeMarkup`", {"&amp;", 800, 1}, [](Text value) { return value.unescapeMarkup(); }),
        grow("`splitInts`", {",", 4000, 1}, [](Text value) { return value.splitInts(','); }),
        grow("`splitUInts`", {",", 4000, 1}, [](Text value) { return value.splitUInts(','); }),
        grow("`splitUShorts`", {",", 4000, 1}, [](Text value) { return value.splitUShorts(','); }),
        // No item has a value, so a search for one that left its item would run to the end.
        grow("`splitKeyed`", {"1;", 2000, 1}, [](Text value) { return value.splitKeyed(';', ':'); }),
        grow("`splitKeyed`", {"1:2;", 1000, 1}, [](Text value) { return value.splitKeyed(';', ':'); }),
    };
}
