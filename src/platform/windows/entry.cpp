#include "platform/afx/application.h"

/// The run-time calls this after it has built the static objects, and before it destroys them.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH)
        return AfxAttachModule(AfxGetStaticModuleState(), instance);
    if (reason == DLL_PROCESS_DETACH)
        AfxDetachModule(AfxGetStaticModuleState());
    return TRUE;
}
