#include "platform/crt/system_locale.h"

#include <cstdio>

namespace crt {

NumericLocale hostNumericLocale() {
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    return {name ? name : "", std::localeconv()->decimal_point};
}

std::string decimalPointOf(_locale_t locale) {
    // A locale object cannot be asked, only used.
    char half[8] = "0.5";
    _snprintf_l(half, sizeof half - 1, "%.1f", locale, 0.5);
    return {half[1]};
}

}  // namespace crt
