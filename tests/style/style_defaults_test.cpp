#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "style/style.h"
#include "support/seams.h"

namespace {

using Slots = std::vector<std::size_t>;

Slots slotsWhere(auto test) {
    Slots slots;
    for (std::size_t slot = 0; slot < kStyleColorCount; ++slot) {
        if (test(slot))
            slots.push_back(slot);
    }
    return slots;
}

Slots slotsHolding(const Style& style, std::uint32_t color) {
    return slotsWhere([&](std::size_t slot) { return style.m_colors[slot] == color; });
}

using Description = std::tuple<std::string, float, int, float, float>;

Description describe(const StyleFont& font) {
    return {font.m_faceName, font.m_fontSize, font.m_weight, font.m_minFontSize, font.m_maxFontSize};
}

const Description kUntouched{"", 19, 400, 0, 1000};

TEST(StyleDefaults, ANewStyleIsEmptyOnWhite) {
    const Style style;
    EXPECT_FALSE(style.m_loaded);
    EXPECT_EQ(slotsHolding(style, 0xFFFFFFFF), Slots{BodyBackground});
    EXPECT_EQ(slotsHolding(style, 0).size(), 123U);
    for (const StyleFont& font : style.m_fonts)
        EXPECT_EQ(describe(font), kUntouched);
}

TEST(StyleDefaults, TheBackgroundPicksTheSetAndFillsItsSlots) {
    Style light;
    Style dark;
    light.SetDefaults(0x12808080);
    dark.SetDefaults(0x007F8080);

    EXPECT_FALSE(light.IsDark());
    EXPECT_TRUE(dark.IsDark());
    EXPECT_EQ(slotsHolding(light, 0xFF808080), (Slots{9, 12, 15, 16, 18, 31, 53, 58, 73}));
    EXPECT_EQ(slotsHolding(dark, 0xFF7F8080), (Slots{12, 31, 53, 58, 74}));
    EXPECT_EQ(slotsWhere([&](std::size_t slot) {
                  return light.m_colors[slot] != dark.m_colors[slot] && dark.m_colors[slot] != 0xFF7F8080;
              }),
              (Slots{2,  3,  4,  5,  7,  8,  9,  10, 13, 14, 15, 16, 17, 18, 27,
                     28, 29, 30, 32, 55, 57, 60, 69, 70, 71, 73, 75, 76, 99}));
    for (const Style* style : {&light, &dark}) {
        EXPECT_TRUE(style->m_loaded);
        EXPECT_EQ(slotsWhere([&](std::size_t slot) { return style->m_colors[slot] < Style::kOpaque; }),
                  (Slots{19, 20, 21, 22, 23, 24, 25, 26, 34}));
    }
}

TEST(StyleDefaults, FontsAndTheFamilyThatReplacesFourOfThem) {
    std::vector<Description> expected = {
        {"Arial", 19, 400, 8, 23},
        {"Arial", 17.5f, 400, 8, 23},
        {"Arial", 17.5f, 800, 8, 23},
        {"Arial", 19, 700, 8, 23},
        {"Tarvo Icon UbrPlugin", 32, 400, 8, 23},
        {"Tarvo Icon UbrPlugin", 26, 400, 8, 23},
        kUntouched,
        {"Arial", 9, 400, 8, 23},
        {"", 5, 400, 8, 27},
        {"", 2, 400, 8, 23},
        {"", 5, 400, 8, 23},
    };
    Style style;
    const auto expectFonts = [&] {
        for (std::size_t slot = 0; slot < kStyleFontCount; ++slot)
            EXPECT_EQ(describe(style.m_fonts[slot]), expected[slot]) << "slot " << slot;
    };
    style.SetDefaults(0xFFFFFF);
    expectFonts();

    style.SetFontFamily("F", 20, 16);
    expected[DefaultFont] = {"F", 20, 400, 8, 23};
    expected[BoldFont] = {"F", 20, 700, 8, 23};
    expected[SmallFont] = {"F", 16, 400, 8, 23};
    expected[SmallBoldFont] = {"F", 16, 800, 8, 23};
    expectFonts();
}

TEST(StyleDefaults, FoldersAndTheIconFontFollowTheBaseFolder) {
    const struct {
        const char* base;
        std::uint32_t background;
        const char* styleFolder;
        const char* iconFont;
    } cases[] = {
        {R"(C:\d\style)", 0xFFFFFF, R"(C:\d\style\1)", R"(C:\d\style\Tarvo-Icon.ttf)"},
        {R"(C:\d\style\)", 0x000000, R"(C:\d\style\0)", R"(C:\d\style\Tarvo-Icon.ttf)"},
        {"", 0xFFFFFF, "1", "Tarvo-Icon.ttf"},
    };
    for (const auto& [base, background, styleFolder, iconFont] : cases) {
        std::string registered;
        const StandIn record(seams.registerPrivateFont, [&](const char* path) { registered += path; });
        Style style;
        style.m_baseFolder = base;
        style.SetDefaults(background);
        EXPECT_EQ(style.m_styleFolder, styleFolder);
        EXPECT_EQ(registered, iconFont);
    }
}

}  // namespace
