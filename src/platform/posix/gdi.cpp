#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "platform/crt/unicode.h"
#include "platform/owner.h"
#include "platform/posix/font_catalog.h"
#include "platform/win32.h"

namespace posix {

/// A face at one size. It has a FreeType instance to itself, so different fonts need no lock.
struct Font {
    platform::Owner<FT_LibraryRec_, FT_Done_FreeType> library;
    platform::Owner<FT_FaceRec_, FT_Done_Face> face;
    FT_Long pixelsPerEm = 0;

    FT_Long toPixels(FT_Long designUnits) const {
        return FT_MulDiv(designUnits, pixelsPerEm, face->units_per_EM);
    }
};

struct DeviceContext {
    /// Has no face until a text is measured in it, so that opening a context opens no file.
    Font initialFont;
    Font* selected = &initialFont;
};

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kInitialFontHeight = 16;
constexpr int kInitialFontWeight = 700;

struct Cell {
    FT_Long ascent;
    FT_Long descent;
};

/// In design units. A face's OS/2 table has the figures that Windows goes by.
Cell cellOf(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0)
        return {os2->usWinAscent, os2->usWinDescent};
    return {face->ascender, -face->descender};
}

std::optional<FontFile> fileOf(std::u16string_view faceName, int weight) noexcept try {
    std::string family;
    while (!faceName.empty())
        family += crt::encode<char>(crt::takeCodePoint(faceName)).view();
    return findFontFile(family.c_str(), weight);
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

/// Gives `font` a face, at the size whose cell comes nearest to `height` without passing it.
bool open(Font& font, std::u16string_view faceName, int height, int weight) noexcept {
    const std::optional<FontFile> file = fileOf(faceName, weight);
    FT_Library library = nullptr;
    if (height <= 0 || !file || FT_Init_FreeType(&library) != 0)
        return false;
    font.library.reset(library);

    FT_Face opened = nullptr;
    if (FT_New_Face(library, file->path.c_str(), file->faceIndex, &opened) != 0)
        return false;
    decltype(font.face) face(opened);
    const auto [ascent, descent] = cellOf(opened);
    if (!FT_IS_SCALABLE(opened) || ascent + descent <= 0)
        return false;

    font.face = std::move(face);
    font.pixelsPerEm = FT_MulDiv(height, opened->units_per_EM, ascent + descent);
    if (font.toPixels(ascent + descent) > height)
        --font.pixelsPerEm;
    return true;
}

}  // namespace
}  // namespace posix

HDC GetWindowDC(HWND) {
    return new (std::nothrow) posix::DeviceContext;
}

int ReleaseDC(HWND, HDC context) {
    delete context;
    return TRUE;
}

int GetDeviceCaps(HDC, int index) {
    return index == LOGPIXELSY ? posix::kPixelsPerInch : 0;
}

HFONT CreateFontW(int height, int, int, int, int weight, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, const WCHAR* face) {
    std::unique_ptr<posix::Font> font(new (std::nothrow) posix::Font);
    return font && posix::open(*font, face, height, weight) ? font.release() : nullptr;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ font) {
    return font ? std::exchange(context->selected, static_cast<HFONT>(font)) : nullptr;
}

BOOL DeleteObject(HGDIOBJ font) {
    delete static_cast<HFONT>(font);
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC context, const WCHAR* text, int length, SIZE* extent) {
    posix::Font& font = *context->selected;
    if (!font.face && !posix::open(font, u"", posix::kInitialFontHeight, posix::kInitialFontWeight))
        return FALSE;

    FT_Face face = font.face.get();
    FT_Long width = 0;
    for (std::u16string_view rest(text, static_cast<std::size_t>(length)); !rest.empty();) {
        const FT_UInt glyph = FT_Get_Char_Index(face, crt::takeCodePoint(rest));
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0)
            return FALSE;
        width += font.toPixels(advance);
    }
    if (!std::in_range<LONG>(width))
        return FALSE;
    const auto [ascent, descent] = posix::cellOf(face);
    *extent = {static_cast<LONG>(width), static_cast<LONG>(font.toPixels(ascent) + font.toPixels(descent))};
    return TRUE;
}
