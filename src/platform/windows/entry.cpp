#include "platform/afx/application.h"
#include "platform/static_order.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

/// The DLL has its own copy of the C++ library, which sets 70 KB aside for exceptions at every load and
/// returns them only when asked.
struct RuntimeCleanup {
    ~RuntimeCleanup() { __gnu_cxx::__freeres(); }
};

[[gnu::init_priority(platform::kRuntimeRank)]] const RuntimeCleanup runtimeCleanup;

}  // namespace

/// The run-time calls this after it has built the static objects, and before it destroys them.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH)
        return AfxAttachModule(AfxGetStaticModuleState(), instance);
    if (reason == DLL_PROCESS_DETACH)
        AfxDetachModule(AfxGetStaticModuleState());
    return TRUE;
}
