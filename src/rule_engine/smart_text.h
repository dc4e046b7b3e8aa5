#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "rule_engine/smartmptr.h"

/// The part of a text before its first zero element.
template <class Char>
constexpr std::basic_string_view<Char> beforeZero(std::basic_string_view<Char> text) noexcept {
    return text.substr(0, text.find(Char{}));
}

/// What `SmartString` and `SmartWString` have in common, beyond their storage.
///
/// Positions count elements from 0, and a range [from, to) leaves out its end. A search that finds nothing
/// returns the length, allocates nothing, and accepts any start. Elements are compared as they are, with
/// no regard to case or encoding, and none beyond the length is ever looked at.
template <class Value, class Char>
class SmartText : public SmartMPtr<Value, Char> {
    using Storage = SmartMPtr<Value, Char>;

public:
    using View = std::basic_string_view<Char>;
    using Storage::empty;
    using Storage::length;
    using Storage::Storage;

    /// Views a terminated text, or its first 65,535 elements, without copying it; null gives the empty
    /// value. The text is never written. Copying or assigning the view makes a value that owns its text.
    [[nodiscard]] static Value borrow(const Char* text) noexcept {
        return text ? Value(typename Storage::Borrowing{}, View(text)) : Value();
    }

    View view() const noexcept { return {this->data(), length()}; }

    /// The first `c` at or after `start`.
    [[nodiscard]] std::uint32_t findChar(Char c, std::uint32_t start) const noexcept {
        return position(view().find(c, start));
    }

    /// The first element at or after `start` that is in `set`, which ends at its first zero.
    [[nodiscard]] std::uint32_t findFirstOf(const Value& set, std::uint32_t start) const noexcept {
        return position(view().find_first_of(beforeZero(set.view()), start));
    }

    /// The first element at or after `start` that is not in `set`, which ends at its first zero.
    [[nodiscard]] std::uint32_t findFirstNotOf(const Value& set, std::uint32_t start) const noexcept {
        return position(view().find_first_not_of(beforeZero(set.view()), start));
    }

    /// The `closing` that balances the element at `start`, whatever that is. When the two are the same, as
    /// with quotes, it is the next one.
    [[nodiscard]] std::uint32_t findMatching(Char closing, std::uint32_t start) const noexcept {
        if (start >= length())
            return length();
        const View text = view();
        std::uint32_t depth = 0;
        for (std::uint32_t at = start + 1; at < length(); ++at) {
            if (text[at] == closing) {
                if (depth-- == 0)
                    return at;
            } else if (text[at] == text[start]) {
                ++depth;
            }
        }
        return length();
    }

    /// This text followed by the other. When one is empty, the result is a copy of the other and shares its
    /// block. Empty when the result would be too long or its storage cannot be had.
    [[nodiscard]] Value concatenate(const Value& other) const {
        if (empty())
            return other;
        if (other.empty())
            return this->self();
        return join({view(), other.view()});
    }

    /// Becomes `concatenate(other)` and returns a copy of itself; sharers keep the old text. On failure
    /// the value is unchanged and the empty value is returned.
    Value append(const Value& other) {
        const Value joined = concatenate(other);
        if (joined.length() != length() + other.length())
            return {};
        return this->assign(joined);
    }

    /// Whether the text begins with "1", "T" or "t".
    [[nodiscard]] bool toBool() const noexcept {
        return view().starts_with('1') || view().starts_with('T') || view().starts_with('t');
    }

protected:
    /// A view's answer to a search, as the searches here give it.
    std::uint32_t position(std::size_t found) const noexcept {
        return static_cast<std::uint32_t>(std::min<std::size_t>(found, length()));
    }

    /// Where the block of a text made from this one comes from. Only 8-bit texts pass an allocator on.
    BlockAllocator* inheritedAllocator() const noexcept {
        return std::same_as<Char, char> ? this->allocator() : nullptr;
    }

    /// The pieces in a row, in new storage of exactly their length; empty when they cannot be held.
    Value join(std::initializer_list<View> pieces) const {
        std::size_t total = 0;
        for (const View piece : pieces)
            total += piece.size();
        return Storage::build(total, inheritedAllocator(), [pieces](Char* out) {
            for (const View piece : pieces)
                out += piece.copy(out, piece.size());
        });
    }

    /// The elements of [from, to) that the text has. For cutting, a text that begins with a zero is empty.
    View slice(std::uint32_t from, std::uint32_t to) const noexcept {
        if (view().starts_with(Char{}) || from >= std::min(to, length()))
            return {};
        return view().substr(from, to - from);
    }

    /// -1, 0 or 1 by the first elements that differ, taken as unsigned, before the texts' first zeros.
    std::int32_t compareElements(const Value& other) const noexcept {
        return std::clamp(beforeZero(view()).compare(beforeZero(other.view())), -1, 1);
    }
};
