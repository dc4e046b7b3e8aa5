/*
 * Turns font descriptions into system fonts at the screen's density. `Create` takes its height
 * from `PixelHeight`, which scales the size by the factor that `GetScale` keeps in `theStyle`.
 */
#include "rule_engine/smart_wstring.h"
#include "style/style.h"

float Style::GetScale() {
    if (const float known = m_scale; known != 0.0f)
        return known;
    const int pixelsPerInch = CWindowDC().GetDeviceCaps(LOGPIXELSY);
    // At 144 pixels per inch this is 1.5 * 0.75 = 1.125. A result of 0 would count as unknown, and
    // the next call would ask again.
    return m_scale = static_cast<float>(pixelsPerInch) / 96.0f * 0.75f;
}

std::int32_t StyleFont::PixelHeight() const {
    constexpr std::int32_t kMinHeight = 12;
    const float height = theStylePtr->GetScale() * m_fontSize + 0.99f;
    // A style file can name any size. One that is no number fails both comparisons.
    return height >= kMinHeight && height < 0x1p31f ? static_cast<std::int32_t>(height) : kMinHeight;
}

void StyleFont::Create() {
    // Ahead of the release: if no context can be had, the slot keeps its old font.
    CWindowDC screen;
    ReleaseFont();
    const std::int32_t height = PixelHeight();
    const SmartWString face = SmartWString::fromUtf8(m_faceName.c_str());

    m_font = std::make_unique<CFont>();
    m_font->CreateFont(height, 0, 0, 0, m_weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.data());

    CFont* previous = screen.SelectObject(m_font.get());
    m_digitExtent = screen.GetTextExtent(u"0123456789");
    // A font must not be deleted while a context has it selected.
    screen.SelectObject(previous);
}

void Style::ReleaseFonts() noexcept {
    if (!theStyle.m_loaded)
        return;
    for (StyleFont& font : theStyle.m_fonts)
        font.ReleaseFont();
}
