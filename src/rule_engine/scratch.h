#pragma once

#include <cstdarg>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>

#include "platform/crt/format.h"

/// Working room for a text on its way into a value: on the stack while it is short.
template <class Char>
class Scratch {
public:
    static constexpr std::size_t kLocalSize = 512;

    /// Room for `size` elements, in place of any given before. Empty when it cannot be had.
    std::span<Char> get(std::size_t size) noexcept {
        if (size <= kLocalSize)
            return {m_local, size};
        m_large.reset(new (std::nothrow) Char[size]);
        return {m_large.get(), m_large ? size : 0};
    }

    /// Formats here, so that the arguments may point into the value that is to receive the output. Nothing
    /// when the format fails, the output is longer than `limit` or room for it cannot be had.
    std::optional<std::basic_string_view<Char>> format(std::size_t limit, const Char* format,
                                                       std::va_list arguments) noexcept {
        std::span<Char> buffer = m_local;
        const std::optional<std::size_t> length = crt::vformat(buffer, format, arguments);
        if (!length || *length > limit)
            return std::nullopt;
        if (*length >= buffer.size()) {
            buffer = get(*length + 1);
            if (buffer.empty())
                return std::nullopt;
            crt::vformat(buffer, format, arguments);
        }
        return {{buffer.data(), *length}};
    }

private:
    Char m_local[kLocalSize];
    std::unique_ptr<Char[]> m_large;
};
