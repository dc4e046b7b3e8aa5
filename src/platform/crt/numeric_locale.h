#pragma once

// The module's own numeric locale. A real `setlocale` would change the host, so the module keeps its
// locale apart: one that its threads share, "C" at first, and one for each thread that asks for its own.
// Any thread may call; nothing takes a lock.

#include <string_view>

#include "platform/crt/system_locale.h"

namespace crt {

/// Gives the calling thread a locale of its own, which starts as the host's current one. A thread that
/// already has its own keeps it.
void enablePerThreadLocale() noexcept;

/// Switches the calling thread's own locale or, if it has none, the shared one. The empty name is the
/// user's locale. False, with nothing changed, for an unknown name or when memory runs out.
bool setNumericLocale(std::string_view name) noexcept;

/// The locale that the calling thread's numbers follow. It stays valid until the module is unloaded.
[[nodiscard]] const NumericLocale& numericLocale() noexcept;

/// The decimal point of `numericLocale()`, for 8-bit and for 16-bit text.
template <class Char>
[[nodiscard]] std::basic_string_view<Char> decimalPoint() noexcept;
template <>
std::string_view decimalPoint() noexcept;
template <>
std::u16string_view decimalPoint() noexcept;

}  // namespace crt
