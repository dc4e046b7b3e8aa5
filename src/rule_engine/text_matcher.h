#pragma once

#include <cstdint>

#include "rule_engine/smart_wstring.h"

enum class TextMatchKind : std::int32_t {
    /// The text equals the pattern.
    Equals = 0,
    /// The pattern occurs in the text. An empty text contains nothing, not even an empty pattern.
    Contains = 2,
    /// The text satisfies the pattern as a search expression: words, separated by spaces, and phrases in
    /// double quotes.
    ///
    ///     word   "a phrase"    must occur
    ///     -word  -"a phrase"   must not occur
    ///     =word  ="a phrase"   must be the whole text; several of these are alternatives
    ///
    /// Of a run of "-", "=" and "+" before a word the last counts, and "+" means nothing. A quote that is
    /// never closed is part of a word. An expression without a term is sought as it stands.
    Search = 6,
};

/// Compares units as they are, so case counts; any other kind gives false. Both texts are only read, so
/// threads may share them. A search throws `std::bad_alloc` when its terms cannot be held.
[[nodiscard]] bool matchText(const SmartWString& text, const SmartWString& pattern, TextMatchKind kind);
