/*
 * Checks how the style turns a font request into a system font: the height it asks for, the extent
 * of the digits it measures, and the moment the font is deleted. The tests share the global
 * `theStyle`, which the fixture rebuilds before and after each of them, and watch or answer the
 * drawing calls through `seams`. Where sizes matter they go through `measure`, which sets the code
 * font and then creates it. At the end the fixture compares the window contexts opened with those
 * closed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/allocations.h"
#include "support/fresh_style.h"
#include "support/seams.h"
#include "support/system.h"

namespace {

class StyleFonts : public testing::Test {
protected:
    StyleFonts() { resetStyle(); }
    ~StyleFonts() override {
        resetStyle();
        // A `GetWindowDC` call that gave null counts as opened but leaves nothing to release, so a
        // test that causes one has to add it to `m_refusedContexts`.
        EXPECT_EQ(m_closed.count(), m_opened.count() - m_refusedContexts);
    }

    /// The digits' width and height in a font of that pixel height.
    static std::pair<long, long> measure(const char* face, float height, int weight = 400) {
        // With a scale of 1 the height is used as it stands, and the screen is not asked for its
        // density.
        theStyle.m_scale = 1;
        theStyle.SetFont(CodeFont, face, height, weight, 0, 0);
        StyleFont& font = theStyle.m_fonts[CodeFont];
        // `SetFont` drops the old font but leaves its extent in place, so without this call the
        // numbers of the previous font would be returned.
        font.Create();
        return {font.m_digitExtent.cx, font.m_digitExtent.cy};
    }

    const Calls m_opened{seams.GetWindowDC};
    const Calls m_closed{seams.ReleaseDC};
    int m_refusedContexts = 0;
};

TEST_F(StyleFonts, TheScaleIsAskedForUntilTheScreenGivesOne) {
    {
        const StandIn noDensity(seams.GetDeviceCaps, [](HDC, int) { return 0; });
        EXPECT_EQ(theStyle.GetScale(), 0);
    }
    EXPECT_EQ(theStyle.GetScale(), 0.75f);
    EXPECT_EQ(theStyle.GetScale(), 0.75f);
    // A scale of 0 is not kept, so the second call opens the screen again and gets 96 / 128 =
    // 0.75. The third is answered from the stored value.
    EXPECT_EQ(m_opened.count(), 2);
}

TEST_F(StyleFonts, TheSystemIsAskedForTheScaledHeight) {
    // The scale is the density over 128, and the scaled size is rounded up unless the excess is
    // tiny: 19 * 96 / 128 = 14.25 gives 15 and 39.12 * 144 / 128 = 44.01 gives 45, but 14.005
    // gives 14. Results below 12, and those that are not a number or do not fit an int, become 12.
    const struct {
        int pixelsPerInch;
        float size;
        int height;
    } cases[] = {
        {96, 19, 15},       {96, 17.5f, 14},   {96, 16, 12},       {96, 9, 12},  {96, -40, 12},
        {120, 32, 30},      {144, 39.12f, 45}, {128, 14.005f, 14}, {192, 9, 14}, {96, NAN, 12},
        {96, INFINITY, 12}, {96, 1e30f, 12},   {128, 0x1p31f, 12},
    };
    for (const auto& row : cases) {
        // The scale is kept once it is found, so each row needs a fresh style to have its own
        // density read.
        resetStyle();
        const StandIn screen(seams.GetDeviceCaps,
                             [&](HDC, int index) { return index == LOGPIXELSY ? row.pixelsPerInch : 0; });
        std::vector<long> numbers;
        std::u16string face;
        const StandIn record(seams.CreateFontW, [&](auto... arguments) {
            const auto note = [&](auto argument) {
                if constexpr (std::is_pointer_v<decltype(argument)>)
                    face = reinterpret_cast<const char16_t*>(argument);
                else
                    numbers.push_back(static_cast<long>(argument));
            };
            (note(arguments), ...);
            return nullptr;
        });
        theStyle.SetFont(TitleFont, "Gr\u00FC\u20AC", row.size, 800, 0, 0);
        theStyle.m_fonts[TitleFont].Create();
        // The vector would grow with a second call, so this also shows that the font is asked for
        // just once.
        EXPECT_EQ(numbers, (std::vector<long>{row.height, 0, 0, 0, 800, 0, 0, 0, 1, 0, 0, 0, 0x20}))
            << row.size;
        EXPECT_EQ(face, u"Gr\u00FC\u20AC");
    }
}

TEST_F(StyleFonts, BothTargetsMeasureTheLiberationFacesAlike) {
    // The width of one digit at the heights 12 to 48, as Wine measures it.
    // clang-format off
    const struct {
        const char* face;
        int digitWidths[37];
    } faces[] = {
        {"Liberation Sans",  {6, 7, 7, 7, 8, 8, 9, 9, 10, 11, 11, 12, 12, 12, 13, 13, 14, 14, 15, 16, 16, 16,
                              17, 17, 18, 18, 19, 19, 20, 21, 21, 21, 22, 22, 23, 23, 24}},
        {"Liberation Serif", {6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 12, 13, 13, 14, 14, 15, 15,
                              16, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21, 21, 22}},
        {"Liberation Mono",  {7, 7, 7, 8, 8, 9, 10, 10, 11, 11, 11, 12, 13, 13, 14, 14, 15, 16, 16, 16, 17, 17,
                              18, 19, 19, 20, 20, 20, 21, 22, 22, 23, 23, 24, 25, 25, 25}},
    };
    // clang-format on
    for (const auto& [face, digitWidths] : faces) {
        for (const int weight : {400, 700}) {
            for (int cell = 12; cell <= 48; ++cell) {
                SCOPED_TRACE(testing::Message() << face << ' ' << weight << " at " << cell);
                const auto [width, height] = measure(face, static_cast<float>(cell), weight);
                // The extent spans ten digits: Liberation Sans at height 12 has 6 pixels a digit,
                // so 60 is expected. Off Windows each digit may be one pixel out, hence 10.
                EXPECT_LE(std::abs(width - 10 * digitWidths[cell - 12]), kOnWindows ? 0 : 10);
                EXPECT_LE(std::abs(height - cell), 1);
            }
        }
    }
}

TEST_F(StyleFonts, TheWeightPicksTheFaceAndAnUnknownFaceIsSubstituted) {
    EXPECT_GT(measure("DejaVu Serif", 100, 700).first, measure("DejaVu Serif", 100, 400).first);
    const auto substitute = measure("", 100);
    EXPECT_LE(std::abs(substitute.second - 100), 1);
    EXPECT_EQ(measure("No Such Face", 100), substitute);
    // If the face were ignored altogether, the equality above would hold as well; these faces rule
    // that out.
    for (const char* other : {"Liberation Serif", "Liberation Mono", "DejaVu Sans Mono"})
        EXPECT_NE(measure(other, 100), substitute) << other;
}

TEST_F(StyleFonts, ARefusedFontIsMeasuredInTheScreensOwn) {
    // Both heights fit an int, so they are passed on instead of becoming 12, and it is the system
    // that refuses them.
    for (const float height : {65'536.0f, 2e9f}) {
        const auto [width, cell] = measure("Liberation Sans", height);
        ASSERT_TRUE(theStyle.m_fonts[CodeFont].m_font);
        EXPECT_FALSE(theStyle.m_fonts[CodeFont].m_font->GetSafeHandle());
        EXPECT_GT(width, 0);
        EXPECT_LE(std::abs(cell - 16), 1);
    }
    // The extent is filled in although the call fails, so a caller that ignored the result would
    // return 5 instead of 0.
    const StandIn fail(seams.GetTextExtentPoint32W, [](HDC, const WCHAR*, int, SIZE* extent) {
        *extent = {5, 5};
        return FALSE;
    });
    EXPECT_EQ(measure("Liberation Sans", 20), std::pair(0L, 0L));
}

TEST_F(StyleFonts, AFontIsDeletedOnceByWhateverReplacesIt) {
    const Calls deleted(seams.DeleteObject);
    StyleFont& font = theStyle.m_fonts[TitleFont];
    font.Create();
    font.Create();
    EXPECT_EQ(deleted.count(), 1);

    Style::ReleaseFonts();
    EXPECT_TRUE(font.m_font) << "the style is not loaded yet";
    theStyle.SetDefaults(0xFFFFFF);
    Style::ReleaseFonts();
    font.ReleaseFont();
    EXPECT_EQ(deleted.count(), 2);

    font.Create();
    // The font is handed its own face name, so `SetFont` must cope with a source that it already
    // holds.
    theStyle.SetFont(TitleFont, font.m_faceName, 30, 400, 0, 0);
    EXPECT_FALSE(font.m_font);
    EXPECT_EQ(deleted.count(), 3);
    EXPECT_GT(font.m_digitExtent.cx, 0);
}

TEST_F(StyleFonts, FailuresLeaveTheOldFontOrNone) {
    StyleFont& font = theStyle.m_fonts[TitleFont];
    font.Create();
    {
        const StandIn noScreen(seams.GetWindowDC, [](HWND) { return nullptr; });
        EXPECT_THROW(font.Create(), CResourceException);
        EXPECT_TRUE(font.m_font);
    }
    const StandIn countRefusals(seams.GetWindowDC, [this](HWND window) {
        HDC context = seams.GetWindowDC.real(window);
        m_refusedContexts += context ? 0 : 1;
        return context;
    });
    // This is the refusal by `noScreen` above, which `countRefusals` did not see.
    ++m_refusedContexts;

    int memoryExceptions = 0;
    // The condition runs a full `Create` before every round, so each failure starts from a font
    // that exists, whatever the last round left. A `bad_alloc` must leave no font, while a refused
    // context must leave the old one.
    for (long index = 0; index < countAllocations([&] { font.Create(); }); ++index) {
        try {
            if (failAllocation(index, [&] { font.Create(); }).threw) {
                ++memoryExceptions;
                EXPECT_FALSE(font.m_font);
            }
        } catch (const CResourceException&) {
            EXPECT_TRUE(font.m_font);
        }
    }
    EXPECT_EQ(memoryExceptions, 1);
}

}  // namespace
