#include "module/plugin.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/crt/numeric_locale.h"
#include "support/fresh_style.h"
#include "support/seams.h"
#include "support/system.h"
#include "support/texts.h"

namespace {

/// Runs `body` as if it were another module being loaded: on a new thread, with a state of its own.
void inAnotherModule(auto body) {
    std::jthread([&] {
        AFX_MODULE_STATE state;
        AFX_MANAGE_STATE(&state);
        body();
    }).join();
}

TEST(Plugin, IsTheApplicationOfItsModuleFromConstructionToDestruction) {
    EXPECT_EQ(AfxGetApp(), &theApp);
    inAnotherModule([] {
        std::optional<CPlugin> app(std::in_place);
        EXPECT_EQ(AfxGetApp(), &*app);
        app.reset();
        EXPECT_EQ(AfxGetApp(), nullptr);
    });
    EXPECT_EQ(AfxGetApp(), &theApp);

    const AFX_MSGMAP* map = static_cast<CCmdTarget&>(theApp).GetMessageMap();
    EXPECT_EQ(map, CPlugin::GetThisMessageMap());
    EXPECT_EQ(map->pfnGetBaseMap(), CWinApp::GetThisMessageMap());
    EXPECT_EQ(map->lpEntries[0].nMessage, UINT{WM_NULL});
}

TEST(Plugin, AttachingStartsTheApplicationAndDetachingEndsIt) {
    struct Watched : CPlugin {
        BOOL InitInstance() override {
            calls += "init ";
            return CPlugin::InitInstance();
        }
        int ExitInstance() override {
            calls += "exit ";
            return CPlugin::ExitInstance();
        }
        std::string calls;
    };
    inAnotherModule([] {
        Watched app;
        EXPECT_TRUE(AfxAttachModule(AfxGetModuleState(), nullptr));
        EXPECT_EQ(app.calls, "init ");
        AfxDetachModule(AfxGetModuleState());
        EXPECT_EQ(app.calls, "init exit ");
    });
}

TEST(Plugin, KeepsTheThreadInCAndGivesTheSavedLocaleBack) {
    const HostLocale host(commaLocale());
    inAnotherModule([] {
        std::optional<CPlugin> app(std::in_place);
        EXPECT_EQ(crt::numericLocale().name, "C");
        app->RestoreNumericLocale();
        EXPECT_EQ(text("1,5").toDouble(), 1.5);
        EXPECT_EQ(app->GetDecimalPoint(), ',');
        EXPECT_EQ(crt::numericLocale().name, "C");
        app.reset();
        EXPECT_EQ(crt::decimalPoint<char>(), ",");
    });
}

TEST(Plugin, TheLocaleObjectFollowsTheSavedName) {
    inAnotherModule([] {
        const Calls freed(seams._free_locale);
        std::optional<CPlugin> app(std::in_place);
        _locale_t classic = app->GetNumericLocale();
        ASSERT_TRUE(classic);
        app->SetNumericLocaleName(text("C"));
        EXPECT_EQ(app->GetNumericLocale(), classic);
        EXPECT_EQ(freed.count(), 0);

        app->SetNumericLocaleName(SmartString::borrow(commaLocale()));
        EXPECT_EQ(freed.count(), 1);
        EXPECT_EQ(text("1,5").toDouble(app->GetNumericLocale()), 1.5);
        EXPECT_EQ(crt::numericLocale().name, "C");

        app->RestoreNumericLocale();
        app->SetNumericLocaleName(text("no such locale"));
        EXPECT_EQ(app->GetNumericLocale(), nullptr);
        EXPECT_EQ(app->GetDecimalPoint(), ',');
        EXPECT_EQ(app->GetDecimalPoint(), '.');
    });
}

TEST(Plugin, DestroyedBeforeTheStyleItReleasesTheFonts) {
    theStyle.SetDefaults(0xFFFFFF);
    theStyle.m_fonts[CodeFont].Create();
    const Calls unhooked(seams.UnhookWindowsHookEx);
    inAnotherModule([] { const CPlugin app; });
    EXPECT_EQ(theStyle.m_fonts[CodeFont].m_font, nullptr);
    EXPECT_EQ(unhooked.count(), 0);
    resetStyle();
}

}  // namespace
