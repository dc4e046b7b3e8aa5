#include "support/system.h"

const bool kOnWindows = true;

const char* commaLocale() {
    return "German";
}

void hideCommaLocale() {}

TestWindow makeWindow(HWND parent) {
    // Without a display only message windows can be created, but one can then be moved into another.
    HWND window = CreateWindowExW(0, L"STATIC", nullptr, parent ? WS_CHILD : 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, nullptr, nullptr);
    if (!window)
        throw std::runtime_error("no window");
    if (parent)
        SetParent(window, parent);
    return {window, DestroyWindow};
}
