/*
 * Replaces markup characters by entities and back, in two passes over the same text. `applyEdits`
 * is given a finder of edits: the first pass sums the size of the result, the second writes it
 * into storage of that size. A finder must therefore report the same edits both times, in rising
 * order and without overlap.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "rule_engine/smart_string.h"

namespace {

struct Escape {
    char byte;
    /// Empty for a byte that is dropped.
    std::string_view entity;
};

constexpr Escape kEscapes[] = {
    {'&', "&amp;"},   {'<', "&lt;"}, {'>', "&gt;"}, {'\xA7', "&sect;"}, {'"', "&quot;"},
    {'\'', "&apos;"}, {'\x0C', ""},  {'\x0E', ""},  {'\x1B', ""},
};

/// For each byte its row, or null.
constexpr auto kEscapeOfByte = [] {
    std::array<const Escape*, 256> rows{};
    // The cast keeps a byte above 127 from becoming a negative index where char is signed.
    for (const Escape& row : kEscapes)
        rows[static_cast<unsigned char>(row.byte)] = &row;
    return rows;
}();

/// `length` characters from `at` become `replacement`.
struct Edit {
    std::size_t at;
    std::size_t length;
    std::string_view replacement;
};

void forEachEscape(std::string_view text, auto visit) {
    const auto rowOf = [](char byte) { return kEscapeOfByte[static_cast<unsigned char>(byte)]; };
    for (auto at = text.begin(); (at = std::find_if(at, text.end(), rowOf)) != text.end(); ++at)
        visit(Edit{static_cast<std::size_t>(at - text.begin()), 1, rowOf(*at)->entity});
}

void forEachUnescape(std::string_view text, auto visit) {
    // No entity has a second "&", so the search can go on inside the one just found.
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        for (const Escape& row : kEscapes) {
            // Rows without an entity are skipped, since every text starts with an empty string.
            // "&amp;lt;" gives "&lt;" and no more: the "&" that is produced is not searched again.
            if (!row.entity.empty() && text.substr(at).starts_with(row.entity))
                visit(Edit{at, row.entity.size(), {&row.byte, 1}});
        }
    }
}

}  // namespace

SmartString SmartString::applyEdits(auto forEachEdit) const {
    const View text = view();
    bool anyEdit = false;
    std::size_t size = text.size();
    forEachEdit(text, [&](const Edit& edit) {
        anyEdit = true;
        // The unsigned difference may wrap, but the sum comes out right: "a<b" gives 3 + 4 - 1 =
        // 6, and a dropped byte takes 1 off.
        size += edit.replacement.size() - edit.length;
    });
    if (!anyEdit)
        return *this;

    // A size above `kMaxLength` gives the empty value.
    return build(size, allocator(), [&](char* out) {
        std::size_t done = 0;
        forEachEdit(text, [&](const Edit& edit) {
            out += text.copy(out, edit.at - done, done);
            out += edit.replacement.copy(out, View::npos);
            done = edit.at + edit.length;
        });
        text.copy(out, View::npos, done);
    });
}

SmartString SmartString::escapeMarkup() const {
    return applyEdits([](View text, auto visit) { forEachEscape(text, visit); });
}

SmartString SmartString::unescapeMarkup() const {
    return applyEdits([](View text, auto visit) { forEachUnescape(text, visit); });
}
