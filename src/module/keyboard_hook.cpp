/*
 * Installs a message hook on the calling thread that offers keys to the application object before
 * the host sees them. The three functions share one handle, whose null value means that no hook is
 * installed.
 */
#include "module/plugin.h"

namespace {

constinit HHOOK s_keyboardHook = nullptr;

}  // namespace

void CPlugin::InstallKeyboardHook() {
    if (!s_keyboardHook) {
        s_keyboardHook =
            SetWindowsHookExW(WH_GETMESSAGE, KeyboardHookProc, AfxGetModuleState()->m_hCurrentInstanceHandle,
                              GetCurrentThreadId());
    }
}

void CPlugin::RemoveKeyboardHook() {
    if (s_keyboardHook)
        UnhookWindowsHookEx(s_keyboardHook);
    s_keyboardHook = nullptr;
}

LRESULT CALLBACK CPlugin::KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto* message = reinterpret_cast<MSG*>(lParam);
    // A message that is merely peeked at stays in the queue and comes again, so it is offered on
    // removal alone.
    const bool keyTaken =
        code >= 0 && wParam == PM_REMOVE && message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    if (keyTaken && AfxGetApp()->PreTranslateMessage(message)) {
        // The host still receives the message, but as one that it has nothing to do for.
        message->message = WM_NULL;
        message->wParam = 0;
        message->lParam = 0;
    }
    return CallNextHookEx(s_keyboardHook, code, wParam, lParam);
}
