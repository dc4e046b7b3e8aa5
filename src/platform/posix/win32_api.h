#pragma once

// The Windows calls that the module and its test hosts make, for Linux. Each does what those callers
// rely on and no more; an unnamed parameter is ignored. None throws an exception of its own.

#include <cstdint>

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using WCHAR = char16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

namespace posix {
struct DeviceContext;
struct Font;
struct Hook;
struct Window;
}  // namespace posix

using HDC = posix::DeviceContext*;
using HFONT = posix::Font*;
using HGDIOBJ = void*;
using HHOOK = posix::Hook*;
using HINSTANCE = void*;
using HWND = posix::Window*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

#define CALLBACK

extern "C" {

// Fonts

struct SIZE {
    LONG cx;
    LONG cy;
};

inline constexpr int LOGPIXELSY = 90;
inline constexpr DWORD DEFAULT_CHARSET = 1;
inline constexpr DWORD OUT_DEFAULT_PRECIS = 0;
inline constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
inline constexpr DWORD DEFAULT_QUALITY = 0;
inline constexpr DWORD DEFAULT_PITCH = 0;
inline constexpr DWORD FF_SWISS = 0x20;

/// A context of the screen, in which a bold sans-serif font 16 pixels high is selected.
HDC GetWindowDC(HWND);
int ReleaseDC(HWND, HDC context);
/// The screen has 96 pixels per inch.
int GetDeviceCaps(HDC, int index);
/// The upright font of the face, or else a sans-serif one, whose cell is `height` pixels high.
HFONT CreateFontW(int height, int, int, int, int weight, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, const WCHAR* face);
/// Fonts are the only graphics objects.
HGDIOBJ SelectObject(HDC context, HGDIOBJ font);
BOOL DeleteObject(HGDIOBJ font);
BOOL GetTextExtentPoint32W(HDC context, const WCHAR* text, int length, SIZE* extent);

// Text

inline constexpr UINT CP_UTF8 = 65001;

/// Converts counted UTF-8, whatever the code page. What is not valid becomes U+FFFD.
int MultiByteToWideChar(UINT, DWORD, const char* bytes, int byteCount, WCHAR* units, int unitCount);

// Time

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

void GetLocalTime(SYSTEMTIME* now);
void GetSystemTime(SYSTEMTIME* now);

// Threads

inline constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFF;

DWORD GetCurrentThreadId();
DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
void* TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, void* value);

// Windows, messages and hooks

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_GETMESSAGE = 3;
inline constexpr int HC_ACTION = 0;
inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;
inline constexpr UINT WM_NULL = 0;
inline constexpr UINT WM_KEYFIRST = 0x0100;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYLAST = 0x0109;

HWND GetParent(HWND window);
/// Queues a message for the calling thread, which is taken to own the window.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// Shows the calling thread's oldest message to its hooks, the newest hook first, then to the caller.
BOOL PeekMessageW(MSG* message, HWND, UINT, UINT, UINT removal);
/// Every hook is a `WH_GETMESSAGE` hook.
HHOOK SetWindowsHookExW(int, HOOKPROC procedure, HINSTANCE, DWORD thread);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam);

}  // extern "C"

/// A window is no more than a place in a tree; the host that needs one owns it.
struct posix::Window {
    HWND parent;
};
