/*
 * Wraps the system's fonts and device contexts in objects that own or borrow their handles. A font
 * deletes its handle when destroyed, whereas a context gives its original font back undeleted.
 */
#include "platform/afx/gdi.h"

#include <utility>

BOOL CGdiObject::Attach(HGDIOBJ handle) noexcept {
    if (!handle)
        return FALSE;
    // The old object goes only after the null check, so a refused font leaves the present one in
    // place.
    DeleteObject();
    m_hObject = handle;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() noexcept {
    return std::exchange(m_hObject, nullptr);
}

void CGdiObject::DeleteObject() noexcept {
    // `Detach` clears the member before the system call, so the handle is not deleted a second
    // time by the destructor.
    if (m_hObject)
        ::DeleteObject(Detach());
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                       DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                       DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
                       const char16_t* face) noexcept {
    // Rasterizers keep a pixel size in 16 bits. Past that a system may still hand out a font, but one
    // whose measurements are nonsense.
    constexpr int kMaxHeight = 0xFFFF;
    if (height > kMaxHeight)
        return FALSE;
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily,
                                platform::systemText(face)));
}

int CDC::GetDeviceCaps(int index) const noexcept {
    return ::GetDeviceCaps(m_hDC, index);
}

CFont* CDC::SelectObject(CFont* font) noexcept {
    if (!font || !font->GetSafeHandle())
        return nullptr;
    HGDIOBJ previous = ::SelectObject(m_hDC, font->GetSafeHandle());
    if (!previous)
        return nullptr;
    // The first selection returns the font that the context came with. Its handle is kept here so
    // that the caller can select it again through the pointer returned below, which at first is
    // `&m_initialFont`.
    if (!m_initialFont.GetSafeHandle())
        m_initialFont.Attach(previous);
    return std::exchange(m_selectedFont, font);
}

SIZE CDC::GetTextExtent(std::u16string_view text) const noexcept {
    SIZE extent{};
    if (!GetTextExtentPoint32W(m_hDC, platform::systemText(text.data()), static_cast<int>(text.size()),
                               &extent))
        return {};
    return extent;
}

CWindowDC::CWindowDC() : CDC(GetWindowDC(nullptr)) {
    // The destructor does not run after this throw, so it has a context to release whenever it
    // runs.
    if (!m_hDC)
        throw CResourceException();
}

CWindowDC::~CWindowDC() {
    ReleaseDC(nullptr, m_hDC);
}
