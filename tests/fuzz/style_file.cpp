#include <pugixml.hpp>

#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/fuzz.h"
#include "support/fresh_style.h"
#include "support/temp_dir.h"

namespace {

/// What a file can change. Sizes go by their bits, as they may be no numbers.
auto snapshot() {
    const auto bits = [](float size) { return std::bit_cast<std::uint32_t>(size); };
    std::vector<std::tuple<std::string, std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t>> fonts;
    for (const StyleFont& font : theStyle.m_fonts) {
        fonts.emplace_back(font.m_faceName, bits(font.m_fontSize), bits(font.m_minFontSize),
                           bits(font.m_maxFontSize), font.m_weight);
    }
    return std::pair(theStyle.m_colors, fonts);
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    static const TempDir dir;
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    dir.write(kLightFile, bytes);
    dir.write(kDarkFile, bytes);

    resetStyle();
    theStyle.SetDefaults(0xFFFFFF);
    const auto defaults = snapshot();
    const bool loaded = Style::Load(dir.path().c_str());
    const auto result = snapshot();
    REQUIRE(loaded == bool{pugi::xml_document().load_buffer(bytes.data(), bytes.size())});
    if (!loaded) {
        REQUIRE(result == defaults);
        return;
    }

    for (std::size_t slot = 0; slot < kStyleColorCount; ++slot)
        REQUIRE((result.first[slot] & Style::kOpaque) == (defaults.first[slot] & Style::kOpaque));
    REQUIRE(Style::Load(dir.path().c_str()) && snapshot() == result);

    for (StyleFont& font : theStyle.m_fonts) {
        font.Create();
        REQUIRE(font.PixelHeight() >= 12 && font.m_digitExtent.cx > 0 && font.m_digitExtent.cy > 0);
    }
}
