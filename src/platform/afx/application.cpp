/*
 * Routes messages to window objects and ties the application object to its module state, through
 * which the attach and the detach find it.
 */
#include "platform/afx/application.h"

#include "platform/afx/window.h"

BOOL CWinThread::PreTranslateMessage(MSG* message) {
    // Windows without an object of this module are passed over, and the walk ends at a window that
    // has no parent.
    for (HWND window = message->hwnd; window; window = GetParent(window)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object && object->PreTranslateMessage(message))
            return TRUE;
    }
    return FALSE;
}

CWinApp::CWinApp() noexcept {
    m_state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
    // Leaves the entry alone if another application object has replaced this one.
    if (m_state->m_pCurrentWinApp == this)
        m_state->m_pCurrentWinApp = nullptr;
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap() {
    static constexpr AFX_MSGMAP kMap{&CCmdTarget::GetThisMessageMap, kNoMessageEntries};
    return &kMap;
}

BOOL AfxAttachModule(AFX_MODULE_STATE* state, HINSTANCE instance) {
    // Makes `AfxGetApp` below look in the given state, not in the caller's.
    AFX_MANAGE_STATE(state);
    state->m_hCurrentInstanceHandle = instance;
    return AfxGetApp()->InitInstance();
}

void AfxDetachModule(AFX_MODULE_STATE* state) {
    AFX_MANAGE_STATE(state);
    AfxGetApp()->ExitInstance();
    state->m_hCurrentInstanceHandle = nullptr;
}
