#include <algorithm>
#include <cstdint>
#include <list>
#include <mutex>
#include <new>
#include <utility>

#include "platform/static_order.h"
#include "platform/win32.h"

struct posix::Hook {
    DWORD thread;
    HOOKPROC procedure;
    /// Higher for a newer hook, and never used twice: it marks a place in the chain that stays when the
    /// hook is removed during its call.
    std::uint64_t serial;
};

namespace {

struct Posted {
    DWORD thread;
    MSG message;
};

constinit std::mutex mutex;
constinit std::uint64_t lastSerial = 0;
/// Of all threads; the newest first.
[[gnu::init_priority(platform::kPlatformRank)]] std::list<posix::Hook> hooks;
/// Of all threads; the oldest first.
[[gnu::init_priority(platform::kPlatformRank)]] std::list<Posted> queue;

/// The serial of the hook that this thread is in. Having no destructor, it does not keep the module loaded.
constinit thread_local std::uint64_t runningHook = 0;

/// Calls this thread's newest hook that is older than `serial`, if there is one.
LRESULT callHookBelow(std::uint64_t serial, int code, WPARAM wParam, LPARAM lParam) {
    std::unique_lock hold(mutex);
    const auto found = std::ranges::find_if(hooks, [serial, thread = GetCurrentThreadId()](const auto& hook) {
        return hook.thread == thread && hook.serial < serial;
    });
    if (found == hooks.end())
        return 0;
    const posix::Hook hook = *found;
    hold.unlock();

    const std::uint64_t outer = std::exchange(runningHook, hook.serial);
    const LRESULT result = hook.procedure(code, wParam, lParam);
    runningHook = outer;
    return result;
}

}  // namespace

HWND GetParent(HWND window) {
    return window->parent;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    const std::lock_guard hold(mutex);
    queue.push_back({GetCurrentThreadId(), {window, message, wParam, lParam}});
    return TRUE;
} catch (const std::bad_alloc&) {
    return FALSE;
}

BOOL PeekMessageW(MSG* message, HWND, UINT, UINT, UINT removal) {
    std::unique_lock hold(mutex);
    const auto oldest = std::ranges::find(queue, GetCurrentThreadId(), &Posted::thread);
    if (oldest == queue.end())
        return FALSE;
    *message = oldest->message;
    if (removal == PM_REMOVE)
        queue.erase(oldest);
    hold.unlock();

    callHookBelow(UINT64_MAX, HC_ACTION, removal, reinterpret_cast<LPARAM>(message));
    return TRUE;
}

HHOOK SetWindowsHookExW(int, HOOKPROC procedure, HINSTANCE, DWORD thread) try {
    const std::lock_guard hold(mutex);
    hooks.push_front({thread, procedure, ++lastSerial});
    return &hooks.front();
} catch (const std::bad_alloc&) {
    return nullptr;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    const std::lock_guard hold(mutex);
    return hooks.remove_if([hook](const posix::Hook& installed) { return &installed == hook; }) != 0;
}

LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
    return callHookBelow(runningHook, code, wParam, lParam);
}
