#include "platform/posix/font_catalog.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <mutex>

#include "platform/owner.h"
#include "platform/static_order.h"

namespace posix {
namespace {

using Pattern = platform::Owner<FcPattern, FcPatternDestroy>;

constinit std::mutex configMutex;
[[gnu::init_priority(platform::kPlatformRank)]] platform::Owner<FcConfig, FcConfigDestroy> ownConfig;

/// Fontconfig allocates a few globals at its first use. Only `FcFini` frees them, which a guest must not
/// call: the host may be using the library. Were it unloaded with the module they would be lost at every
/// unload, so it stays, and the next load finds them again.
void keepFontconfigLoaded() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&FcInitLoadConfigAndFonts), &library) == 0)
        return;
    if (void* handle = dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
        dlclose(handle);
}

/// Null when it cannot be read, which Fontconfig's calls would take to mean the host's configuration.
FcConfig* config() {
    if (!ownConfig) {
        keepFontconfigLoaded();
        ownConfig.reset(FcInitLoadConfigAndFonts());
    }
    return ownConfig.get();
}

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

}  // namespace

void addFontFile(const char* path) {
    const std::lock_guard hold(configMutex);
    if (FcConfig* fonts = config())
        FcConfigAppFontAddFile(fonts, fcText(path));
}

std::optional<FontFile> findFontFile(const char* family, int weight) {
    const std::lock_guard hold(configMutex);
    FcConfig* fonts = config();
    const Pattern wanted(FcPatternCreate());
    if (!fonts || !wanted)
        return std::nullopt;

    if (*family != '\0')
        FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText("sans-serif"));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT,
                        weight > 0 ? FcWeightFromOpenType(std::min(weight, 1000)) : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(fonts, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(fonts, wanted.get(), &result));
    FcChar8* path = nullptr;
    int faceIndex = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex);
    return FontFile{reinterpret_cast<const char*>(path), faceIndex};
}

}  // namespace posix
