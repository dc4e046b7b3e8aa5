#include "support/system.h"

#include <cstdlib>

const char* commaLocale() {
    // The build makes the locale, so the machine need not have it.
    setenv("LOCPATH", RALQ_LOCALE_DIR, 0);
    return "de_DE.UTF-8";
}
