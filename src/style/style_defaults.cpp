/*
 * Fills a style's colour and font tables from two constant tables, in a light or a dark variant
 * that follows from the brightness of the body background. `Style::Load` comes here with white
 * while no defaults are in force, then lays its file over the result, so a slot that the file does
 * not name keeps its default. The background goes into the table first, because the choice of
 * variant reads it from there, and the folder, the colours and the placeholders all depend on that
 * choice.
 */
#include "lock/guard.h"
#include "platform/files.h"
#include "style/style.h"

namespace {

// One row of the colour table. A row names its slot, so the order of rows does not matter; were a
// slot listed twice, the later row would win. A slot without a row keeps whatever colour it had.
struct ColorDefault {
    StyleColor slot;
    // 0xAARRGGBB, or `kBackground` to follow the body background. The two columns are independent:
    // a slot may follow the background in one variant and have a fixed colour in the other, as
    // `ButtonBackground` and `Color74` do.
    std::uint32_t light;
    std::uint32_t dark;
};

/// Stands for the body background. No colour is mistaken for it, as all of them are opaque.
constexpr std::uint32_t kBackground = 0;

// clang-format off
constexpr ColorDefault kColorDefaults[] = {
    // slot                      light        dark
    {Color0,                     0xFF000000,  0xFF000000},
    {Color1,                     0xFFFFFFFF,  0xFFFFFFFF},
    {BoxPen,                     0xFFDFDFE0,  0xFF293036},
    {BoxDisabledPen,             0xFFEFEFF0,  0xFF343D45},
    {ButtonPen,                  0xFF005691,  0xFF006A9B},
    {ButtonHoverPen,             0xFF7FC6E7,  0xFF008ECF},
    {ButtonSelectedPen,          0xFF008ECF,  0xFF008ECF},
    {ButtonDisabledPen,          0xFFBFC0C2,  0xFF293036},
    {ButtonFocusPen,             0xFF005691,  0xFF008ECF},
    {ButtonBackground,           kBackground, 0xFF006A9B},
    {ButtonHoverBackground,      0xFF7FC6E7,  0xFF008ECF},
    {ButtonSelectedBackground,   0xFF008ECF,  0xFF008ECF},
    {ButtonDisabledBackground,   kBackground, kBackground},
    {ButtonFocusBackground,      0xFF005691,  0xFF006A9B},
    {ButtonForeground,           0xFF005691,  0xFFFFFFFF},
    {ButtonHoverForeground,      kBackground, 0xFFFFFFFF},
    {ButtonSelectedForeground,   kBackground, 0xFFFFFFFF},
    {ButtonDisabledForeground,   0xFFBFC0C2,  0xFF7D8790},
    {ButtonFocusForeground,      kBackground, 0xFFFFFFFF},
    {TextForeground,             0xFF000000,  0xFFFFFFFF},
    {LabelForeground,            0xFF525F6B,  0xFFE9EBEC},
    {TextDisabledForeground,     0xFFBFC0C2,  0xFF7D8790},
    {Color30,                    0xFF008ECF,  0xFFBFD5E3},
    {BodyBackground,             kBackground, kBackground},
    {Color32,                    0xFFEFEFF0,  0xFF7D8790},
    {Color33,                    0xFFEFEFF0,  0xFFEFEFF0},
    {Color35,                    0xFFBFC0C2,  0xFFBFC0C2},
    {Color36,                    0xFF78BE20,  0xFF78BE20},
    {Color37,                    0xFFFCAF17,  0xFFFCAF17},
    {Color38,                    0xFFEA0016,  0xFFEA0016},
    {Color39,                    0xFFFCAF17,  0xFFFCAF17},
    {Color40,                    0xFFFCAF17,  0xFFFCAF17},
    {Color41,                    0xFFEA0016,  0xFFEA0016},
    {Color42,                    0xFFEA0016,  0xFFEA0016},
    {Color43,                    0xFF005691,  0xFF005691},
    {Color44,                    0xFF005691,  0xFF005691},
    {Color45,                    0xFF008ECF,  0xFF008ECF},
    {Color46,                    0xFF008ECF,  0xFF008ECF},
    {Color47,                    0xFF15181B,  0xFF15181B},
    {Color48,                    0xFF525F6B,  0xFF525F6B},
    {Color49,                    0xFFA8AFB5,  0xFFA8AFB5},
    {Color50,                    0xFFEFEFF0,  0xFFEFEFF0},
    {AlarmTaskBackground,        0xFFEA0016,  0xFFEA0016},
    {SelectedBackground,         0xFF008ECF,  0xFF008ECF},
    {HistogramBackground,        kBackground, kBackground},
    {GraphicIconBackground,      0xFF000000,  0xFF000000},
    {Color55,                    0xFFEFEFF0,  0xFF293036},
    {Color56,                    0xFFFCAF17,  0xFFFCAF17},
    {CodeTextForeground,         0xFF000000,  0xFFFFFFFF},
    {AlarmTaskForeground,        kBackground, kBackground},
    {SelectedForeground,         0xFFFFFFFF,  0xFFFFFFFF},
    {ErrorForeground,            0xFF000000,  0xFFFFFFFF},
    {HistogramForeground,        0xFF525F6B,  0xFF525F6B},
    {GraphicIconForeground,      0xFFFFFFFF,  0xFFFFFFFF},
    {Color63,                    0xFFFCAF17,  0xFFFCAF17},
    {Color64,                    0xFFFDC351,  0xFFFDC351},
    {Color65,                    0xFFFFFFFF,  0xFFFFFFFF},
    {Color66,                    0xFF000000,  0xFF000000},
    {GraphicMotionForeground,    0xFFFCAF17,  0xFFFCAF17},
    {GraphicFlowForeground,      0xFFFCAF17,  0xFFFCAF17},
    {CodeCommentForeground,      0xFF408977,  0xFF78BE20},
    {CodeKeywordForeground,      0xFF005691,  0xFF7FAAC8},
    {CodeNumberForeground,       0xFF8B0158,  0xFFDC80BA},
    {CodeStringForeground,       0xFF008ECF,  0xFF008ECF},
    {Color73,                    kBackground, 0xFF293036},
    {Color74,                    0xFFEFEFF0,  kBackground},
    {Color75,                    0xFFBFC0C2,  0xFF7D8790},
    {Color76,                    0xFF000000,  0xFFFFFFFF},
    {GraphicInactivePen,         0xFFBFC0C2,  0xFFBFC0C2},
    {GraphicActivePen,           0xFF78BE20,  0xFF78BE20},
    {GraphicAlarmPen,            0xFFEA0016,  0xFFEA0016},
    {Color80,                    0xFFBD8311,  0xFFBD8311},
    {Color81,                    0xFFF4808B,  0xFFF4808B},
    {GraphicNodePen,             0xFF005691,  0xFF005691},
    {Color83,                    0xFFEFEFF0,  0xFFEFEFF0},
    {GraphicNodeHoverPen,        0xFF7FC6E7,  0xFF7FC6E7},
    {Color85,                    0xFF15181B,  0xFF15181B},
    {Color86,                    0xFFEA0016,  0xFFEA0016},
    {Color87,                    0xFFFFFFFF,  0xFFFFFFFF},
    {Color88,                    0xFF000000,  0xFF000000},
    {AlarmPen,                   0xFFEA0016,  0xFFEA0016},
    {HistogramDefaultLinePen,    0xFF005691,  0xFF005691},
    {HistogramAlarmLinePen,      0xFFEA0016,  0xFFEA0016},
    {GraphicFillInsensitivePen,  0xFF000000,  0xFF000000},
    {Color93,                    0xFF78BE20,  0xFF78BE20},
    {Color94,                    0xFFDFDFE0,  0xFFDFDFE0},
    {Color95,                    0xFF50237F,  0xFF50237F},
    {ShipAreaPen,                0xFFFCAF17,  0xFFFCAF17},
    {HorizontalShipAreaPen,      0xFFEA0016,  0xFFEA0016},
    {VerticalShipAreaPen,        0xFFF4808B,  0xFFF4808B},
    {GraphicIconPen,             0xFF000000,  0xFFFFFFFF},
    {GraphicFlowPen,             0xFF000000,  0xFF000000},
    {GraphicTrajectoryPen,       0xFF78BE20,  0xFF78BE20},
    {GraphicBaseTrajectoryPen,   0xFF78BE20,  0xFF78BE20},
    {GraphicObjectPen,           0xFFFCAF17,  0xFFFCAF17},
    {Color104,                   0xFFBD8311,  0xFFBD8311},
    {GraphicObjectSelectedPen,   0xFF008ECF,  0xFF008ECF},
    {GraphicTextPen,             0xFFFCAF17,  0xFFFCAF17},
    {GraphicSmokePen,            0xFFEA0016,  0xFFEA0016},
    {GraphicFlamePen,            0xFFEA0016,  0xFFEA0016},
    {Color109,                   0xFFBFC0C2,  0xFFBFC0C2},
    {Color110,                   0xFFBFC0C2,  0xFFBFC0C2},
    {Color111,                   0xFF78BE20,  0xFF78BE20},
    {Color112,                   0xFFEA0016,  0xFFEA0016},
    {Color113,                   0xFF005691,  0xFF005691},
    {Color114,                   0xFF005691,  0xFF005691},
    {Color115,                   0xFFFCAF17,  0xFFFCAF17},
    {Color116,                   0xFFFDC351,  0xFFFDC351},
    {Color117,                   0xFFFDD78B,  0xFFFDD78B},
    {Color118,                   0xFF008ECF,  0xFF008ECF},
    {Color119,                   0xFF005691,  0xFF005691},
    {Color120,                   0xFFDFDFE0,  0xFFDFDFE0},
    {OnScreenCounterPen,         0xFFFFFFFF,  0xFFFFFFFF},
    {OnScreenLabelPen,           0xFFFFFFFF,  0xFFFFFFFF},
    {OnScreenTextPen,            0xFFFFFFFF,  0xFFFFFFFF},
};
// clang-format on

struct FontDefault {
    // The rows below and the structured binding in `SetDefaults` go by position, so a field that
    // is added or moved here has to be added or moved there too.
    StyleFontSlot slot;
    // Must not be null, as `SetFont` takes it as a `std::string`, which also copies it into the
    // slot.
    const char* face;
    // In units, not pixels. At 96 pixels per inch a unit is 0.75 pixels, so 19 gives 14.25 and
    // `PixelHeight` makes it 15, while 9 gives 6.75 and ends at the least height of 12.
    float size;
    std::int32_t weight;
    // Optional in a row: only the on-screen counter names its own bound, 27, and the others get
    // 23. The lower bound has no column, as `SetDefaults` passes `kMinFontSize` for all of them.
    float maxSize = Style::kMaxFontSize;
};

// Sought directly in the base folder, not in its "0" or "1" subfolder, so the light and the dark
// variant share one file.
constexpr char kIconFontFile[] = "Tarvo-Icon.ttf";
// The system finds a font by its face name, not by its file, so this has to be the name that the
// icon font file itself declares.
constexpr char kIconFace[] = "Tarvo Icon UbrPlugin";

// `TitleFont` has no default: it stays as constructed until a style file names it.
// clang-format off
constexpr FontDefault kFontDefaults[] = {
    // slot               face       size   weight  upper bound
    {DefaultFont,         "Arial",   19.0f, 400},
    {SmallFont,           "Arial",   17.5f, 400},
    {SmallBoldFont,       "Arial",   17.5f, 800},
    {BoldFont,            "Arial",   19.0f, 700},
    {CodeFont,            "Arial",    9.0f, 400},
    {OnscreenCounterFont, "",         5.0f, 400,    27.0f},
    {OnscreenLabelFont,   "",         2.0f, 400},
    {OnscreenTextFont,    "",         5.0f, 400},
    {IconFont,            kIconFace, 32.0f, 400},
    {SmallIconFont,       kIconFace, 26.0f, 400},
};
// clang-format on

}  // namespace

void Style::SetDefaults(std::uint32_t background) {
    // `Load` already holds this lock when it calls here, so the lock must let the same thread take
    // it again.
    const lock::Guard guard(theStyleLock);
    // Until the end, so that defaults cut short by a lack of memory are set again by the next load.
    m_loaded = false;
    // Makes any request opaque, which also keeps it apart from the placeholder: black given as 0
    // becomes 0xFF000000, while `kBackground` is 0.
    background |= kOpaque;
    // Must come before `IsDark`, which looks at this slot and not at the parameter.
    m_colors[BodyBackground] = background;
    const bool dark = IsDark();

    // `Load` leaves the folder without a final backslash, and an earlier call here leaves it with
    // one, so it is added only where it is lacking. An empty folder stays empty: a lone backslash
    // would turn a path relative to the current directory into one from the root.
    if (!m_baseFolder.empty() && !m_baseFolder.ends_with('\\'))
        m_baseFolder += '\\';
    // Dark is "0" and light is "1", as in the paths that `Load` builds. With "style" as the base
    // and a white background this gives "style\1". `ReadXml` replaces it by the folder of the file
    // that it is given.
    m_styleFolder = m_baseFolder + (dark ? '0' : '1');
    // Comes before any icon font can be created from the new descriptions, since a face that the
    // system does not know yet would be replaced by another.
    platform::registerPrivateFont((m_baseFolder + kIconFontFile).c_str());

    for (const ColorDefault& entry : kColorDefaults) {
        const std::uint32_t color = dark ? entry.dark : entry.light;
        // With the background 0xFF202020, whose mean of 32 is dark, `Color74` becomes 0xFF202020
        // and `ButtonBackground` 0xFF006A9B. With white, `Color74` becomes 0xFFEFEFF0 and
        // `ButtonBackground` white. `BodyBackground` has a row as well and gets the value that it
        // already holds.
        m_colors[entry.slot] = color == kBackground ? background : color;
    }
    // `SetFont` drops the font that a slot had created, so users have to call `Create` again after
    // this.
    for (const auto& [slot, face, size, weight, maxSize] : kFontDefaults)
        SetFont(slot, face, size, weight, kMinFontSize, maxSize);

    // From here on `Load` keeps the tables and only lays files over them, and `ReleaseFonts`
    // begins to act.
    m_loaded = true;
}
