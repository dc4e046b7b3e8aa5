#include "support/seams.h"

#include "linkage.h"

// Each of these has its --wrap in tests/CMakeLists.txt.

std::optional<std::string> realFindFile(const char*) __asm__("__real__ZN8platform8findFileB5cxx11EPKc");
// For a C++ function the linker's prefix goes in front of the mangled name, which no plain
// declaration can produce, so the label spells out the symbol.
std::optional<std::string> wrapFindFile(const char*) __asm__("__wrap__ZN8platform8findFileB5cxx11EPKc");
std::optional<std::string> wrapFindFile(const char* path) {
    return seams.findFile(path);
}

void realRegisterPrivateFont(const char*) __asm__("__real__ZN8platform19registerPrivateFontEPKc");
void wrapRegisterPrivateFont(const char*) __asm__("__wrap__ZN8platform19registerPrivateFontEPKc");
void wrapRegisterPrivateFont(const char* path) {
    seams.registerPrivateFont(path);
}

// The `real` functions defined here fill `seams` below by position, so its entries must keep the
// order of the members of `Seams`.
WRAP(HDC, GetWindowDC, (HWND a), (a))
WRAP(int, ReleaseDC, (HWND a, HDC b), (a, b))
WRAP(int, GetDeviceCaps, (HDC a, int b), (a, b))
WRAP(HFONT, CreateFontW,
     (int a, int b, int c, int d, int e, DWORD f, DWORD g, DWORD h, DWORD i, DWORD j, DWORD k, DWORD l,
      DWORD m, const WCHAR* n),
     (a, b, c, d, e, f, g, h, i, j, k, l, m, n))
WRAP(BOOL, DeleteObject, (HGDIOBJ a), (a))
WRAP(BOOL, GetTextExtentPoint32W, (HDC a, const WCHAR* b, int c, SIZE* d), (a, b, c, d))
WRAP(HHOOK, SetWindowsHookExW, (int a, HOOKPROC b, HINSTANCE c, DWORD d), (a, b, c, d))
WRAP(BOOL, UnhookWindowsHookEx, (HHOOK a), (a))
WRAP(LRESULT, CallNextHookEx, (HHOOK a, int b, WPARAM c, LPARAM d), (a, b, c, d))
WRAP(void, _free_locale, (_locale_t a), (a))

constinit Seams seams = {
    {realFindFile},          {realRegisterPrivateFont}, {realGetWindowDC},    {realReleaseDC},
    {realGetDeviceCaps},     {realCreateFontW},         {realDeleteObject},   {realGetTextExtentPoint32W},
    {realSetWindowsHookExW}, {realUnhookWindowsHookEx}, {realCallNextHookEx}, {real_free_locale},
};
