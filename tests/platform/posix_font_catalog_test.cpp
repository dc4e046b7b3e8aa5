/*
 * Makes an empty fontconfig configuration current, looks up and registers a font, then checks that
 * the same configuration is still current and has gained no application fonts.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/owner.h"
#include "platform/posix/font_catalog.h"

namespace {

TEST(FontCatalog, NeitherReadsNorChangesTheHostsConfiguration) {
    const platform::Owner<FcConfig, FcConfigDestroy> withoutFonts(FcConfigCreate());
    ASSERT_TRUE(FcConfigSetCurrent(withoutFonts.get()));

    const auto font = posix::findFontFile("Liberation Serif", 400);
    ASSERT_TRUE(font);
    platform::registerPrivateFont(font->path.c_str());

    EXPECT_EQ(FcConfigGetCurrent(), withoutFonts.get());
    EXPECT_EQ(FcConfigGetFonts(withoutFonts.get(), FcSetApplication), nullptr);
}

}  // namespace
