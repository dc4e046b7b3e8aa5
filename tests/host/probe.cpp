#include "host/probe.h"

#include <cstring>

#include "linkage.h"
#include "module/plugin.h"
#include "platform/static_order.h"
#include "rule_engine/smart_wstring.h"
#include "style/style.h"

namespace {

bool attached() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle != nullptr;
}

constinit Probe probe = {
    .seams = &seams,
    .whileLoading = {},
    .whileUnloading = nullptr,
    .attached = attached,
    .loadStyle = Style::Load,
    .createFonts =
        [](float scale) {
            theStyle.m_scale = scale;
            for (StyleFont& font : theStyle.m_fonts)
                font.Create();
        },
    .iconWidths =
        [] {
            return std::pair(theStyle.m_fonts[IconFont].m_digitExtent.cx,
                             theStyle.m_fonts[SmallIconFont].m_digitExtent.cx);
        },
    .installHook = CPlugin::InstallKeyboardHook,
    .decimalPoint = [] { return theApp.GetDecimalPoint(); },
    .writtenPoint =
        [] {
            SmartWString text;
            text.appendFormat(u"%.1f", 1.5);
            return static_cast<char>(text.data()[1]);
        },
    .useTheRest =
        [] {
            static_cast<void>(theApp.GetNumericLocale());
            theApp.SetNumericLocaleName(SmartString::borrow("a name that is too long to lie inline"));
            try {
                throw CResourceException();
            } catch (const CResourceException&) {
            }
        },
};

template <int place>
struct Lookout {
    static Sight look() { return {AfxGetApp() == &theApp, Style::Exists(), attached()}; }

    Lookout() { probe.whileLoading.at[place] = look(); }
    ~Lookout() {
        if (probe.whileUnloading)
            probe.whileUnloading->at[place] = look();
        // Whoever touches the destroyed style after this finds it loaded and full of wild pointers.
        if (place == 1 && !Style::Exists())
            std::memset(static_cast<void*>(theStylePtr), 1, sizeof theStyle);
    }
};

[[gnu::init_priority(platform::kApplicationRank - 1)]] const Lookout<0> beforeTheApp;
[[gnu::init_priority(platform::kStyleRank - 1)]] const Lookout<1> beforeTheStyle;
[[gnu::init_priority(platform::kStyleRank + 1)]] const Lookout<2> afterTheStyle;

}  // namespace

extern "C" EXPORTED Probe* ralqProbe() {
    return &probe;
}
