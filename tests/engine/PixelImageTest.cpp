/*
 * Loads pictures as plain pixels in memory and checks their size, byte layout, single colours,
 * error reports and how long they are kept. The pictures are written into the fixture's pack first
 * and then asked for by name through PixelImage::load(). Loaded images are shared, so several
 * tests compare pointers to tell a kept image from one decoded anew.
 */
#include <SDL_image.h>

#include "engine/Caches.h"
#include "engine/DrawingFixture.h"
#include "engine/PixelImage.h"
#include "engine/draw/Surface.h"

namespace {

// No window is opened here: the pixels are decoded all the same.
class PixelImageTest : public DrawingFixture {
protected:
    // A picture without an alpha channel, red on the left half and blue on the right.
    std::string addOpaquePicture(const std::string& name, int width, int height) {
        // RGB24 has three bytes a pixel in the order red, green, blue and no alpha, so the saved
        // PNG has none either.
        const Surface surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
        auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows are found by the pitch and not by width * 3, because SDL may pad them: a
                // row 10 pixels wide has 30 bytes of colour but can take up 32.
                std::uint8_t* pixel = bytes + y * surface->pitch + x * 3;
                pixel[0] = x < width / 2 ? 255 : 0;
                pixel[1] = 0;
                pixel[2] = x < width / 2 ? 0 : 255;
            }
        }
        // EXPECT and not ASSERT, which googletest allows only in functions that return void.
        EXPECT_EQ(IMG_SavePNG(surface.get(), (pack / name).c_str()), 0);
        // SDL wrote the file straight to disk, so the pack is laid over the files again before the
        // name is handed out.
        files::overlay(pack.path);
        return name;
    }
};

TEST_F(PixelImageTest, GivesEveryPixelFromTheTopWithItsOwnAlpha) {
    // With an alpha of 1, multiplying the colour by it would leave next to nothing of 200, 100,
    // 50. Getting these numbers back shows that the colour is kept as it was stored.
    const Color faint{200, 100, 50, 1};
    addPicture("mask.png", 30, 20, [&](int x, int y) {
        return y < 5 ? Color::Clear : x == 29 && y == 19 ? faint : Color::Green;
    });
    const auto image = PixelImage::load("MASK.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 30);
    EXPECT_EQ(image->height(), 20);
    EXPECT_EQ(image->bitsPerPixel(), 32);
    EXPECT_EQ(image->byteLength(), 30u * 20 * 4);
    EXPECT_EQ(image->at(3, 2), Color::Clear);
    EXPECT_EQ(image->at(3, 7), Color::Green);
    EXPECT_EQ(image->at(29, 19), faint);  // not premultiplied
    // Outside the picture the answer is Clear. Without a check of its own, x = 30 in the last of
    // 20 rows would be pixel 600 of 600, just past the end.
    EXPECT_EQ(image->at(30, 19), Color::Clear);
    EXPECT_EQ(image->at(-1, 0), Color::Clear);
    const auto bytes = image->bytes();
    // 30 x 20 x 4 = 2400 bytes, so the last pixel begins at byte 2396.
    const std::size_t last = image->byteLength() - 4;
    EXPECT_EQ(std::vector(bytes.begin() + last, bytes.end()),
              (std::vector<std::uint8_t>{200, 100, 50, 1}));
}

TEST_F(PixelImageTest, APictureWithoutAlphaHasThreeBytesAPixel) {
    const auto image = PixelImage::load(addOpaquePicture("opaque.png", 10, 4));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bitsPerPixel(), 24);
    EXPECT_EQ(image->byteLength(), 10u * 4 * 3);
    EXPECT_EQ(image->at(2, 3), Color::Red);
    EXPECT_EQ(image->at(7, 0), Color::Blue);
}

TEST_F(PixelImageTest, AMissingOrDamagedPictureGivesNothingAndIsReported) {
    addQuarters("whole.png");
    const std::string bytes = pack.read("whole.png");
    addFile("cut.png", bytes.substr(0, bytes.size() / 2));
    addFile("text.png", "not a picture");
    EXPECT_FALSE(PixelImage::load("nowhere.png"));
    EXPECT_FALSE(PixelImage::load("cut.png"));
    EXPECT_FALSE(PixelImage::load("text.png"));
    EXPECT_FALSE(PixelImage::load(""));
    // One report for each bad file, in the order asked for, and none for the empty path.
    EXPECT_EQ(missing, (std::vector<std::string>{"nowhere.png", "cut.png", "text.png"}));
}

TEST_F(PixelImageTest, ReadingAPathAgainDecodesNothingUntilTheFileChanges) {
    addQuarters("mask.png");
    const auto first = PixelImage::load("mask.png");
    EXPECT_EQ(PixelImage::load("/Mask.png"), first);
    addQuarters("mask.png", 20);
    // Both versions may be written within one tick of the file clock. The time is set 10 s ahead
    // so that the change can be seen.
    std::filesystem::last_write_time(
        pack / "mask.png",
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(10));
    const auto second = PixelImage::load("mask.png");
    ASSERT_TRUE(second);
    // `first` still holds the old image, so the new one cannot have been given the same address by
    // chance.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->width(), 20);
}

TEST_F(PixelImageTest, APictureLetGoOfIsKeptUntilTheScreenIsLeft) {
    addQuarters("left.png");
    addQuarters("held.png");
    // A weak pointer does not keep the image alive, so if it has not expired, the cache must be
    // holding the image.
    const std::weak_ptr<const PixelImage> letGo = PixelImage::load("left.png");
    const auto held = PixelImage::load("held.png");
    EXPECT_FALSE(letGo.expired()) << "a screen that is built again soon decodes nothing";

    dropUnusedCaches();
    EXPECT_TRUE(letGo.expired());
    EXPECT_EQ(PixelImage::load("held.png"), held);
}

}  // namespace
