/*
 * Feeds arbitrary bytes to the style loader as both the light and the dark file. Loading has to
 * succeed just when pugixml takes the bytes. A failed load has to leave the defaults; a good one
 * has to be repeatable and give fonts of usable size. At the end a well-formed file with a single
 * entry is read on top of that result and has to change its one slot.
 */
#include <pugixml.hpp>

#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz/fuzz.h"
#include "style/style_ids.h"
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

/// A file with one entry, for an id and with a value that `choice` picks, changes that slot alone.
void requireOneEntryApplies(const TempDir& dir, std::size_t choice) {
    // The remainder picks the id and the upper 32 bits the value, which takes a 64-bit `size_t`.
    const StyleId& named = kStyleIds[choice % std::size(kStyleIds)];
    const auto slot = static_cast<std::size_t>(named.slot);
    const auto value = static_cast<std::uint32_t>(choice >> 32);
    const bool font = named.kind == kFontKind;
    const char* group = font ? "fonts" : "color";
    std::ostringstream xml;
    // The same hex digits serve both groups: 0x1F is written as `1f`, which is a colour or the
    // name of a font face.
    xml << "<s><" << group << "><" << named.kind << " id='" << named.id << "'>" << std::hex << value << "</"
        << named.kind << "></" << group << "></s>";
    dir.write(kLightFile, xml.str());

    auto expected = snapshot();
    REQUIRE(theStyle.ReadXml((dir.path() + '/' + kLightFile).c_str()));
    if (font) {
        REQUIRE(std::stoul(theStyle.m_fonts[slot].m_faceName, nullptr, 16) == value);
        // Just the name is checked for this font; its sizes and weight are taken over as they came
        // out.
        expected.second[slot] = snapshot().second[slot];
    } else {
        expected.first[slot] = value | Style::kOpaque;
    }
    REQUIRE(snapshot() == expected);
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    static const TempDir dir;
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    dir.write(kLightFile, bytes);
    dir.write(kDarkFile, bytes);

    // The style outlives an input, so what the last one left has to go first.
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

    // A file may change a colour but not its opaque bits.
    for (std::size_t slot = 0; slot < kStyleColorCount; ++slot)
        REQUIRE((result.first[slot] & Style::kOpaque) == (defaults.first[slot] & Style::kOpaque));
    REQUIRE(Style::Load(dir.path().c_str()) && snapshot() == result);

    for (StyleFont& font : theStyle.m_fonts) {
        font.Create();
        REQUIRE(font.PixelHeight() >= 12 && font.m_digitExtent.cx > 0 && font.m_digitExtent.cy > 0);
    }
    requireOneEntryApplies(dir, std::hash<std::string>()(bytes));
}
