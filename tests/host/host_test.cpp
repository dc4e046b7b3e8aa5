#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "host/host.h"
#include "host/icon_font.h"
#include "host/probe.h"
#include "support/system.h"
#include "support/temp_dir.h"

namespace {

class LoadedProbe {
public:
    LoadedProbe() : m_module(openModule(RALQ_PROBE)) {
        if (!m_module)
            throw std::runtime_error("cannot load " RALQ_PROBE);
        m_probe = reinterpret_cast<ProbeEntry>(findExport(m_module, kProbeEntry))();
        // The hooks are the host's to keep. On Windows these are the same functions anyway.
        m_probe->seams->SetWindowsHookExW.real = SetWindowsHookExW;
        m_probe->seams->UnhookWindowsHookEx.real = UnhookWindowsHookEx;
        m_probe->seams->CallNextHookEx.real = CallNextHookEx;
    }
    LoadedProbe(const LoadedProbe&) = delete;
    LoadedProbe& operator=(const LoadedProbe&) = delete;
    ~LoadedProbe() {
        closeModule(m_module);
        EXPECT_FALSE(isInProcess(RALQ_PROBE));
    }

    Probe* operator->() const { return m_probe; }

private:
    void* m_module;
    Probe* m_probe;
};

DWORD firstFreeThreadSlot() {
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

/// The loader and the system's libraries fill caches in the first rounds. After those, a round that lost a
/// single block would lose more than a byte.
void expectNothingLeftBy(std::size_t rounds, const std::function<void()>& round) {
    for (int i = 0; i < 5; ++i)
        round();
    const std::optional<std::size_t> heap = heapInUse();
    const std::uintptr_t handle = firstFreeHandle();
    const DWORD slot = firstFreeThreadSlot();
    for (std::size_t i = 0; i < rounds && !testing::Test::HasFailure(); ++i)
        round();
    if (heap) {
        EXPECT_GT(*heap, 0U);
        EXPECT_LT(*heapInUse(), *heap + rounds);
    }
    EXPECT_EQ(firstFreeHandle(), handle);
    EXPECT_EQ(firstFreeThreadSlot(), slot);
}

class Host : public testing::Test {
protected:
    Host() {
        m_dir.write(kLightFile, "<color/>");
        m_dir.write("style/Tarvo-Icon.ttf", makeIconFont());
    }

    TempDir m_dir;
};

TEST_F(Host, TheShippedModuleComesAndGoesWithoutATrace) {
    const HostLocale host(commaLocale());
    expectNothingLeftBy(200, [] {
        void* module = openModule(RALQ_MODULE);
        ASSERT_TRUE(module);
        EXPECT_TRUE(isInProcess(RALQ_MODULE));
        EXPECT_EQ(hostWritesOneAndAHalf(), "1,5");
        closeModule(module);
        EXPECT_FALSE(isInProcess(RALQ_MODULE));
    });
    EXPECT_EQ(hostWritesOneAndAHalf(), "1,5");
}

TEST_F(Host, AModuleThatHasBeenUsedLeavesNoMemoryOrHandle) {
    hideCommaLocale();
    expectNothingLeftBy(30, [this] {
        const LoadedProbe probe;
        EXPECT_TRUE(probe->loadStyle(m_dir.path().c_str()));
        probe->createFonts(1);
        probe->installHook();
        probe->useTheRest();
        throughTheQueue(nullptr, WM_KEYDOWN);
    });
}

TEST_F(Host, StaticObjectsAreBuiltInOrderAndDestroyedInReverse) {
    Sights whileLoading;
    Sights whileUnloading;
    {
        const LoadedProbe probe;
        whileLoading = probe->whileLoading;
        probe->whileUnloading = &whileUnloading;
        EXPECT_TRUE(probe->attached());

        const Seams& calls = *probe->seams;
        EXPECT_EQ(calls.findFile.calls + calls.registerPrivateFont.calls + calls.GetWindowDC.calls +
                      calls.CreateFontW.calls + calls.SetWindowsHookExW.calls,
                  0);
    }
    for (const Sights& sights : {whileLoading, whileUnloading}) {
        EXPECT_EQ(sights.at[0], Sight{});
        EXPECT_EQ(sights.at[1], (Sight{.app = true}));
        EXPECT_EQ(sights.at[2], (Sight{.app = true, .style = true}));
    }
}

TEST_F(Host, UnloadingDeletesEachFontOnceAndRemovesTheHook) {
    std::optional<LoadedProbe> probe(std::in_place);
    Seams& calls = *(*probe)->seams;
    std::multiset<HGDIOBJ> deleted;
    const std::function<BOOL(HGDIOBJ)> recordDeletion = [&](HGDIOBJ font) {
        deleted.insert(font);
        return calls.DeleteObject.real(font);
    };
    int unhooked = 0;
    const std::function<BOOL(HHOOK)> recordUnhooking = [&](HHOOK hook) {
        return unhooked += UnhookWindowsHookEx(hook);
    };
    calls.DeleteObject.standIn = &recordDeletion;
    calls.UnhookWindowsHookEx.standIn = &recordUnhooking;

    ASSERT_TRUE((*probe)->loadStyle(m_dir.path().c_str()));
    (*probe)->createFonts(1);
    (*probe)->installHook();
    throughTheQueue(nullptr, WM_KEYDOWN);
    EXPECT_EQ(calls.CallNextHookEx.calls, 1);
    EXPECT_EQ(calls.CreateFontW.calls, 11);
    EXPECT_EQ(calls.ReleaseDC.calls, calls.GetWindowDC.calls);
    EXPECT_TRUE(deleted.empty());

    probe.reset();
    EXPECT_EQ(deleted.size(), 11U);
    EXPECT_EQ(std::set(deleted.begin(), deleted.end()).size(), 11U);
    EXPECT_EQ(unhooked, 1);
    EXPECT_EQ(throughTheQueue(nullptr, WM_KEYDOWN).message, UINT{WM_KEYDOWN});
}

TEST_F(Host, TheIconFontServesFromItsLoadToTheUnload) {
    const TempDir withoutIconFont;
    const auto iconWidthsOf = [](const TempDir& dir, float scale) {
        const LoadedProbe probe;
        probe->loadStyle(dir.path().c_str());
        probe->createFonts(scale);
        return probe->iconWidths();
    };
    // Wine remembers the font that it chose for a request, so each of these asks for other heights. No
    // substitute has digits as wide as its cell is high.
    EXPECT_LT(iconWidthsOf(withoutIconFont, 2).first, 10 * 64);
    EXPECT_EQ(iconWidthsOf(m_dir, 3), (std::pair<LONG, LONG>(10 * 2 * 96, 10 * 2 * 78)));
    EXPECT_LT(iconWidthsOf(withoutIconFont, 4).first, 10 * 128);
}

TEST_F(Host, AHostWithADecimalCommaKeepsIt) {
    const HostLocale host(commaLocale());
    for (const bool unloadElsewhere : {false, true}) {
        std::optional<LoadedProbe> probe(std::in_place);
        EXPECT_EQ((*probe)->writtenPoint(), '.');
        EXPECT_EQ((*probe)->decimalPoint(), ',');
        EXPECT_EQ((*probe)->writtenPoint(), '.');
        EXPECT_EQ(hostWritesOneAndAHalf(), "1,5");
        if (unloadElsewhere)
            std::jthread([&] { probe.reset(); }).join();
        probe.reset();
        EXPECT_EQ(hostWritesOneAndAHalf(), "1,5");
    }
}

}  // namespace
