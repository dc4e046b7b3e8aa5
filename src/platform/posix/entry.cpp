#include <dlfcn.h>

#include "platform/afx/application.h"
#include "platform/static_order.h"

namespace {

/// A shared object gets no word from the loader. As the last static object to be built and the first to be
/// destroyed, this one attaches and detaches at the right moments all the same. It cannot refuse a load.
struct Attachment {
    Attachment() {
        Dl_info module{};
        dladdr(this, &module);
        AfxAttachModule(AfxGetStaticModuleState(), module.dli_fbase);
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() { AfxDetachModule(AfxGetStaticModuleState()); }
};

[[gnu::init_priority(platform::kAttachRank)]] const Attachment attachment;

}  // namespace
