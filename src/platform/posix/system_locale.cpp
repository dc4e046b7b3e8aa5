#include "platform/crt/system_locale.h"

#include <langinfo.h>

_locale_t _create_locale(int category, const char* name) {
    return category == LC_NUMERIC ? newlocale(LC_NUMERIC_MASK, name, nullptr) : nullptr;
}

void _free_locale(_locale_t locale) {
    freelocale(locale);
}

namespace crt {

NumericLocale hostNumericLocale() {
    // Unlike `setlocale`, this also sees a locale that the host has given to this thread alone.
    return {nl_langinfo(NL_LOCALE_NAME(LC_NUMERIC)), nl_langinfo(RADIXCHAR)};
}

std::string decimalPointOf(_locale_t locale) {
    return nl_langinfo_l(RADIXCHAR, locale);
}

}  // namespace crt
