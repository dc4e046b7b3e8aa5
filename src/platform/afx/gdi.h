#pragma once

#include <exception>
#include <string_view>

#include "platform/afx/object.h"
#include "platform/win32.h"

/// The system has run out of something other than memory.
class CResourceException : public std::exception {
public:
    const char* what() const noexcept override { return "the system gave no device context"; }
};

/// Owns at most one graphics object of the system.
class CGdiObject : public CObject {
public:
    ~CGdiObject() override { DeleteObject(); }

    /// Takes over `handle` in place of the object held before. False for a null handle.
    BOOL Attach(HGDIOBJ handle) noexcept;
    /// Gives up the system's object without deleting it.
    HGDIOBJ Detach() noexcept;
    /// Deletes the system's object, if there is one.
    void DeleteObject() noexcept;

    HGDIOBJ GetSafeHandle() const noexcept { return m_hObject; }

private:
    HGDIOBJ m_hObject = nullptr;
};

class CFont : public CGdiObject {
public:
    /// Attaches the font that `CreateFontW` makes of these arguments. False when it is refused, as any
    /// font more than 65,535 pixels high is.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                    DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                    DWORD quality, DWORD pitchAndFamily, const char16_t* face) noexcept;
};

/// A device context, for one thread at a time.
class CDC : public CObject {
public:
    ~CDC() override { m_initialFont.Detach(); }

    int GetDeviceCaps(int index) const noexcept;

    /// Selects `font` and returns the one selected before, which the caller selects again while `font`
    /// still exists. Null, with nothing changed, when there is no system font to select.
    CFont* SelectObject(CFont* font) noexcept;

    /// The size of `text` in the selected font; 0 by 0 when it cannot be measured.
    SIZE GetTextExtent(std::u16string_view text) const noexcept;

protected:
    explicit CDC(HDC context) noexcept : m_hDC(context) {}

    HDC m_hDC;

private:
    /// Stands for the font that the context came with, which belongs to the system.
    CFont m_initialFont;
    CFont* m_selectedFont = &m_initialFont;
};

/// The device context of the whole screen, held for the life of the object.
class CWindowDC : public CDC {
public:
    /// Throws `CResourceException` when the system gives none.
    CWindowDC();
    ~CWindowDC() override;
};
