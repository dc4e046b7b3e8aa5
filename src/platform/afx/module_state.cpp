/*
 * Keeps one state for the module and, for each thread, a pointer to the state that overrides it
 * while a scope lasts.
 */
#include "platform/afx/module_state.h"

#include "platform/static_order.h"

namespace {

// Ranked explicitly because the application object's construction already reads both.
[[gnu::init_priority(platform::kPlatformRank)]] AFX_MODULE_STATE staticState;
[[gnu::init_priority(platform::kPlatformRank)]] platform::ThreadSlot<AFX_MODULE_STATE> scopedState;

}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() noexcept {
    return &staticState;
}

AFX_MODULE_STATE* AfxGetModuleState() noexcept {
    AFX_MODULE_STATE* scoped = scopedState.get();
    return scoped ? scoped : &staticState;
}

CWinApp* AfxGetApp() noexcept {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

// Remembering the outer state lets scopes nest: each destructor puts back what its constructor
// found.
ModuleStateScope::ModuleStateScope(AFX_MODULE_STATE* state) noexcept : m_outer(scopedState.get()) {
    scopedState.set(state);
}

ModuleStateScope::~ModuleStateScope() {
    scopedState.set(m_outer);
}
