#include "support/system.h"

#include <cstdlib>

const bool kOnWindows = false;

const char* commaLocale() {
    // The build makes the locale, so the machine need not have it.
    setenv("LOCPATH", RALQ_LOCALE_DIR, 0);
    return "de_DE.UTF-8";
}

void hideCommaLocale() {
    unsetenv("LOCPATH");
}

TestWindow makeWindow(HWND parent) {
    return std::make_shared<posix::Window>(posix::Window{parent});
}

/// The C library's `newlocale` loses its copy of LOCPATH, which only these tests set.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}
