#pragma once

#include "platform/thread_slot.h"
#include "platform/win32.h"

class CWinApp;
class CWnd;

/// What the class library knows about one module.
struct AFX_MODULE_STATE {
    /// The application object, from its construction to its destruction.
    CWinApp* m_pCurrentWinApp = nullptr;
    /// The module's handle, from the attach to the detach.
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    /// For each thread, the first of its attached windows.
    platform::ThreadSlot<CWnd> m_windows;
};

/// This module's state.
AFX_MODULE_STATE* AfxGetStaticModuleState() noexcept;

/// The state of the calling thread's innermost `ModuleStateScope`; this module's outside of any.
AFX_MODULE_STATE* AfxGetModuleState() noexcept;

/// The application object of the current state, or null.
CWinApp* AfxGetApp() noexcept;

/// Makes a state the calling thread's current one for the life of the object.
class ModuleStateScope {
public:
    explicit ModuleStateScope(AFX_MODULE_STATE* state) noexcept;
    ModuleStateScope(const ModuleStateScope&) = delete;
    ModuleStateScope& operator=(const ModuleStateScope&) = delete;
    ~ModuleStateScope();

private:
    AFX_MODULE_STATE* m_outer;
};

/// Makes `state` the current one until the end of the enclosing block.
#define AFX_MANAGE_STATE(state) const ModuleStateScope moduleStateScope(state)
