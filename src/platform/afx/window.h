#pragma once

#include "platform/afx/command_target.h"
#include "platform/afx/module_state.h"

/// Stands for one of the module's windows, without owning it. It is attached, detached and destroyed on
/// the window's own thread, and only that thread finds it.
class CWnd : public CCmdTarget {
public:
    ~CWnd() override { Detach(); }

    /// Makes this the current module's object for `window`. False when the handle is null or either of the
    /// two is attached already.
    [[nodiscard]] BOOL Attach(HWND window) noexcept;
    void Detach() noexcept;

    /// The current module's object for `window`, or null.
    static CWnd* FromHandlePermanent(HWND window) noexcept;

    /// Sees a message for this window, or for one inside it, before it is dispatched. True when it has been
    /// handled and is to go no further.
    virtual BOOL PreTranslateMessage(MSG* /*message*/) { return FALSE; }

private:
    HWND m_hWnd = nullptr;
    AFX_MODULE_STATE* m_state = nullptr;
    /// The thread's next attached window.
    CWnd* m_next = nullptr;
};
