#include "platform/afx/window.h"

BOOL CWnd::Attach(HWND window) noexcept {
    if (!window || m_hWnd || FromHandlePermanent(window))
        return FALSE;
    m_state = AfxGetModuleState();
    m_next = m_state->m_windows.get();
    if (!m_state->m_windows.set(this))
        return FALSE;
    m_hWnd = window;
    return TRUE;
}

void CWnd::Detach() noexcept {
    if (!m_hWnd)
        return;
    m_hWnd = nullptr;
    CWnd* first = m_state->m_windows.get();
    for (CWnd** link = &first; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
    m_state->m_windows.set(first);
}

CWnd* CWnd::FromHandlePermanent(HWND window) noexcept {
    CWnd* object = AfxGetModuleState()->m_windows.get();
    while (object && object->m_hWnd != window)
        object = object->m_next;
    return object;
}
