#pragma once

#include "platform/afx/command_target.h"
#include "platform/afx/module_state.h"

/// The module's share in a thread whose message loop is the host's.
class CWinThread : public CCmdTarget {
public:
    /// Called by the attach; false refuses the load.
    virtual BOOL InitInstance() = 0;
    /// Called by the detach, while every static object still exists.
    virtual int ExitInstance() = 0;

    /// Offers a message to the module's object for its window, then to those of the windows around it, as a
    /// dialog takes keys meant for its controls. True as soon as one has handled it.
    virtual BOOL PreTranslateMessage(MSG* message);
};

/// The application object of the module state that is current when it is built.
class CWinApp : public CWinThread {
public:
    CWinApp() noexcept;
    ~CWinApp() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    int ExitInstance() override { return 0; }

private:
    AFX_MODULE_STATE* m_state = AfxGetModuleState();
};

/// The step that follows the construction of a module's static objects: records its handle, then gives
/// what its application's `InitInstance` gives.
BOOL AfxAttachModule(AFX_MODULE_STATE* state, HINSTANCE instance);

/// The step that precedes their destruction: calls `ExitInstance`, then forgets the handle.
void AfxDetachModule(AFX_MODULE_STATE* state);
