/*
 * Draws sprites and the things built on them, such as nine-slices, buttons, image views and
 * animations, and compares single pixels with expected colours. A recurring test picture is cut
 * into quarters: red and green on top, blue and yellow below. Other tests cover how pictures get
 * into memory: sheets of frames, damaged files, loading in the background and the release of what
 * is unused. Failed files are expected in `missing`, while the background loads write their
 * outcome into the diary.
 */
#include "engine/Animation.h"
#include "engine/DrawingFixture.h"
#include "engine/NineSlice.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "support/Eventually.h"

using testing::ElementsAre;

class SpriteTest : public DrawingFixture {
protected:
    Sprite* centred(const Ref<Sprite>& sprite) { return scene->add(sprite, {.at = {100, 100}}); }

    static std::string rotten(std::string png) {
        // The compressed pixels start right after the chunk name IDAT. Overwriting 16 bytes there
        // leaves the header whole, so the size can still be read although the pixels cannot be
        // decoded.
        return png.replace(png.find("IDAT") + 4, 16, 16, 'x');
    }

    // The sheet names no picture, so it relies on sheet.png having the same stem. The frame
    // "absurd" is there to be left out without spoiling the others.
    std::string addSheet() {
        addQuarters("sheet.png");
        return addFile("sheet.plist", R"(<plist><dict><key>frames</key><dict>
            <key>trimmed</key><dict>
                <key>frame</key><string>{{0,0},{40,20}}</string>
                <key>offset</key><string>{10,20}</string>
                <key>sourceSize</key><string>{100,100}</string></dict>
            <key>turned</key><dict>
                <key>textureRect</key><string>{{0,0},{40,20}}</string>
                <key>textureRotated</key><true/></dict>
            <key>absurd</key><dict><key>frame</key><string>{{0,0},{1e30,20}}</string></dict>
            </dict></dict></plist>)");
    }
};

TEST_F(SpriteTest, WhatIsMissingOrDamagedGivesNullAndIsReported) {
    const std::string whole = pack.read(addQuarters());
    std::string huge = whole;
    // Byte 16 of a PNG is the highest byte of its width, after 8 bytes of signature and 8 of chunk
    // header. 0x7f there makes the picture more than two thousand million pixels wide.
    huge[16] = '\x7f';
    addFile("cut.png", whole.substr(0, whole.size() / 2));
    addFile("huge.png", huge);
    addFile("rotten.png", rotten(whole));
    addFile("folder/text.png", "no picture");

    const Diary bad{"none.png", "cut.png", "huge.png", "rotten.png", "folder/text.png", "folder"};
    for (const std::string& path : bad) EXPECT_FALSE(Sprite::create(path)) << path;
    EXPECT_EQ(missing, bad);
    EXPECT_FALSE(Sprite::create(""));
    EXPECT_FALSE(Sprite::createFromFrame("none"));

    const auto container = create<Sprite>();
    EXPECT_TRUE(container->setPicture("Quarters.PNG"));
    // A failed change leaves the sprite with the picture and size it had.
    EXPECT_FALSE(container->setPicture("none.png"));
    EXPECT_EQ(container->picture(), "Quarters.PNG");
    EXPECT_EQ(container->contentSize(), Size(40, 40));
}

TEST_F(SpriteTest, PixelsAreDecodedOnlyForAWindowWhichSurvivesTheirDamage) {
    centred(Sprite::create(addQuarters("rotten.png")));
    // The sprite was made from a whole file that is damaged only now. Time passing without a
    // window must not notice; the first drawing does, and reports it.
    pack.write("rotten.png", rotten(pack.read("rotten.png")));
    play(1);
    EXPECT_THAT(missing, ElementsAre());

    expectPixels({{{100, 100}, Color::Black}});
    EXPECT_THAT(missing, ElementsAre(pack / "rotten.png"));
}

TEST_F(SpriteTest, IsCutStretchedFlippedAndRepeated) {
    Sprite* sprite = centred(Sprite::create(addQuarters()));
    expectPixels({{{90, 110}, Color::Red}, {{110, 90}, Color::Yellow}, {{79, 110}, Color::Black}});

    // The sprite now covers 20 to 180 both ways. Flipped, it has green at the top left and blue at
    // the bottom right.
    sprite->setContentSize({160, 160});
    sprite->setFlippedX(true);
    expectPixels({{{30, 170}, Color::Green}, {{170, 30}, Color::Blue}});

    sprite->setFlippedX(false);
    // The rectangle is measured from the picture's top left, so this is the right half, green over
    // yellow. The sprite takes on its size and covers only x from 90 to 110, which leaves {85, 90}
    // black.
    sprite->setTextureRect({20, 0, 20, 40});
    expectPixels(
        {{{100, 110}, Color::Green}, {{100, 90}, Color::Yellow}, {{85, 90}, Color::Black}});

    sprite->setRepeating(true);
    // 100 wide from a picture of 40, so the sprite begins at x = 50 and repeats. Pixel 100 is
    // column 50, which is column 10 again and red; pixel 120 is column 30, green; pixel 145 is
    // column 95, which is 15, red.
    sprite->setTextureRect({0, 0, 100, 20});
    expectPixels({{{100, 100}, Color::Red}, {{120, 100}, Color::Green}, {{145, 100}, Color::Red}});
}

TEST_F(SpriteTest, BlendsInEveryMode) {
    fill(scene, {0, 0, 200});
    Sprite* sprite = centred(Sprite::create(
        addPicture("glass.png", 20, 20, [](int, int) { return Color::Red.withAlpha(128); })));
    // Half-transparent red over a blue of 200. Normal keeps half of each, Opaque drops the ground,
    // Additive keeps all of it, and Silhouette only darkens it to 100 without adding red.
    const std::pair<Blend, Color> cases[] = {{Blend::Normal, {128, 0, 100}},
                                             {Blend::Opaque, {128, 0, 0}},
                                             {Blend::Additive, {128, 0, 200}},
                                             {Blend::Silhouette, {0, 0, 100}}};
    for (const auto& [blend, expected] : cases) {
        sprite->setBlend(blend);
        expectPixels({{{100, 100}, expected}});
    }
    sprite->setBlend(Blend::Normal);
    sprite->setOpacity(128);
    // Half the opacity on a picture already half transparent leaves a quarter of red, 64, over
    // three quarters of the blue, 150.
    expectPixels({{{100, 100}, {64, 0, 150}}});
}

TEST_F(SpriteTest, UsesItsShaderOrElseIsDrawnWithoutIt) {
    addFile("swap.vsh", R"(attribute vec4 aPosition; attribute vec2 aTexCoord; varying vec2 at;
                           void main() { gl_Position = aPosition; at = aTexCoord; })");
    addFile("swap.fsh", R"(precision mediump float; uniform sampler2D uPicture; varying vec2 at;
                           void main() { gl_FragColor = texture2D(uPicture, at).bgra; })");
    addFile("broken.fsh", "nonsense");
    Sprite* sprite = centred(Sprite::create(addQuarters()));
    // Grey is switched on from the start to show which one wins: a working shader is used in its
    // place, turning red to blue, while a broken one falls back to the grey, where pure red
    // becomes 54.
    sprite->setGrey(true);

    sprite->setShader(Shader::load("swap.vsh", "swap.fsh"));
    expectPixels({{{90, 110}, Color::Blue}});
    sprite->setShader(Shader::load("swap.vsh", "broken.fsh"));
    expectPixels({{{90, 110}, {54, 54, 54}}});
    EXPECT_THAT(missing, ElementsAre("broken.fsh"));
}

TEST_F(SpriteTest, NineSliceKeepsItsCornersAlsoFromPartOfAPicture) {
    const auto frame = [](int x, int y) {
        // Counts the borders a pixel lies in: none is the white centre, one a green edge, two a
        // red corner. The top border is 6 high and the bottom one 10, so mixing them up shows.
        const int edges = (x < 10 || x >= 20) + (y < 6 || y >= 20);
        return std::array{Color::White, Color::Green, Color::Red}[edges];
    };
    const auto whole = addPicture("frame.png", 30, 30, frame);
    // The same frame inside a blue margin of 5. Any blue on the screen would mean that the slice
    // reached outside its part of the picture.
    const auto framed = addPicture("framed.png", 40, 40, [&](int x, int y) {
        const bool isOutside = x < 5 || x >= 35 || y < 5 || y >= 35;
        return isOutside ? Color::Blue : frame(x - 5, y - 5);
    });
    const NineSliceOptions options{.size = {200, 200}, .centre = {10, 6, 10, 14}};
    for (const auto& slice :
         {NineSlice::create(whole, options),
          NineSlice::create(framed, {options.size, options.centre, {5, 5, 30, 30}})}) {
        // The slice of the round before fills the window too and must not be left beneath the new
        // one.
        scene->removeAllChildren();
        centred(slice);
        // {8, 8} is in a corner only because the bottom border keeps its 10, and {100, 195} is on
        // the top edge only because that one keeps its 6.
        expectPixels({{{0, 0}, Color::Red},
                      {{8, 8}, Color::Red},
                      {{191, 195}, Color::Red},
                      {{8, 30}, Color::Green},
                      {{100, 195}, Color::Green},
                      {{25, 180}, Color::White}});
    }
}

TEST_F(SpriteTest, ButtonShowsAPictureForEachStateOrGrowsAndGreysItsOwn) {
    const auto plain = [this](const std::string& name, Color color) {
        return addPicture(name, 40, 40, [=](int, int) { return color; });
    };
    const std::string normal = plain("normal.png", Color::Red);
    auto* button = scene->add(ui::Button::create(normal, plain("pressed.png", Color::Green),
                                                 plain("disabled.png", Color::Blue)),
                              {.at = {50, 100}});
    auto* own = scene->add(ui::Button::create(normal), {.at = {150, 100}});
    const auto pressBoth = [](TouchPhase phase) {
        // Finger 0 presses the button at x = 50 and finger 1 the one at x = 150, both at once.
        for (const int finger : {0, 1}) input().touch(phase, finger, {finger ? 150.f : 50.f, 100});
    };
    pressBoth(TouchPhase::Began);
    play(0.1f);
    EXPECT_TRUE(button->isHighlighted() && own->isHighlighted());
    // A button of 40 around y = 100 ends at 120. Red at 121 shows that the button with a single
    // picture has grown, and black there after the release that it has shrunk back.
    expectPixels({{{50, 100}, Color::Green}, {{150, 100}, Color::Red}, {{150, 121}, Color::Red}});
    pressBoth(TouchPhase::Ended);
    play(0.1f);
    expectPixels({{{50, 100}, Color::Red}, {{150, 121}, Color::Black}});

    button->setEnabled(false);
    // With no picture for the disabled state, its own red is greyed to 54.
    own->setBright(false);
    expectPixels({{{50, 100}, Color::Blue}, {{150, 100}, {54, 54, 54}}});

    const auto titled = ui::Button::createWithTitle("OK");
    EXPECT_EQ(titled->contentSize(), titled->titleLabel().contentSize());
    EXPECT_GT(titled->width(), 0);
}

TEST_F(SpriteTest, ImageViewStretchesItsPictureAndIsNullWithoutOne) {
    EXPECT_FALSE(ui::ImageView::create("none.png"));
    auto* view = scene->add(ui::ImageView::create(addQuarters()), {.at = {100, 100}});
    EXPECT_EQ(view->contentSize(), Size(40, 40));
    view->setContentSize({200, 200});
    expectPixels({{{50, 150}, Color::Red}, {{150, 50}, Color::Yellow}});
    EXPECT_FALSE(view->setPicture("none.png"));
    EXPECT_EQ(view->picture(), "quarters.png");
}

TEST_F(SpriteTest, SheetFramesMayBeTrimmedOrTurned) {
    // The sheet as a whole is accepted although one of its frames is not.
    ASSERT_TRUE(frameCache().addSheet(addSheet()));
    EXPECT_FALSE(frameCache().find("absurd"));
    EXPECT_FALSE(frameCache().addSheet(addFile("cut.plist", "<plist><dict>")));

    Sprite* sprite = centred(Sprite::createFromFrame("trimmed"));
    // The size is that of the untrimmed picture. The 40 by 20 that remain sit 10 right of and 20
    // above its centre, so they cover x from 90 to 130 and y from 110 to 130, and {100, 100} is
    // empty.
    EXPECT_EQ(sprite->contentSize(), Size(100, 100));
    expectPixels({{{95, 120}, Color::Red}, {{125, 120}, Color::Green}, {{100, 100}, Color::Black}});

    // A turned frame lies on its side in the sheet: 40 by 20 is stored as 20 wide and 40 high, red
    // over blue. Turned back, red is on the left.
    sprite->setFrame("turned");
    expectPixels({{{90, 100}, Color::Red}, {{110, 100}, Color::Blue}});
}

TEST_F(SpriteTest, OnlyWhatIsUnusedIsReleased) {
    // Frames go first, so that a picture only they were using can be released in the same go.
    const auto releaseUnused = [] {
        frameCache().removeUnused();
        textureCache().removeUnused();
    };
    frameCache().addSheet(addSheet());
    Ref<Sprite> user = Sprite::createFromFrame("turned");
    releaseUnused();
    // No sprite shows "trimmed", but it belongs to the sheet of "turned", which is in use, and so
    // it stays.
    EXPECT_TRUE(frameCache().find("trimmed"));

    user = nullptr;
    releaseUnused();
    EXPECT_FALSE(textureCache().contains("sheet.png"));
    EXPECT_FALSE(frameCache().find("trimmed"));
    frameCache().addSheet("sheet.plist");
    EXPECT_TRUE(frameCache().find("trimmed"));
}

TEST_F(SpriteTest, AnimationShowsEachFrameForItsTime) {
    for (const char* name : {"still.png", "1.png", "2.png"}) addQuarters(name);
    Sprite* sprite = centred(Sprite::create("still.png"));
    // 3.png does not exist. It is reported and left out, so the animation has two frames and ends
    // after 0.2 s.
    sprite->run(animate(framesFromFiles("{}.png", 1, 3), 0.1f, AfterAnimation::RestorePicture));
    // Half a frame ahead, so that the checks fall at 0.05, 0.15 and 0.25 s, in the middle of a
    // frame and not on its edge.
    play(0.05f);
    for (const char* expected : {"1.png", "2.png", "still.png"}) {
        EXPECT_EQ(sprite->picture(), expected);
        play(0.1f);
    }
    EXPECT_THAT(missing, ElementsAre("3.png"));
}

TEST_F(SpriteTest, EveryBackgroundLoadCompletesOnceWithOrWithoutAWindow) {
    const auto tell = [this](const Ref<Texture>& texture) {
        diary.push_back(texture ? "ok" : "null");
    };
    for (const std::string name : {"without.png", "with.png"}) {
        addQuarters(name);
        if (name == "with.png") window();
        // The same picture is asked for twice in a row, and both requests must get their own
        // answer.
        for (const std::string& path : Diary{name, name, "none.png"}) {
            textureCache().loadInBackground(path, tell);
        }
        // Clearing the cache must not lose the loads still on their way. No answer has come yet
        // either: they arrive in stage().step(), not from within the request.
        textureCache().removeUnused();
        EXPECT_THAT(diary, ElementsAre());
        ASSERT_TRUE(eventually([&] { return stage().step(), diary.size() >= 3; }));
        // Time for a surplus answer to turn up, which would make more than three.
        play(0.1f);
        EXPECT_THAT(read(), testing::UnorderedElementsAre("ok", "ok", "null"));

        // Once the picture is loaded, the answer comes at once, without another step.
        textureCache().loadInBackground(name, tell);
        EXPECT_THAT(read(), ElementsAre("ok"));
    }
}

TEST_F(SpriteTest, AReducedPictureRegainsItsDetailWhenEnlargedAndAveragesWhenTiny) {
    stage().setDesignHeight(2 * kSide);
    scene->setContentSize(winSize());
    const auto stripes = addPicture("stripes.png", 400, 400,
                                    [](int x, int) { return x % 2 ? Color::White : Color::Black; });
    Sprite* sprite = scene->add(Sprite::create(stripes), {.anchor = Anchor::BottomLeft});
    const Color grey{128, 128, 128};
    // At half size two stripes fall on one pixel, and black and white average to 128. At scale 2
    // each stripe has a pixel of its own, even columns black and odd ones white.
    expectPixels({{{10, 10}, grey}});
    sprite->setScale(2);
    expectPixels({{{10, 10}, Color::Black}, {{11, 10}, Color::White}});
    // Five stripes now fall on a pixel. Picking one of them would give pure black or white instead
    // of grey.
    sprite->setScale(0.4f);
    expectPixels({{{10, 10}, grey}, {{11, 10}, grey}});
}

TEST_F(SpriteTest, PicturesMadeAheadInTheBackgroundAreDrawnAtHalfTheirSize) {
    stage().setDesignHeight(2 * kSide);
    scene->setContentSize(winSize());
    // An odd size, so that halving the picture does not come out even.
    const auto png = addQuarters("quarters.png", 2 * kSide + 1);
    // The JPEG is made by ffmpeg, which has to be installed for this test to pass.
    const auto command = "ffmpeg -v error -i " + pack / png + " -q:v 1 " + pack / "quarters.jpg";
    ASSERT_EQ(std::system(command.c_str()), 0);
    files::overlay(pack.path);
    window();
    for (const char* name : {"quarters.png", "quarters.jpg"}) {
        const Ref<Sprite> sprite = Sprite::create(name);
        // The sprite is not in the scene yet, so its pixels are made ready before anything draws
        // it.
        drawUntilAllIsDecoded();
        scene->removeAllChildren();
        scene->add(sprite, {.anchor = Anchor::BottomLeft});
        expectPixels(
            {{{90, 110}, Color::Red}, {{110, 110}, Color::Green}, {{90, 90}, Color::Blue}});
    }
}

TEST_F(SpriteTest, ReadsJpegAndEveryKindOfPng) {
    const std::pair<std::string, std::string> kinds[] = {
        {"photo.jpg", "-pix_fmt yuvj420p"}, {"plain.png", "-pix_fmt rgb24"},
        {"grey.png", "-pix_fmt ya8"},       {"deep.png", "-pix_fmt rgba64be"},
        {"indexed.png", "-pix_fmt pal8"},   {"bits.png", "-pix_fmt monob"},
        {"interlaced.png", "-flags +ildct"}};
    // One run of ffmpeg writes all the files: the options before each name apply to that output.
    std::string command = "ffmpeg -v error -f lavfi -i color=white:64x48";
    for (const auto& [name, options] : kinds)
        command += " -frames:v 1 " + options + ' ' + pack / name;
    ASSERT_EQ(std::system(command.c_str()), 0);
    files::overlay(pack.path);

    Sprite* sprite = centred(create<Sprite>());
    for (const auto& [name, options] : kinds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sprite->setPicture(name));
        EXPECT_EQ(sprite->contentSize(), Size(64, 48));
        // The sprite covers x from 68 to 132 and y from 76 to 124. This pixel is close to its
        // lower-right corner, so it also shows that the last rows were decoded.
        expectPixels({{{130, 78}, Color::White}});
    }
}
