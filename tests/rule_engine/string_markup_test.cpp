#include <gtest/gtest.h>

#include <string>

#include "support/blocks.h"
#include "support/texts.h"

namespace {

using namespace std::literals;

TEST(Markup, UnescapingUndoesEscapingOnce) {
    const struct {
        std::string_view plain;
        std::string_view escaped;
    } cases[] = {
        {"", ""},
        {"a<b & c>d", "a&lt;b &amp; c&gt;d"},
        {"\"'\xC2\xA7", "&quot;&apos;\xC2&sect;"},
        {"&lt;&amp;", "&amp;lt;&amp;amp;"},
        {"\n\r\t\0<"sv, "\n\r\t\0&lt;"sv},
    };
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(text(plain).escapeMarkup().view(), escaped);
        EXPECT_EQ(text(escaped).unescapeMarkup().view(), plain);
    }
    EXPECT_EQ(text("&&lt;&g&gt").unescapeMarkup().view(), "&<&g&gt");
}

TEST(Markup, ThreeControlBytesAreDropped) {
    EXPECT_EQ(text("<\x0C\x0E\x1B").escapeMarkup().view(), "&lt;") << "the length stays, the text does not";
    EXPECT_EQ(text(std::string(65'534, '\x0C') + '&').escapeMarkup().view(), "&amp;");
}

TEST(Markup, TheResultSharesOrTakesOneBlockFromTheSameAllocator) {
    TestAllocator allocator;
    const SmartString plain = text("nothing special here", &allocator);
    const SmartString others = text("&AMP; &nbsp; &#38; a & b", &allocator);
    EXPECT_EQ(plain.escapeMarkup().data(), plain.data());
    EXPECT_EQ(others.unescapeMarkup().data(), others.data());

    SmartString back;
    EXPECT_EQ(countAllocations([&] { back = others.escapeMarkup().unescapeMarkup(); }), 2);
    EXPECT_EQ(back.kind(), StorageKind::Allocator);
    EXPECT_EQ(back.capacity(), others.length());
}

}  // namespace
