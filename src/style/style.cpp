/*
 * Holds the module's one style, its lock and the parts of `Style` that need neither a file nor a
 * screen. Setting a font only describes it; the system font is made later by `StyleFont::Create`.
 */
#include "style/style.h"

#include "platform/static_order.h"

namespace {

// Constant-initialised, so it reads false, not garbage, before `theStyle` is constructed.
constinit bool theStyleExists = false;

}  // namespace

[[gnu::init_priority(platform::kStyleRank)]] Style theStyle;
[[gnu::init_priority(platform::kStyleRank)]] constinit lock::Mutex theStyleLock;

Style::Style() noexcept {
    m_colors[BodyBackground] = 0xFFFFFFFF;
    // Other instances may come and go without touching the flag.
    if (this == theStylePtr)
        theStyleExists = true;
}

Style::~Style() {
    if (this == theStylePtr)
        theStyleExists = false;
}

bool Style::Exists() noexcept {
    return theStyleExists;
}

bool Style::IsDark() const noexcept {
    const std::uint32_t color = m_colors[BodyBackground];
    // Integer division: 0x7F7F80 sums to 382 and gives 127, dark; 0x808080 gives 128, light.
    return ((color >> 16 & 0xFF) + (color >> 8 & 0xFF) + (color & 0xFF)) / 3 < 128;
}

void Style::SetFont(StyleFontSlot slot, const std::string& face, float size, std::int32_t weight,
                    float minSize, float maxSize) {
    StyleFont& font = m_fonts[slot];
    // The created font was made from the old description.
    font.ReleaseFont();
    font.m_faceName = face;
    font.m_fontSize = size;
    font.m_weight = weight;
    font.m_minFontSize = minSize;
    font.m_maxFontSize = maxSize;
}

void Style::SetFontFamily(const std::string& face, float size, float smallSize) {
    SetFont(DefaultFont, face, size, 400, kMinFontSize, kMaxFontSize);
    SetFont(BoldFont, face, size, 700, kMinFontSize, kMaxFontSize);
    SetFont(SmallFont, face, smallSize, 400, kMinFontSize, kMaxFontSize);
    SetFont(SmallBoldFont, face, smallSize, 800, kMinFontSize, kMaxFontSize);
}
