#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "module/plugin.h"
#include "platform/afx/window.h"
#include "support/seams.h"
#include "support/system.h"

namespace {

struct Listener : CWnd {
    Listener(const TestWindow& window, bool handlesKeys) : handles(handlesKeys) {
        EXPECT_TRUE(Attach(window.get()));
    }

    BOOL PreTranslateMessage(MSG* /*message*/) override {
        ++offers;
        return handles;
    }

    bool handles;
    int offers = 0;
};

class KeyboardHook : public testing::Test {
protected:
    ~KeyboardHook() override { CPlugin::RemoveKeyboardHook(); }

    static bool isSwallowed(const TestWindow& window, UINT message = WM_KEYDOWN) {
        const MSG taken = throughTheQueue(window.get(), message);
        const auto content = std::tuple(taken.message, taken.wParam, taken.lParam);
        const bool swallowed = content == decltype(content){};
        EXPECT_TRUE(swallowed || content == decltype(content)(message, 'A', 7));
        EXPECT_EQ(taken.hwnd, window.get());
        return swallowed;
    }

    const TestWindow m_window = makeWindow();
    Listener m_listener{m_window, true};
};

TEST_F(KeyboardHook, SwallowsOnlyKeyMessagesThatAreTakenAndHandled) {
    EXPECT_FALSE(isSwallowed(m_window));
    CPlugin::InstallKeyboardHook();
    for (const UINT message : {0x00FFU, 0x010AU, 0x0200U})
        EXPECT_FALSE(isSwallowed(m_window, message)) << message;
    EXPECT_FALSE(isSwallowed(nullptr));

    MSG seen{};
    ASSERT_TRUE(PostMessageW(m_window.get(), WM_KEYDOWN, 0, 0));
    ASSERT_TRUE(PeekMessageW(&seen, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(seen.message, UINT{WM_KEYDOWN});
    EXPECT_EQ(m_listener.offers, 0);
    ASSERT_TRUE(PeekMessageW(&seen, nullptr, 0, 0, PM_REMOVE));

    EXPECT_TRUE(isSwallowed(m_window, 0x0100));
    EXPECT_TRUE(isSwallowed(m_window, 0x0109));
    m_listener.handles = false;
    EXPECT_FALSE(isSwallowed(m_window));
    EXPECT_EQ(m_listener.offers, 4);
}

TEST_F(KeyboardHook, AKeyGoesToItsWindowThenOutwardsAndToNoOther) {
    CPlugin::InstallKeyboardHook();
    const TestWindow control = makeWindow(m_window.get());
    EXPECT_TRUE(isSwallowed(control));
    EXPECT_FALSE(isSwallowed(makeWindow()));
    EXPECT_EQ(m_listener.offers, 1);

    std::optional<Listener> inner(std::in_place, control, true);
    EXPECT_TRUE(isSwallowed(control));
    EXPECT_EQ(m_listener.offers, 1);

    m_listener.Detach();
    EXPECT_FALSE(isSwallowed(m_window));
    EXPECT_TRUE(isSwallowed(control));
    inner.reset();
    EXPECT_FALSE(isSwallowed(control));
}

TEST_F(KeyboardHook, WorksInItsOwnModulesStateWhateverIsCurrent) {
    CPlugin::InstallKeyboardHook();
    AFX_MODULE_STATE other;
    AFX_MANAGE_STATE(&other);
    EXPECT_TRUE(isSwallowed(m_window));
    EXPECT_EQ(AfxGetModuleState(), &other);
}

TEST_F(KeyboardHook, EveryMessageGoesOnToTheNextHook) {
    static std::vector<UINT> seen;
    seen.clear();
    const HOOKPROC record = [](int, WPARAM, LPARAM message) -> LRESULT {
        seen.push_back(reinterpret_cast<MSG*>(message)->message);
        return 0;
    };
    HHOOK older = SetWindowsHookExW(WH_GETMESSAGE, record, nullptr, GetCurrentThreadId());
    CPlugin::InstallKeyboardHook();
    EXPECT_TRUE(isSwallowed(m_window));
    EXPECT_FALSE(isSwallowed(m_window, 0x010A));
    UnhookWindowsHookEx(older);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_NULL, 0x010A}));

    const StandIn next(seams.CallNextHookEx, [](HHOOK, int code, WPARAM, LPARAM) { return 42 * code; });
    EXPECT_EQ(CPlugin::KeyboardHookProc(-1, PM_REMOVE, 0), -42);
}

TEST_F(KeyboardHook, ThereIsOneHookAndItServesTheThreadThatInstalledIt) {
    const Calls installed(seams.SetWindowsHookExW);
    const Calls removed(seams.UnhookWindowsHookEx);
    {
        const StandIn refuse(seams.SetWindowsHookExW, [](auto...) { return nullptr; });
        CPlugin::InstallKeyboardHook();
    }
    CPlugin::InstallKeyboardHook();
    std::jthread([] {
        CPlugin::InstallKeyboardHook();
        const TestWindow window = makeWindow();
        const Listener listener(window, true);
        EXPECT_FALSE(isSwallowed(window));
    }).join();
    EXPECT_TRUE(isSwallowed(m_window));
    EXPECT_EQ(installed.count(), 2);

    CPlugin::RemoveKeyboardHook();
    CPlugin::RemoveKeyboardHook();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(isSwallowed(m_window));
}

}  // namespace
