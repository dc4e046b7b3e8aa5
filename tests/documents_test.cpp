// Holds the documents to what the code does.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "readme_example.h"
#include "style/style_ids.h"
#include "support/fresh_style.h"

namespace {

TEST(Documents, TheReadmesExampleLaysTheDarkFileOverTheDarkDefaults) {
    resetStyle();
    EXPECT_TRUE(loadDarkStyle(RALQ_SOURCE_DIR "/examples/sample"));
    // In a raw string `\0` is a backslash and the digit 0, not a zero byte.
    EXPECT_TRUE(theStyle.m_styleFolder.ends_with(R"(style\0)"));
    EXPECT_EQ(theStyle.m_colors[BoxPen], 0xFF293036);
    EXPECT_GT(theStyle.m_fonts[TitleFont].m_digitExtent.cx, 0);
    resetStyle();
}

// The guide's cell for a colour: `*body*` where the whole value, top byte included, equals the
// body background, else six hex digits without that top byte, so that 0xFF293036 gives `293036`.
std::string colorCell(const Style& style, std::size_t slot) {
    if (style.m_colors[slot] == style.m_colors[BodyBackground])
        return "*body*";
    char digits[7];
    std::snprintf(digits, sizeof digits, "%06X", style.m_colors[slot] & 0xFFFFFF);
    return digits;
}

TEST(Documents, TheStyleGuideListsEveryIdWithItsDefaults) {
    std::ostringstream guide;
    // A guide that cannot be opened leaves this text empty, and then each row below fails.
    guide << std::ifstream(RALQ_SOURCE_DIR "/docs/style-files.md").rdbuf();
    // Backgrounds that no other default equals.
    Style light;
    light.SetDefaults(0xFEFDFC);
    Style dark;
    dark.SetDefaults(0x010203);

    for (const StyleId& named : kStyleIds) {
        const auto slot = static_cast<std::size_t>(named.slot);
        std::ostringstream row;
        row << "| `" << named.kind << "` | `" << named.id << "` | ";
        if (named.kind == kFontKind) {
            const StyleFont& font = light.m_fonts[slot];
            row << (font.m_faceName.empty() ? "*sans-serif*" : font.m_faceName) << " | " << font.m_fontSize
                << " | " << font.m_minFontSize << " | " << font.m_maxFontSize << " |";
        } else {
            row << colorCell(light, slot) << " | " << colorCell(dark, slot) << " |";
        }
        // The row ends at the last bar built here, so the guide may go on with further columns.
        EXPECT_NE(guide.str().find(row.str()), std::string::npos) << row.str();
    }
}

}  // namespace
