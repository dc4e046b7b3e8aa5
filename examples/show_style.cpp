// Loads the style of a directory and shows the colours that a file can name, and the fonts.

#include <algorithm>
#include <cstdio>
#include <string>

#include "style/style.h"
#include "style/style_ids.h"

// Gives 2 for wrong usage, 1 when the style cannot be loaded and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: show_style DIR\n", stderr);
        return 2;
    }
    const bool loaded = Style::Load(argv[1]);
    // Built before the result is examined, because the messages of both outcomes name the file.
    std::string file = theStyle.m_styleFolder + "/style.xml";
    std::ranges::replace(file, '\\', '/');
    if (!loaded) {
        std::fprintf(stderr, "Cannot read %s: it is missing or not well-formed XML.\n", file.c_str());
        return 1;
    }
    std::printf("Read %s\n", file.c_str());

    // Empty until the first kind has been printed, which spares that one the extra line break that
    // ends the row of the kind before.
    std::string_view heading;
    int column = 0;
    for (const auto& [kind, id, slot] : kStyleIds) {
        if (kind == kFontKind)
            continue;
        // A heading is printed whenever the kind changes, so the entries of a kind have to be
        // adjacent in `kStyleIds`; otherwise its heading would appear again.
        if (kind != heading) {
            std::printf("%s\n%s", heading.empty() ? "" : "\n", std::string(kind).c_str());
            heading = kind;
            column = 0;
        }
        // Three colours go on a line: columns 0, 3 and 6 begin a new one. The opaque bits are
        // cleared so that the number shows the colour alone.
        std::printf("%s  %-22s %06X", column++ % 3 == 0 ? "\n" : " ", std::string(id).c_str(),
                    theStyle.m_colors[static_cast<StyleColor>(slot)] & ~Style::kOpaque);
    }

    // Indexed by font slot, so the order has to follow that of the slots. A surplus name does not
    // compile, but a missing one would leave a null pointer.
    constexpr const char* kFontNames[kStyleFontCount] = {
        "Default", "Small", "SmallBold",       "Bold",          "Icon",        "SmallIcon",
        "Title",   "Code",  "OnscreenCounter", "OnscreenLabel", "OnscreenText"};
    std::printf("\n\n%-18s %-21s %5s %6s %6s  %s\n", "font", "face", "size", "weight", "pixels",
                "0123456789");
    for (std::size_t slot = 0; slot < kStyleFontCount; ++slot) {
        StyleFont& font = theStyle.m_fonts[slot];
        // Comes before the printing, which reads the pixel height and the digit extent.
        font.Create();
        std::printf("  %-16s %-21s %5g %6d %6d  %5d x %d\n", kFontNames[slot],
                    font.m_faceName.empty() ? "(sans-serif)" : font.m_faceName.c_str(), font.m_fontSize,
                    font.m_weight, font.PixelHeight(), int{font.m_digitExtent.cx},
                    int{font.m_digitExtent.cy});
    }
}
