/*
 * Checks that images are found by name in open bundles, drawn at a requested size, and refused
 * when their data is unusable. Tests put markup in a bundle, whose lifetime bounds the lookup,
 * then compare single pixels of the rasterized bitmap. Decoding needs no bundle.
 */
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "platform/scene/assets.h"
#include "tests/support/log_capture.h"

namespace {

using Pixel = Bitmap::Pixel;

constexpr const char* kRedOverBlue = R"(<svg width="40" height="20" data-border="1 2 3 4">
    <rect width="40" height="10" fill="#f00"/><rect y="10" width="40" height="10" fill="#00f"/></svg>)";

TEST(Image, IsFoundOnlyWhileItsBundleIsOpen) {
    LogCapture log;
    EXPECT_EQ(Image::Find("flag"), Image::Placeholder());
    EXPECT_EQ(Image::Find("flag"), Image::Placeholder());
    EXPECT_EQ(log.Count("Missing image flag"), 1);

    auto bundle = Bundle::FromEntries("flags", {{"atlas/flag.svg", kRedOverBlue}});
    // The name drops the entry's folder and extension.
    const ImagePtr image = Image::Find("flag");
    EXPECT_EQ(image->Size(), glm::vec2(40, 20));
    EXPECT_EQ(image->Border().bottom, 2);
    EXPECT_EQ(image->Border().right, 3);

    bundle.reset();
    // Closing the bundle ends the lookup, but an image already held still draws.
    EXPECT_EQ(Image::TryFind("flag"), nullptr);
    const Bitmap stillUsable = image->Rasterize({400, 200});
    // At ten times the size, the edge at y 10 falls on row 100, so row 99 is still red.
    EXPECT_EQ(stillUsable.At(399, 99), Pixel(255, 0, 0, 255));
    EXPECT_EQ(stillUsable.At(399, 100), Pixel(0, 0, 255, 255));
}

TEST(Image, LayersArePlacedTurnedAndMasked) {
    const auto bundle = Bundle::FromEntries("art", {{"flag.svg", kRedOverBlue}, {"portrait.pic", R"(
        <picture width="100" height="100">
            <layer color="#00ff00"/>
            <layer image="flag" size="40 20" at="0 25" rotate="90"/>
            <mask size="80"/>
        </picture>)"}});
    const Bitmap bitmap = Image::Find("portrait")->Rasterize({100, 100});
    // The offset 25 counts up from the centre, putting the layer's middle at (50, 25); the turn
    // brings its red top to the left.
    EXPECT_EQ(bitmap.At(45, 25), Pixel(255, 0, 0, 255));
    EXPECT_EQ(bitmap.At(55, 25), Pixel(0, 0, 255, 255));
    EXPECT_EQ(bitmap.At(50, 75), Pixel(0, 255, 0, 255));
    // A centred mask of 80 keeps 10 to 90, so x 5 is clear.
    EXPECT_EQ(bitmap.At(5, 50), Pixel(0));
}

TEST(Image, APictureThatContainsItselfEnds) {
    const auto bundle =
        Bundle::FromEntries("art", {{"loop.pic", R"(<picture width="8" height="8"><layer image="loop"/></picture>)"}});
    EXPECT_TRUE(Image::Find("loop")->Rasterize({8, 8}).IsOpaque());
}

TEST(Image, DecodesAPngAndRefusesWhatIsNoImage) {
    const std::string png = Bitmap({3, 2}, Pixel(10, 20, 30, 255)).EncodePng();
    EXPECT_EQ(Image::Decode("download", png)->Rasterize({3, 2}).At(2, 1), Pixel(10, 20, 30, 255));
    // Empty, cut short, not an image, without a size, and a border of one number instead of four.
    for (const std::string& bytes :
         {std::string(), png.substr(0, 20), std::string("<html>Not found</html>"), std::string("<svg/>"),
          std::string(R"(<svg width="9" height="9" data-border="5"/>)")}) {
        EXPECT_EQ(Image::Decode("download", bytes), nullptr) << bytes;
    }
    EXPECT_EQ(Image::TryFind("emoji:"), nullptr);
    EXPECT_EQ(Image::TryFind("emoji:한"), nullptr);
}

}  // namespace
