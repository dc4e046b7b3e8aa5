#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "lock/guard.h"
#include "support/allocations.h"
#include "support/fresh_style.h"
#include "support/module_locale.h"
#include "support/seams.h"
#include "support/system.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;
using Colors = std::map<std::size_t, std::uint32_t>;
using Sizes = std::map<std::size_t, float>;

class StyleFile : public testing::Test {
protected:
    StyleFile() {
        resetStyle();
        m_defaults.SetDefaults(0xFFFFFF);
    }
    ~StyleFile() override { resetStyle(); }

    bool load() const { return Style::Load(m_dir.path().c_str()); }

    /// A first load, of a light file with this content.
    bool loadAfresh(std::string_view xml) const {
        resetStyle();
        m_dir.write(kLightFile, xml);
        return load();
    }

    Colors changedColors() const {
        Colors changed;
        for (std::size_t slot = 0; slot < kStyleColorCount; ++slot) {
            if (theStyle.m_colors[slot] != m_defaults.m_colors[slot])
                changed[slot] = theStyle.m_colors[slot];
        }
        return changed;
    }

    Sizes changedSizes() const {
        Sizes changed;
        for (std::size_t slot = 0; slot < kStyleFontCount; ++slot) {
            if (theStyle.m_fonts[slot].m_fontSize != m_defaults.m_fonts[slot].m_fontSize)
                changed[slot] = theStyle.m_fonts[slot].m_fontSize;
        }
        return changed;
    }

    /// Never returns while this thread holds the lock, which fails the test by its time limit.
    static void expectLockFree() {
        std::jthread([] { const lock::Guard guard(theStyleLock); }).join();
    }

    TempDir m_dir;
    Style m_defaults;
};

TEST_F(StyleFile, LayoutDecidesWhichSlotAnEntrySets) {
    const struct {
        const char* xml;
        Colors colors;
        Sizes sizes;
    } cases[] = {
        {"<color><background id='Body'>1</background></color>", {{BodyBackground, 0xFF000001}}, {}},
        {"<color><fonts><font id='Code' size='1'/></fonts></color>", {}, {}},
        {"<any><color><pen id='Box'>1</pen></color><fonts><font id='Code' size='1'/></fonts>"
         "<color><pen id='Alarm'>2</pen></color></any>",
         {{BoxPen, 0xFF000001}, {AlarmPen, 0xFF000002}},
         {{CodeFont, 1}}},
        {"<any><pen id='Box'>1</pen><font id='Code' size='1'/><x><color><pen id='Box'/></color></x></any>",
         {},
         {}},
        {"<color><Button><background>1</background><foreground>2</foreground></Button></color>",
         {{ButtonBackground, 0xFF000001}, {ButtonForeground, 0xFF000002}},
         {}},
        // The innermost group names an entry, whatever its own id, and only as far as the group's end.
        {"<color><Box><Button><pen>1</pen></Button>text<pen id='Alarm'>2</pen></Box><pen "
         "id='Alarm'>3</pen></color>",
         {{ButtonPen, 0xFF000001}, {BoxPen, 0xFF000002}, {AlarmPen, 0xFF000003}},
         {}},
        {"<color><Body><pen id='Box'/></Body><background id='body'/><pen id='OnscreenText'/><pen/></color>",
         {},
         {}},
        {"<color><pen id='x'><pen id='Box'>1</pen></pen></color>", {}, {}},
        {"<color><pen id='ButtonSelected'>1</pen><pen id='Selected'>2</pen></color>",
         {{ButtonSelectedPen, 0xFF000002}},
         {}},
        // A font group's name stays in force after its end, until the next group or text.
        {"<s><fonts><Title><font size='20'/></Title><font id='Code' size='7'/></fonts></s>",
         {},
         {{TitleFont, 7}}},
        {"<s><fonts><Title><Code/></Title><font size='7'/></fonts></s>", {}, {{TitleFont, 7}}},
        {"<s><fonts><Title><Code/><font size='7'/></Title></fonts></s>", {}, {{CodeFont, 7}}},
        {"<s><fonts><Title/>text<font id='Code' size='7'/></fonts></s>", {}, {{CodeFont, 7}}},
        {"<s><fonts><Title/></fonts><fonts><font id='Code' size='7'/></fonts></s>", {}, {{CodeFont, 7}}},
        {"<s><fonts><font id='OnScreenText' size='7'/><font id='Bold' size='7'/></fonts></s>", {}, {}},
    };
    for (const auto& [xml, colors, sizes] : cases) {
        SCOPED_TRACE(xml);
        EXPECT_TRUE(loadAfresh(xml));
        EXPECT_EQ(changedColors(), colors);
        EXPECT_EQ(changedSizes(), sizes);
    }
}

TEST_F(StyleFile, AColorIsAnOpaque32BitHexNumber) {
    const struct {
        const char* text;
        std::uint32_t color;
    } cases[] = {
        {"005691", 0xFF005691},          {"\n 0x5691 g", 0xFF005691},
        {"<![CDATA[abc]]>", 0xFF000ABC}, {"80EA0016", 0xFFEA0016},
        {"100000000", 0xFFFFFFFF},       {"-2", 0xFFFFFFFE},
        {"#123456", 0xFF000000},         {"", 0xFF000000},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_TRUE(loadAfresh("<color><pen id='Box'>"s + text + "</pen></color>"));
        EXPECT_EQ(theStyle.m_colors[BoxPen], color) << text;
    }
}

TEST_F(StyleFile, FontEntriesAreReadWithAPointInEveryLocale) {
    const HostLocale host(commaLocale());
    const ModuleLocale module(commaLocale());
    ASSERT_TRUE(
        loadAfresh("<s><fonts><font id='Default' size='17.5' min='1.5' max='30,5'> A &amp; B</font>"
                   "<font id='Code' min=''/><font id='Title' size='big'/></fonts></s>"));
    const auto describe = [](StyleFontSlot slot) {
        const StyleFont& font = theStyle.m_fonts[slot];
        return std::tuple(font.m_faceName, font.m_fontSize, font.m_minFontSize, font.m_maxFontSize,
                          font.m_weight);
    };
    EXPECT_EQ(describe(DefaultFont), std::tuple(" A & B"s, 17.5f, 1.5f, 30.0f, 400));
    EXPECT_EQ(describe(CodeFont), std::tuple(""s, 0.0f, 0.0f, 23.0f, 400));
    EXPECT_EQ(describe(TitleFont), std::tuple(""s, 0.0f, 8.0f, 23.0f, 400));
}

TEST_F(StyleFile, EncodingMakesNoDifference) {
    const std::u16string utf16 = u"\uFEFF<s><fonts><font id='Title'>Gr\u00FC\u20AC</font></fonts></s>";
    std::string littleEndian;
    std::string bigEndian;
    for (const char16_t unit : utf16) {
        littleEndian += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
        bigEndian += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    }
    const std::string utf8 = "\uFEFF<s><fonts><font id='Title'>Gr\u00FC\u20AC</font></fonts></s>";
    for (const std::string& bytes : {littleEndian, bigEndian, utf8, utf8.substr(3)}) {
        EXPECT_TRUE(loadAfresh(bytes));
        EXPECT_EQ(theStyle.m_fonts[TitleFont].m_faceName, "Gr\u00FC\u20AC");
    }
}

TEST_F(StyleFile, NestingDoesNotUseUpTheStack) {
    const auto nested = [](const std::string& innermost) {
        std::string open;
        std::string close;
        for (int depth = 0; depth < 500'000; ++depth) {
            open += "<g>";
            close += "</g>";
        }
        return open + innermost + close;
    };
    ASSERT_TRUE(loadAfresh("<s><color>" + nested("<Box><pen>1</pen></Box>") + "</color><fonts>" +
                           nested("<Code><font size='7'/></Code>") + "</fonts></s>"));
    EXPECT_EQ(changedColors(), (Colors{{BoxPen, 0xFF000001}}));
    EXPECT_EQ(changedSizes(), (Sizes{{CodeFont, 7}}));
}

TEST_F(StyleFile, ABadFileChangesNothingButTheFolder) {
    const auto expectRefused = [&](bool loaded) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(changedColors(), Colors{});
        EXPECT_EQ(changedSizes(), Sizes{});
        EXPECT_EQ(theStyle.m_styleFolder, m_dir.path() + R"(\style\1)");
        expectLockFree();
    };
    expectRefused(load());
    for (const std::string& bytes : {""s, "\x89\x01\0\xFF<\x02"s,
                                     "<s><color><pen id='Box'>1</pen></color><fonts><font id='Code'/></fon"s})
        expectRefused(loadAfresh(bytes));

    std::filesystem::remove(m_dir.path() + '/' + kLightFile);
    std::filesystem::create_directory(m_dir.path() + '/' + kLightFile);
    expectRefused(load());
    expectRefused(theStyle.ReadXml("no-folder-in-this-path.xml"));
}

TEST_F(StyleFile, TheBackgroundInForcePicksTheFileAndLoadsAddUp) {
    m_dir.write(kDarkFile, "<color><pen id='Alarm'>3</pen></color>");
    const Calls registrations(seams.registerPrivateFont);

    ASSERT_TRUE(loadAfresh("<color><background id='Body'>1</background><pen id='Box'>2</pen></color>"));
    EXPECT_EQ(theStyle.m_styleFolder, m_dir.path() + R"(\style\1)");
    ASSERT_TRUE(load());
    EXPECT_EQ(theStyle.m_styleFolder, m_dir.path() + R"(\style\0)");
    EXPECT_EQ(changedColors(),
              (Colors{{BodyBackground, 0xFF000001}, {BoxPen, 0xFF000002}, {AlarmPen, 0xFF000003}}));
    EXPECT_EQ(registrations.count(), 1);
}

TEST_F(StyleFile, TheFileAndTheIconFontLieUnderTheSameDirectory) {
    m_dir.write(kLightFile, "<color/>");
    std::string iconFont;
    const StandIn record(seams.registerPrivateFont, [&](const char* path) { iconFont = path; });

    EXPECT_TRUE(Style::Load((m_dir.path() + '\\').c_str()));
    EXPECT_EQ(theStyle.m_styleFolder, m_dir.path() + R"(\style\1)");
    EXPECT_EQ(iconFont, m_dir.path() + R"(\\style\Tarvo-Icon.ttf)");

    resetStyle();
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.path());
    EXPECT_TRUE(Style::Load(""));
    std::filesystem::current_path(before);
    EXPECT_EQ(theStyle.m_styleFolder, R"(style\1)");
    EXPECT_EQ(iconFont, R"(style\Tarvo-Icon.ttf)");
}

TEST_F(StyleFile, ALoadAfterOneThatRanOutOfMemoryIsComplete) {
    m_dir.write(kLightFile, "<s><fonts><font id='Title' size='7'>A face with a long name</font></fonts></s>");
    const std::string dir = m_dir.path();
    long index = 0;
    for (;; ++index) {
        resetStyle();
        const Outcome outcome = failAllocation(index, [&] { Style::Load(dir.c_str()); });
        if (!outcome.starved)
            break;
        SCOPED_TRACE(index);
        EXPECT_TRUE(outcome.threw);
        expectLockFree();
        EXPECT_TRUE(load());
        EXPECT_EQ(changedColors(), Colors{});
        EXPECT_EQ(changedSizes(), (Sizes{{TitleFont, 7}}));
    }
    EXPECT_GT(index, 0);
}

TEST_F(StyleFile, DefaultsThatWereCutShortAreSetAgainEvenIfTheyAreNotTheFirst) {
    ASSERT_TRUE(loadAfresh("<color/>"));
    EXPECT_TRUE(failAllocation(0, [] { theStyle.SetDefaults(0); }).threw);
    EXPECT_TRUE(load());
    EXPECT_EQ(changedColors(), Colors{});
}

TEST_F(StyleFile, LoadsFromSeveralThreadsDoNotMix) {
    const TempDir dirs[4];
    std::atomic<int> faults = 0;
    std::vector<std::jthread> threads;
    for (const TempDir& dir : dirs) {
        const std::string n = std::to_string(threads.size() + 1);
        dir.write(kLightFile, "<s><color><pen id='Box'>" + n + "</pen></color><fonts><font id='Code' size='" +
                                  n + "'>" + dir.path() + "</font></fonts></s>");
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                faults += !Style::Load(dir.path().c_str());
                const lock::Guard guard(theStyleLock);
                const StyleFont& font = theStyle.m_fonts[CodeFont];
                faults += font.m_fontSize != static_cast<float>(theStyle.m_colors[BoxPen] & 0xFF) ||
                          font.m_faceName + R"(\style\1)" != theStyle.m_styleFolder;
            }
        });
    }
    threads.clear();
    EXPECT_EQ(faults, 0);
}

}  // namespace
