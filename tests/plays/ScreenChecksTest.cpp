// The checks of the whole-play test see the faults that they are for, in small scenes of their own,
// and their ledger fails for what it does not excuse and for what excuses nothing.
#include <gtest/gtest-spi.h>

#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "plays/Ledger.h"
#include "plays/Legibility.h"
#include "plays/Painting.h"
#include "plays/Rests.h"
#include "plays/Room.h"
#include "rig/Search.h"
#include "toolkit/CoinTab.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/EmptyScreen.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"
#include "toolkit/PopupBase.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/ZaveDorovuBackButton.h"
#include "toolkit/touch/Listeners.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kPixelsPerUnit = 0.5f;  // the rig's window is 900 pixels high
constexpr Size kCard{300, 400};

std::vector<std::string> faultsIn(const std::vector<Finding>& findings) {
    std::vector<std::string> faults;
    for (const Finding& finding : findings) {
        faults.push_back(fmt::format("{} {}", finding.node, describe(finding.fault)));
    }
    return faults;
}

std::vector<std::string> failuresOf(const std::function<void()>& doing) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        doing();
    }
    std::vector<std::string> messages;
    for (int index = 0; index < results.size(); ++index) {
        messages.emplace_back(results.GetTestPartResult(index).message());
    }
    return messages;
}

Node* addCard(Node& screen, Vec2 at, std::string name) {
    // A layer is placed by its lower left corner.
    Node* card =
        screen.add(ColorLayer::create(Color::Blue, kCard), {.at = at, .name = std::move(name)});
    listenToTouchDown(*card, [] {});
    return card;
}

Node* addGreyText(Node& screen, Vec2 at, int grey, std::string name) {
    return screen.add(Label::create("Mango 10", {.size = 90, .color = {grey, grey, grey}}),
                      {.at = at, .name = std::move(name)});
}

using ScreenChecks = EmptyScreen;

// Names what the checks hold beyond texts and what takes touches, for one scene.
struct LookingAlsoFor {
    LookingAlsoFor(std::vector<std::string> piecesToSee, std::vector<PictureText> picturesThatRead,
                   std::vector<std::string> dimmings = {}) {
        lookAlsoFor(std::move(piecesToSee), std::move(picturesThatRead), std::move(dimmings));
    }
    ~LookingAlsoFor() { lookAlsoFor({}, {}); }
};

constexpr std::string_view kSeventy = "Tapping/tapping_image_number_70.png";

TEST(Contrast, IsTheRatioOfRelativeLuminances) {
    EXPECT_FLOAT_EQ(contrastRatio(Color::Black, Color::White), 21);
    EXPECT_FLOAT_EQ(contrastRatio(Color::White, Color::Black), 21);
    EXPECT_FLOAT_EQ(contrastRatio(Color::Gray, Color::Gray), 1);
    EXPECT_NEAR(contrastRatio({118, 118, 118}, Color::White), 4.54, 0.01);
}

// Grey 116 stands at 4.7:1 on white and 125 at 4.1:1; the soft edges of the letters, which are
// fainter, must not bring the first below 4.5. A white word on the white, or one washed out to
// nothing, changes no pixel of the frame and is as faint as can be.
TEST_F(ScreenChecks, ATextIsFaintByItsOwnPixelsAgainstThoseBehindIt) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    addGreyText(*screen, {600, 1200}, 116, "clear");
    addGreyText(*screen, {1800, 1200}, 125, "faint");
    // The same grey on a black card: what lies behind the text counts, not the screen's ground.
    screen->add(ColorLayer::create(Color::Black, {900, 300}), {.at = {1300, 300}});
    addGreyText(*screen, {1750, 450}, 125, "onBlack");
    // One that a card hides whole is not measured.
    addGreyText(*screen, {600, 500}, 250, "hidden");
    screen->add(ColorLayer::create(Color::Blue, {800, 300}), {.at = {200, 350}});
    addGreyText(*screen, {600, 1600}, 255, "unseen");
    addGreyText(*screen, {1800, 1600}, 0, "washedOut")->setOpacity(2);

    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintTexts(rig, kPixelsPerUnit)),
                ElementsAre("Label faint faint", "Label unseen faint", "Label washedOut faint"));
    EXPECT_THAT(meter.faintTexts(rig, kPixelsPerUnit), IsEmpty()) << "measured again";
    screen->child("faint")->setPosition({1800, 1250});
    EXPECT_THAT(faultsIn(meter.faintTexts(rig, kPixelsPerUnit)), ElementsAre("Label faint faint"));
}

// A helper over the end of a sentence hides its letters; a see-through glow over a word does not,
// nor does a card that passes over one, nor a copy of a word drawn over it. A key's letter that
// reaches above the key spills out of it, as a word on the see-through margin of a picture does,
// and a card's own sticker hides the word under it.
TEST_F(ScreenChecks, ATextIsHiddenByWhatLiesOverItsLettersAndSpillsOutOfItsKey) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    addGreyText(*screen, {300, 1300}, 0, "sentence");
    screen->add(ColorLayer::create(Color::Green, {150, 200}), {.at = {420, 1250}});
    addGreyText(*screen, {300, 800}, 0, "glowing");
    screen->add(ColorLayer::create({255, 255, 0, 90}, {500, 200}), {.at = {250, 750}});
    addGreyText(*screen, {300, 300}, 0, "passedOver");
    Node* passing = screen->add(ColorLayer::create(Color::Green, {150, 200}), {.at = {420, 250}});
    passing->run(moveBy(10, {1000, 0}));
    // On a grey at 4.5:1 against both white and black, a white word and its black copy.
    screen->add(ColorLayer::create({118, 118, 118}, {800, 300}), {.at = {1100, 1150}});
    addGreyText(*screen, {1500, 1300}, 255, "copied");
    addGreyText(*screen, {1510, 1300}, 0, "copy");
    Node* key = addCard(*screen, {1500, 400}, "key");
    key->setContentSize({300, 60});
    key->setColor({250, 230, 120});
    key->add(Label::create("kl", {.size = 120, .color = Color::Black}),
             {.at = {150, 30}, .anchor = Anchor::Middle, .name = "letters"});
    // A card's own sticker over the end of its word hides it as well as another node would.
    Node* card = addCard(*screen, {1000, 700}, "card");
    card->setContentSize({500, 200});
    card->setColor(Color::White);
    addGreyText(*card, {250, 100}, 0, "stickered");
    card->add(ColorLayer::create(Color::Green, {60, 200}), {.at = {340, 0}});

    // A word wider than its tag, within the tag's picture: on the picture's see-through margin.
    Node* tag = addCard(*screen, {2000, 1100}, "tag");
    tag->setContentSize({500, 200});
    tag->setColor(Color::White);
    tag->setOpacity(1);
    tag->add(ColorLayer::create(Color::Yellow, {200, 200}), {.at = {150, 0}});
    tag->add(Label::create("a long word", {.size = 60, .color = Color::Black}),
             {.at = {250, 100}, .anchor = Anchor::Middle, .name = "margin"});

    ContrastMeter meter;
    const std::vector<Finding> findings = meter.faintTexts(rig, kPixelsPerUnit);
    EXPECT_THAT(faultsIn(findings),
                ElementsAre("Label sentence hidden in part by what lies over it",
                            "Label letters spilling out of what holds it",
                            "Label stickered hidden in part by what lies over it",
                            "Label margin spilling out of what holds it"));
    ASSERT_EQ(findings.size(), 4u);
    EXPECT_THAT(findings[0].detail, HasSubstr("of its letters lie under ColorLayer"));
    EXPECT_THAT(findings[1].detail, HasSubstr("lie off the ColorLayer key 'kl'"));
}

// A word that a child taps, as in a book, is a button that draws nothing of its own until its light
// comes on: its letters spill out of no card, and once lit they stand within the light.
TEST_F(ScreenChecks, AWordOnAHolderThatDrawsNothingSpillsOutOfNoCard) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    const auto addWord = [&](Vec2 at, const char* picture, const std::string& name) {
        const auto word =
            ui::Button::createWithTitle("pollen", {.size = 80, .color = Color::Black});
        word->setContentSize(word->contentSize());
        ASSERT_TRUE(word->setNormalPicture(picture));
        word->titleLabel().setName(name);
        screen->add(word, {.at = at});
    };
    addWord({800, 900}, "Common/transparent.png", "unlit");
    addWord({1800, 900}, "Common/lightblue.png", "lit");
    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintTexts(rig, kPixelsPerUnit)), IsEmpty());
}

// A title laid on its own shadow is read as a child sees it: its letters against what lies behind
// them, the shadow with the rest. The shadow is no text of its own, but a pale title stays faint.
TEST_F(ScreenChecks, AShadowedTitleIsReadByItsLettersAgainstTheShadowAndTheGround) {
    screen->add(ColorLayer::create({85, 102, 184}, {1280, 1800}));
    screen->add(ColorLayer::create(Color::White, {1280, 1800}), {.at = {1280, 0}});
    const auto addTitle = [&](Vec2 at, Color letters, Color shadow, const std::string& name) {
        screen->add(Label::create("Goat's Hat", {.size = 100, .color = shadow}),
                    {.at = at + Vec2{5, -5}, .name = name + "Shadow"});
        screen->add(Label::create("Goat's Hat", {.size = 100, .color = letters}),
                    {.at = at, .name = name});
    };
    addTitle({640, 900}, {255, 248, 227}, {84, 37, 11}, "clear");
    addTitle({1920, 900}, {215, 215, 215}, {180, 180, 180}, "pale");
    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintTexts(rig, kPixelsPerUnit)), ElementsAre("Label pale faint"));
}

// A ring that marks a card: one in a pale grey on white, drawn by a child of a node that draws
// nothing itself, as a glow or a guide is, and one in a dark grey.
TEST_F(ScreenChecks, AMarkIsFaintAgainstWhatLiesBehindIt) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    Node* holder = screen->add(create<Node>());
    Node* faint = holder->add(create<Node>(), {.at = {600, 900}, .size = kCard, .name = "faint"});
    faint->add(ColorLayer::create({225, 225, 225}, kCard));
    screen->add(ColorLayer::create({90, 90, 90}, kCard), {.at = {1800, 900}, .name = "clear"});
    // A ring of the ground's own colour changes no pixel: it is on screen, and never measured.
    screen->add(ColorLayer::create(Color::White, kCard), {.at = {1200, 100}, .name = "unseen"});
    const std::string_view marks[] = {"Node faint", "ColorLayer clear", "ColorLayer unseen"};

    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintMarks(rig, kPixelsPerUnit, marks, MarkWeight::AsAShape)),
                ElementsAre("Node faint faint"));
    EXPECT_TRUE(meter.hasMeasured("ColorLayer clear"));
    EXPECT_FALSE(meter.hasMeasured("ColorLayer unseen"));
    holder->setOpacity(100);  // fading in with what holds it: not yet measured
    holder->setCascadeOpacity(true);
    screen->child("clear")->setPosition({1800, 300});
    faint->setPosition({600, 300});
    EXPECT_THAT(meter.faintMarks(rig, kPixelsPerUnit, marks, MarkWeight::ByItsCore), IsEmpty());
}

// A shape to tell apart that draws nothing itself but its pictures, as a wooden piece does, is
// weighed whole: a pale one on white is faint, a dark one is not. While a miss washes the screen
// red, no shape is weighed.
TEST_F(ScreenChecks, AShapeOfPicturesIsFaintAgainstWhatLiesBehindIt) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    Node* pale = screen->add(create<Node>(), {.at = {600, 900}, .size = kCard, .name = "pale"});
    pale->add(ColorLayer::create({225, 225, 225}, kCard));
    Node* dark = screen->add(create<Node>(), {.at = {1800, 900}, .size = kCard, .name = "dark"});
    dark->add(ColorLayer::create({90, 90, 90}, kCard));
    const std::string_view shapes[] = {"Node pale", "Node dark"};

    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintShapes(rig, kPixelsPerUnit, shapes)),
                ElementsAre("Node pale faint"));
    EXPECT_TRUE(meter.hasMeasured("Node dark"));
    meter.forget();
    FireworksEffect::miss();
    EXPECT_THAT(meter.faintShapes(rig, kPixelsPerUnit, shapes), IsEmpty());
}

// A card that is chosen turns from cream to a darker amber, and one that is current only a shade;
// one whose mark changes nothing at all is told as never measured.
TEST_F(ScreenChecks, AMarkedLookIsFaintAgainstTheSameNodeUnmarked) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    constexpr Color kCream{255, 248, 231};
    Node* current = screen->add(ColorLayer::create({246, 232, 200}, kCard), {.at = {600, 900}});
    Node* chosen = screen->add(ColorLayer::create({160, 100, 20}, kCard), {.at = {1800, 900}});
    const auto look = [&](Node* card, std::string mark) {
        const Color marked = card->color();
        return MarkedLook{.node = card,
                          .mark = std::move(mark),
                          .unmarked = "a card to come",
                          .unmark = [card, kCream] { card->setColor(kCream); },
                          .remark = [card, marked] { card->setColor(marked); }};
    };

    Node* gone = screen->add(ColorLayer::create({160, 100, 20}, kCard), {.at = {1800, -900}});
    Node* unchanged = screen->add(ColorLayer::create(kCream, kCard), {.at = {1200, 100}});

    ContrastMeter meter;
    const std::vector<Finding> findings =
        meter.faintLooks(rig, kPixelsPerUnit,
                         {look(current, "the current card"), look(chosen, "the chosen card"),
                          look(gone, "the card gone"), look(unchanged, "the unchanged card")});
    ASSERT_THAT(faultsIn(findings), ElementsAre("ColorLayer faint"));
    EXPECT_THAT(findings[0].detail, HasSubstr("the current card stands 1.1:1 against a card"));
    EXPECT_EQ(current->color(), Color(246, 232, 200)) << "left unmarked";
    EXPECT_TRUE(meter.hasMeasured("the chosen card"));
    EXPECT_FALSE(meter.hasMeasured("the card gone")) << "outside the window";
    EXPECT_THAT(meter.looksNeverMeasured(), ElementsAre("the unchanged card"));
}

TEST_F(ScreenChecks, ATextIsSmallBesideTheLeastHeightAtItsDrawnScale) {
    screen->add(Label::create("small", {.size = 60}), {.at = {600, 900}, .name = "small"});
    screen->add(Label::create("big", {.size = 60}), {.at = {1800, 900}, .scale = 2, .name = "big"});
    EXPECT_FLOAT_EQ(drawnHeight(*screen->child("big"), kPixelsPerUnit), 60);
    EXPECT_FLOAT_EQ(smallestTextHeight(kPixelsPerUnit), 30);
    EXPECT_THAT(faultsIn(smallTexts(45, kPixelsPerUnit)), ElementsAre("Label small small"));
}

// The least height of a text is the least size of a game's text at the scale at which the window
// shows the game, 80 of its units: at 4:3 the game is drawn narrower, and its letters lower.
TEST(LeastTextHeight, IsTheLeastSizeOfAGamesTextAtTheGamesScale) {
    const std::pair<WindowShape, float> leastAt[] = {
        {{1280, 900}, 40}, {{1024, 768}, 32}, {{1920, 1080}, 48}};
    for (const auto& [shape, least] : leastAt) {
        Rig rig({.width = shape.width, .height = shape.height});
        rig.waitForTitle();
        EXPECT_FLOAT_EQ(leastTextHeight(float(shape.height) / winSize().height), least)
            << shapeName(shape);
    }
}

// A long word that shrinks to fit a small box is drawn smaller than its style asks, and is small.
TEST_F(ScreenChecks, AShrunkTextIsSmallAtTheSizeItIsDrawn) {
    const auto addWord = [&](std::string word, Vec2 at, std::string name) {
        return screen->add(
            Label::create(std::move(word), {.size = 120, .box = {400, 150}, .shrinkToFit = true}),
            {.at = at, .name = std::move(name)});
    };
    addWord("melon", {600, 900}, "fits");
    Node* shrunk = addWord("watermelon", {1800, 900}, "shrunk");
    EXPECT_LT(drawnHeight(*shrunk, kPixelsPerUnit), 50);
    EXPECT_THAT(faultsIn(smallTexts(55, kPixelsPerUnit)), ElementsAre("Label shrunk small"));
}

TEST_F(ScreenChecks, WhatIsCutByAnEdgeOrLiesUnderTheBackArrowIsOutOfReach) {
    addBackButton(*screen);
    // The menus' coin tab hangs from the top right corner, its coin standing out at its left.
    const CoinTab* coins = screen->add(create<CoinTab>(), {.at = winSize().at(Anchor::TopRight)});
    screen->add(Label::create("coined", {.size = 60}),
                {.at = coins->shownBox().middle(), .name = "underTheCoins"});
    ProgressIndicator* dots = addProgressIndicator(*screen);
    dots->setMax(5);
    screen->add(Label::create("dotted", {.size = 60}),
                {.at = dots->position(), .name = "underTheDots"});
    addCard(*screen, {1280, 900}, "within");
    addCard(*screen, {1280, -200}, "cut");
    addCard(*screen, {1280, -600}, "gone");
    screen->add(Label::create("under", {.size = 60}), {.at = {125, 1675}, .name = "under"});
    // A label of fixed dimensions is where its letters are drawn: credits that hang from the top
    // of a box that reaches below the window, and lines that overflow a low box beyond the edge.
    screen->add(Label::create("Credits", {.size = 60, .box = {600, 1500}, .align = Align::Center}),
                {.at = {1280, 1000}, .anchor = Anchor::MiddleTop, .name = "hanging"});
    screen->add(Label::create("one two three four", {.size = 60, .box = {300, 80}}),
                {.at = {1900, 60}, .name = "overflowing"});
    EXPECT_THAT(
        faultsIn(outOfReach()),
        ElementsAre("Label underTheCoins under the coin tab", "Label underTheDots under the dots",
                    "ColorLayer cut cut by the window's edge",
                    "ColorLayer gone wholly outside the window", "Label under under the back arrow",
                    "Label overflowing cut by the window's edge"));
}

// A node lies where it draws, not only where its box is: a field whose word runs past its end,
// drawn by a part of it that is no text of its own, is cut by the window's edge, and a key whose
// own shape reaches beyond its box lies under the back arrow. A number whose box crosses the edge
// while its digits stand within the window is whole.
TEST_F(ScreenChecks, WhatANodeDrawsBeyondItsBoxIsWhereItLies) {
    addBackButton(*screen);
    Node* field =
        screen->add(create<Node>(), {.at = {1800, 700}, .size = {500, 300}, .name = "field"});
    listenToTouchDown(*field, [] {});
    auto* word = field->add(create<DrawNode>(), {.name = "word"});
    word->drawSolidRect({0, 0, 900, 200}, Color::Black);  // to x = 2700, past the edge at 2560
    auto* key =
        screen->add(create<DrawNode>(), {.at = {400, 1300}, .size = {200, 200}, .name = "key"});
    listenToTouchDown(*key, [] {});
    key->drawSolidRect({-300, 0, 500, 450}, Color::Blue);  // up to the arrow's corner
    // The picture's digits fill rows 68 to 273 of its 325 from the top.
    const LookingAlsoFor looking({"Sprite number"}, {});
    screen->add(Sprite::create(kSeventy),
                {.at = {1280, 1800 + 40}, .anchor = Anchor::MiddleTop, .name = "number"});
    EXPECT_THAT(faultsIn(outOfReach()), ElementsAre("Node field cut by the window's edge",
                                                    "DrawNode key under the back arrow"));
    word->clear();
    key->clear();
    EXPECT_THAT(faultsIn(outOfReach()), IsEmpty());
}

// In a window of 900 pixels, a unit is half a pixel: a card 20 units from the lower side stands 10
// pixels from it, one 40 units from the right side 20, and a word hung 10 units below the upper
// side has its letters near it. One cut by the edge is the edges' to find.
TEST_F(ScreenChecks, WhatStandsNearerToTheWindowsSideThan16PixelsIsNearTheSide) {
    addCard(*screen, {600, 20}, "low");
    addCard(*screen, {2560 - 40 - kCard.width, 900}, "clear");
    // A piece that the lower edge cuts, as a ball that falls out, is the edges' to find, and so
    // is the letter on it, though that lies in the window.
    addCard(*screen, {1280, -200}, "cut")
        ->add(Label::create("b", {.size = 90}),
              {.at = {150, 210}, .anchor = Anchor::MiddleBottom, .name = "letter"});
    screen->add(Label::create("edge", {.size = 90}),
                {.at = {1280, 1800 - 10}, .anchor = Anchor::MiddleTop, .name = "top"});
    const std::vector<Finding> findings = nearTheSides(kPixelsPerUnit);
    EXPECT_THAT(faultsIn(findings), ElementsAre("ColorLayer low near the window's side",
                                                "Label top near the window's side"));
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_THAT(findings[0].detail, HasSubstr("10 pixels from the lower side"));
}

// The frame's own parts are held to the margin too, by their pictures' pixels that show. In a
// window of 900 pixels, an arrow, dots and a coin tab drawn 10 units from the sides stand 5 pixels
// from them; where the frame and the menus put them, they stand clear.
TEST_F(ScreenChecks, TheFramesOwnPartsStandClearOfTheWindowsSides) {
    ZaveDorovuBackButton* back = addBackButton(*screen);
    ProgressIndicator* dots = addProgressIndicator(*screen);
    dots->setMax(5);
    // The menus hang the coin tab 50 units inside the top right corner.
    CoinTab* coins =
        screen->add(create<CoinTab>(), {.at = winSize().at(Anchor::TopRight) - Vec2{50, 50}});
    EXPECT_THAT(faultsIn(frameNearTheSides(kPixelsPerUnit)), IsEmpty());

    const Painting painting;
    const auto drawn = [&](Node& part) {
        std::optional<Rect> box;
        for (Node* node : visibleNodes(&part)) {
            if (const auto reach = painting.reachOf(*node, /*byPixels=*/true))
                box = box ? box->united(*reach) : *reach;
        }
        return box.value();
    };
    const Vec2 corner = winSize().at(Anchor::TopLeft);
    back->setPosition(back->position() + corner - drawn(*back).at(Anchor::TopLeft) + Vec2{10, -10});
    dots->setPosition(dots->position() + Vec2{0, winSize().height - 10 - drawn(*dots).maxY()});
    coins->setPosition(coins->position() + Vec2{winSize().width - 10 - drawn(*coins).maxX(), 0});
    const std::vector<Finding> findings = frameNearTheSides(kPixelsPerUnit);
    ASSERT_EQ(findings.size(), 3u) << testing::PrintToString(faultsIn(findings));
    EXPECT_THAT(findings[0].detail, HasSubstr("5 pixels from the"));
    EXPECT_THAT(findings[1].detail, HasSubstr("5 pixels from the upper side"));
    EXPECT_THAT(findings[2].detail, HasSubstr("5 pixels from the right side"));
}

// What 44 pixels are at 1024 x 768, 103 units, is 52 pixels of a window 900 high. A key 80 units
// wide is small to touch; two keys that touch, or stand 2 units apart, are crowded, and keys
// 20 units apart are not. A card laid mostly over another is the pieces' rule, not this one.
TEST_F(ScreenChecks, WhatIsTouchedIsAsLargeAsAFingerAndStandsApartFromItsNeighbours) {
    EXPECT_FLOAT_EQ(leastTouchSize(), 44 * 1800.0f / 768);
    const auto addKey = [&](Vec2 at, Size size, std::string name) {
        Node* key = addCard(*screen, at, std::move(name));
        key->setContentSize(size);
        return key;
    };
    addKey({200, 1400}, {80, 200}, "narrow");
    addKey({600, 1400}, {200, 200}, "one");
    addKey({800, 1400}, {200, 200}, "touching");
    addKey({1200, 1400}, {200, 200}, "two");
    addKey({1402, 1400}, {200, 200}, "near");
    addKey({1800, 1400}, {200, 200}, "three");
    addKey({2020, 1400}, {200, 200}, "apart");
    addKey({600, 400}, {300, 300}, "under");
    addKey({650, 450}, {300, 300}, "over");
    EXPECT_THAT(faultsIn(smallToTouch(kPixelsPerUnit)),
                ElementsAre("ColorLayer narrow small to touch"));
    const std::vector<Finding> crowded = crowdedPieces(kPixelsPerUnit);
    EXPECT_THAT(faultsIn(crowded), ElementsAre("ColorLayer touching crowded by another piece",
                                               "ColorLayer near crowded by another piece"));
    ASSERT_EQ(crowded.size(), 2u);
    EXPECT_EQ(crowded[0].over, "ColorLayer one");
}

// On a screen that stands still, a sparkle that turns over a number covers it, and a plate that
// holds a running total covers the lamp of a string under it; a lamp that only its neighbour
// overlaps is not covered, nor is a number that a still picture lies beside. While a miss washes
// the screen red, nothing is weighed.
TEST_F(ScreenChecks, WhatLiesOverANumberOrALampToCountAtARestCoversIt) {
    const LookingAlsoFor looking({"Node string"}, {});
    screen->add(ColorLayer::create(Color::White, winSize()));
    addGreyText(*screen, {600, 1400}, 0, "sparkled");
    Node* sparkle = screen->add(ColorLayer::create(Color::Yellow, {120, 120}), {.at = {560, 1350}});
    sparkle->run(forever(rotateBy(1, 90)));
    addGreyText(*screen, {1800, 1400}, 0, "beside");
    screen->add(ColorLayer::create(Color::Yellow, {120, 120}), {.at = {2300, 1350}});
    Node* string = screen->add(create<Node>(), {.at = {1200, 300}, .name = "string"});
    for (int lamp = 0; lamp < 3; ++lamp) {
        string->add(ColorLayer::create(Color::Red, {150, 150}),
                    {.at = {0, float(lamp) * 120}, .name = fmt::format("lamp{}", lamp)});
    }
    string->add(ColorLayer::create(Color::Black, {150, 110}), {.at = {0, 20}, .name = "plate"});
    string->add(Label::create("12", {.size = 80, .color = Color::White}),
                {.at = {75, 75}, .name = "total"});
    const std::string_view lamps[] = {"ColorLayer lamp"};

    ContrastMeter meter;
    EXPECT_THAT(
        faultsIn(meter.coveredAtRest(rig, kPixelsPerUnit, lamps)),
        ElementsAre("Label sparkled covered at a rest", "ColorLayer lamp0 covered at a rest"));
    meter.forget();
    FireworksEffect::miss();
    EXPECT_THAT(meter.coveredAtRest(rig, kPixelsPerUnit, lamps), IsEmpty());
}

// A line drawn by a node of no size, as a child's line from a picture to its match, is weighed by
// the pixels that the painter's record says it touches: a pale one on white is faint. One that
// fades in with what holds it, as the next letter to trace does, is weighed once it stands whole.
TEST_F(ScreenChecks, ALineOfANodeOfNoSizeIsFaintAgainstWhatLiesBehindIt) {
    screen->add(ColorLayer::create(Color::White, winSize()));
    auto* pale = screen->add(create<DrawNode>(), {.name = "pale"});
    pale->drawSegment({300, 300}, {1200, 1200}, 12, {220, 220, 220});
    auto* dark = screen->add(create<DrawNode>(), {.name = "dark"});
    dark->drawSegment({1500, 300}, {2400, 1200}, 12, {60, 60, 60});
    Node* holder = screen->add(create<Node>(), {.opacity = 40});
    holder->setCascadeOpacity(true);
    auto* coming = holder->add(create<DrawNode>(), {.name = "coming"});
    coming->setCascadeOpacity(true);
    coming->drawSegment({300, 1500}, {2400, 1500}, 12, {60, 60, 60});
    const std::string_view lines[] = {"DrawNode pale", "DrawNode dark", "DrawNode coming"};
    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintShapes(rig, kPixelsPerUnit, lines, MarkWeight::ByItsCore)),
                ElementsAre("DrawNode pale faint"));
    EXPECT_TRUE(meter.hasMeasured("DrawNode dark"));
    EXPECT_FALSE(meter.hasMeasured("DrawNode coming"));
    holder->setOpacity(kOpaque);
    EXPECT_THAT(meter.faintShapes(rig, kPixelsPerUnit, lines, MarkWeight::ByItsCore), IsEmpty());
    EXPECT_TRUE(meter.hasMeasured("DrawNode coming"));
}

TEST_F(ScreenChecks, APieceIsOverAnotherWhenItCoversMoreThanARim) {
    addCard(*screen, {600, 900}, "low");
    addCard(*screen, {700, 900}, "high");  // two thirds of the one below
    addCard(*screen, {1600, 900}, "left");
    addCard(*screen, {1880, 900}, "right");  // a fifteenth
    // Raised above the pieces after it in the tree, as a piece that is carried is.
    addCard(*screen, {600, 200}, "raised")->setGlobalZOrder(1);
    addCard(*screen, {700, 200}, "beneath");
    // A panel that hides a card whole.
    addCard(*screen, {1600, 1350}, "hidden");
    Node* panel = screen->add(ColorLayer::create(Color::Red, {400, 460}),
                              {.at = {1550, 1320}, .name = "panel"});
    listenToTouchDown(*panel, [] {});
    const std::vector<Finding> findings = piecesOverOthers();
    EXPECT_THAT(faultsIn(findings), ElementsAre("ColorLayer high over another piece",
                                                "ColorLayer raised over another piece",
                                                "ColorLayer panel over another piece"));
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_FALSE(findings[0].hidesItWhole);
    EXPECT_EQ(findings[1].over, "ColorLayer beneath");
    EXPECT_TRUE(findings[2].hidesItWhole);
}

// A picture's see-through margin covers nothing: two numbers whose boxes overlap by a quarter, but
// whose drawn pixels lie apart, lie side by side, also with one of them turned upside down. Brought
// closer, so that their digits overlap, one lies over the other.
TEST_F(ScreenChecks, APieceIsWeighedByWhatItsPictureDraws) {
    const LookingAlsoFor looking({"Sprite number"}, {});
    Node* low = screen->add(Sprite::create(kSeventy), {.at = {800, 700}, .name = "number"});
    Node* high = screen->add(Sprite::create(kSeventy), {.at = {800, 950}, .name = "number"});
    ASSERT_EQ(low->contentSize(), Size(315, 325));
    EXPECT_GT(low->worldBox().overlapArea(high->worldBox()), 0.2f * 315 * 325);
    EXPECT_THAT(piecesOverOthers(), IsEmpty());
    // The picture's digits fill columns 8 to 309 and rows 68 to 273 from its top, of 315 by 325.
    const auto expectNear = [](const Rect& box, const Rect& expected) {
        EXPECT_NEAR(box.minX(), expected.minX(), 1);
        EXPECT_NEAR(box.maxX(), expected.maxX(), 1);
        EXPECT_NEAR(box.minY(), expected.minY(), 1);
        EXPECT_NEAR(box.maxY(), expected.maxY(), 1);
    };
    expectNear(Painting().drawnBoxOf(*low), {650.5f, 589.5f, 301, 205});
    static_cast<Sprite*>(low)->setFlippedY(true);
    low->setScale(0.5f);
    expectNear(Painting().drawnBoxOf(*low), {725.25f, 652.75f, 150.5f, 102.5f});
    EXPECT_THAT(piecesOverOthers(), IsEmpty());
    low->setScale(1);
    high->setY(850);
    EXPECT_THAT(faultsIn(piecesOverOthers()), ElementsAre("Sprite number over another piece"));
}

// While a game dims itself behind what it shows, what lies under its dimming is held as what lies
// under the closing popup's dimming: a text faint under it and cards piled under it are not found,
// a card cut by the edge still is. What is shown above it is held as usual, and without the
// dimming, or without its rule, all is.
TEST_F(ScreenChecks, WhatAGamesOwnDimmingLiesOverIsHeldAsUnderThePopup) {
    std::optional<LookingAlsoFor> looking(std::in_place, std::vector<std::string>{},
                                          std::vector<PictureText>{},
                                          std::vector<std::string>{"ColorLayer dim"});
    screen->add(ColorLayer::create(Color::White, winSize()));
    addGreyText(*screen, {600, 1400}, 0, "dimmed");
    addCard(*screen, {200, 500}, "low");
    addCard(*screen, {300, 500}, "high");
    addCard(*screen, {1280, -200}, "cut");
    Node* dim = screen->add(ColorLayer::create({0, 0, 0, 204}, winSize()), {.name = "dim"});
    addGreyText(*screen, {1800, 1400}, 60, "shown");
    addCard(*screen, {1500, 500}, "front");
    addCard(*screen, {1600, 500}, "overFront");
    const auto faults = [&] {
        std::vector<std::string> all = faultsIn(outOfReach());
        for (const std::string& fault : faultsIn(piecesOverOthers())) all.push_back(fault);
        for (const std::string& fault : faultsIn(ContrastMeter().faintTexts(rig, kPixelsPerUnit)))
            all.push_back(fault);
        return all;
    };
    const std::vector<std::string> everything{
        "ColorLayer cut cut by the window's edge", "ColorLayer high over another piece",
        "ColorLayer overFront over another piece", "Label dimmed faint", "Label shown faint"};

    EXPECT_THAT(faults(),
                ElementsAre("ColorLayer cut cut by the window's edge",
                            "ColorLayer overFront over another piece", "Label shown faint"));
    EXPECT_THAT(dimmingsNeverShown(), IsEmpty());
    dim->setVisible(false);
    EXPECT_THAT(faults(), ElementsAre("ColorLayer cut cut by the window's edge",
                                      "ColorLayer high over another piece",
                                      "ColorLayer overFront over another piece"));
    dim->setVisible(true);
    // Slid away but for a strip, as a closed drawer whose grip shows, it dims nothing.
    dim->setPosition({0, 0.8f * winSize().height});
    EXPECT_THAT(faults(), ElementsAre("ColorLayer cut cut by the window's edge",
                                      "ColorLayer high over another piece",
                                      "ColorLayer overFront over another piece"));
    dim->setPosition({});
    looking.reset();
    EXPECT_THAT(faults(), testing::ElementsAreArray(everything));
    looking.emplace(std::vector<std::string>{}, std::vector<PictureText>{},
                    std::vector<std::string>{"ColorLayer dim"});
    EXPECT_THAT(dimmingsNeverShown(), ElementsAre("ColorLayer dim")) << "until a look finds it";
}

// What a child must see or count takes no touch of its own, and is held as a piece that does: a
// word written on a card to see stays within the card, as one on a key does.
TEST_F(ScreenChecks, APieceToSeeIsHeldAsAPieceThatTakesTouches) {
    std::optional<LookingAlsoFor> looking(
        std::in_place,
        std::vector<std::string>{"ColorLayer fish", "ColorLayer plate", "ColorLayer shark"},
        std::vector<PictureText>{{"Nowhere/", 0.8f}});
    const auto addFish = [&](Vec2 at) {
        screen->add(ColorLayer::create(Color::Red, kCard), {.at = at, .name = "fish"});
    };
    addFish({600, 900});
    addFish({700, 900});  // over the first
    addFish({1800, -200});
    screen->add(ColorLayer::create(Color::Blue, kCard), {.at = {1800, 900}, .name = "water"});
    screen->add(ColorLayer::create(Color::Blue, kCard), {.at = {1880, 1700}, .name = "water"});
    Node* plate = screen->add(ColorLayer::create({250, 230, 120}, {300, 60}),
                              {.at = {200, 1500}, .name = "plate"});
    plate->add(Label::create("kl", {.size = 120, .color = Color::Black}),
               {.at = {150, 30}, .anchor = Anchor::Middle, .name = "letters"});
    EXPECT_THAT(faultsIn(outOfReach()), ElementsAre("ColorLayer fish cut by the window's edge"));
    EXPECT_THAT(faultsIn(piecesOverOthers()), ElementsAre("ColorLayer fish over another piece"));
    // A name that nothing on screen matches is told, as its rule would see nothing.
    EXPECT_THAT(neverSeen(), ElementsAre("ColorLayer shark", "Nowhere/..."));
    screen->add(ColorLayer::create(Color::White, winSize()), {.z = -1});
    ContrastMeter meter;
    EXPECT_THAT(faultsIn(meter.faintTexts(rig, kPixelsPerUnit)),
                ElementsAre("Label letters spilling out of what holds it"));
    looking.reset();
    EXPECT_THAT(outOfReach(), IsEmpty());
}

// A number drawn as a picture is a text, read by the share of its height that its letters take.
TEST_F(ScreenChecks, APictureThatReadsIsHeldAsAText) {
    constexpr std::string_view kNumbers = "Tapping/tapping_image_number_";
    const LookingAlsoFor looking({}, {{std::string(kNumbers), 0.5f}});
    screen->add(ColorLayer::create(Color::White, winSize()));
    Node* seventy = screen->add(Sprite::create(kSeventy), {.at = {1280, 900}, .name = "seventy"});
    ASSERT_NE(seventy, nullptr);
    EXPECT_EQ(textShownBy(*seventy), "70");
    EXPECT_FLOAT_EQ(drawnHeight(*seventy, kPixelsPerUnit),
                    0.5f * seventy->contentSize().height * kPixelsPerUnit);
    EXPECT_THAT(faultsIn(smallTexts(drawnHeight(*seventy, kPixelsPerUnit) + 2, kPixelsPerUnit)),
                ElementsAre("Sprite seventy small"));
    ContrastMeter contrast;
    EXPECT_THAT(contrast.faintTexts(rig, kPixelsPerUnit), IsEmpty());
    seventy->setOpacity(40);  // washed out on the white
    EXPECT_THAT(faultsIn(contrast.faintTexts(rig, kPixelsPerUnit)),
                ElementsAre("Sprite seventy faint"));
}

TEST_F(ScreenChecks, WhatTheGameDrawsAfterThePopupsDimmingIsAboveThePopup) {
    screen->add(ColorLayer::create(Color::Red, {200, 200}), {.name = "beneath"});
    create<CompletePopup>()->show(0, [] {});
    rig.wait(1);
    EXPECT_THAT(drawnAboveThePopup(), IsEmpty());
    screen->add(ColorLayer::create(Color::Red, {200, 200}), {.z = 1, .name = "above"});
    EXPECT_THAT(faultsIn(drawnAboveThePopup()),
                ElementsAre("ColorLayer above drawn above the closing popup's dimming"));
    // The coin tab is found whole, not by its coin and its count.
    screen->add(create<CoinTab>(), {.at = winSize().at(Anchor::TopRight), .z = 2});
    EXPECT_THAT(faultsIn(drawnAboveThePopup()),
                ElementsAre("ColorLayer above drawn above the closing popup's dimming",
                            "CoinTab drawn above the closing popup's dimming"));
    // A popup whose dimming is not drawn leaves all of the game undimmed.
    find<ColorLayer>(findClass("CompletePopup"))->setVisible(false);
    EXPECT_THAT(faultsIn(drawnAboveThePopup()), ElementsAre("CompletePopup without its dimming"));
}

// A game that ends a play with a popup of its own, as the course quiz shows its result, is held
// as with the closing popup: its dimming lies beside it, in front of the game.
TEST_F(ScreenChecks, WhatTheGameDrawsAfterItsOwnPopupsDimmingIsAboveThePopup) {
    screen->add(ColorLayer::create(Color::Red, {200, 200}), {.name = "beneath"});
    const Ref<PopupBase> result = create<PopupBase>(screen, Size{1200, 800});
    result->show(screen, /*animated=*/false);
    rig.wait(1);
    EXPECT_EQ(closingPopup(), result.get());
    EXPECT_THAT(drawnAboveThePopup(), IsEmpty());
    screen->add(ColorLayer::create(Color::Red, {200, 200}), {.z = 1, .name = "above"});
    EXPECT_THAT(faultsIn(drawnAboveThePopup()),
                ElementsAre("ColorLayer above drawn above the closing popup's dimming"));
}

// A chosen wrong answer's card comes down over the question and stands there a while, before it
// leaves and the play waits again: the rests of the play look at it as it stands.
TEST(Rests, LookAtWhatAPlayShowsOnItsWayToTheNextRest) {
    Rig rig;
    rig.waitForTitle();
    const LookingAlsoFor looking({"STTopCard wrong"}, {});
    rig.launch("WhatIsThis", 1);
    int looksAtTheWrongCard = 0;
    const Rests rests(rig, [&](const std::string&, bool, Standing) {
        const Node* card =
            findIf<Node>([](const Node& node) { return classAndName(node) == "STTopCard wrong"; });
        if (card && isWithin(*card, *stage().runningScene()) && card->isVisibleWithAncestors() &&
            liesInWindow(*card)) {
            ++looksAtTheWrongCard;
        }
    });
    rig.play(Manner::ErrFirst);
    EXPECT_GT(looksAtTheWrongCard, 0);
    EXPECT_EQ(rests.looksWithThePopup(), 1);
}

TEST(Ledger, FailsForWhatItDoesNotExcuseAndForWhatExcusesNothing) {
    const Exception exceptions[] = {{"Game", "Label word", kWhollyOutside | kCutByAnEdge | kSmall,
                                     "it waits to slide in, and is never small"},
                                    {"Game", "Sprite", kUnderTheDots, "nothing lies there"}};
    const KnownFailure known[] = {{"Game", kEveryLevel, kEveryShape, "Label", kFaint},
                                  {"Game", "2", "1280x900", "Label", kSmall},
                                  {"Other", kEveryLevel, kEveryShape, "Label", kFaint}};
    const auto finding = [](std::string node, Fault fault) {
        return Finding{node, node + " 'cat'", fault, ""};
    };
    Ledger ledger("Game", {1280, 900}, exceptions, known);
    EXPECT_FALSE(ledger.judge("1", "at the start", finding("Label word", kWhollyOutside)));
    EXPECT_FALSE(ledger.judge("3", "at the start", finding("Label", kFaint)));
    EXPECT_THAT(failuresOf([&] {
                    ledger.judge("1", "at the start", finding("Label word", kFaint));
                    ledger.judge("1", "after move 2", finding("Label word", kFaint));  // once
                    ledger.judge("1", "at the start", finding("Label", kSmall));
                }),
                ElementsAre(HasSubstr("Game level 1 at 1280x900, at the start: Label word 'cat' "
                                      "is faint"),
                            HasSubstr("Label 'cat' is small")));
    EXPECT_THAT(failuresOf([&] { ledger.expectEachUsed(); }),
                ElementsAre(HasSubstr("Label word spares nothing small now"),
                            HasSubstr("the exception for Sprite spares nothing"),
                            HasSubstr("Label is no longer small")));
}

// The places that one exception names are where a thing that passes by the edge is caught as the
// looks fall: sparing it at one of them uses them all, though not the other faults named with them.
// So are lying over a piece and crowding it, where less of it lies on its partner.
TEST(Ledger, CountsThePlacesOfAThingThatPassesByTheEdgeAsOne) {
    const Exception exceptions[] = {
        {"Game", "Ball", kOutside | kNearTheSide | kSmall,
         "it falls out of its slot, and is small"},
        {"Game", "Bird", kOutside | kUnderTheFrame, "it flies off past the back arrow"},
        {"Game", "Card", kNearTheSide, "it stands at the side"},
        {"Game", "Speaker", kOverAnotherPiece | kCrowded, "it lies on the page's edge", kEveryShape,
         "Answer"}};
    const auto finding = [](std::string node, Fault fault) {
        return Finding{node, node + " 'cat'", fault, ""};
    };
    Ledger ledger("Game", {1280, 900}, exceptions, {});
    EXPECT_FALSE(ledger.judge("1", "after move 1", finding("Ball", kNearTheSide)));
    EXPECT_FALSE(ledger.judge("1", "after move 1", finding("Bird", kCutByAnEdge)));
    Finding crowding = finding("Speaker", kCrowded);
    crowding.over = "Answer";
    EXPECT_FALSE(ledger.judge("1", "after move 1", crowding));
    EXPECT_THAT(failuresOf([&] { ledger.expectEachUsed(); }),
                ElementsAre(HasSubstr("the exception for Ball spares nothing small now"),
                            HasSubstr("the exception for Card spares nothing now")));
}

// An exception for a piece over another names the one below: it spares nothing else, and one
// that names none fails.
TEST(Ledger, SparesAPieceOverOnlyThePieceThatItNames) {
    const Exception exceptions[] = {
        {"Game", "Mango", kOverAnotherPiece, "packed in its crate", kEveryShape, "Crate"},
        {"Game", "Box", kOverAnotherPiece, "stacked"}};
    const auto over = [](std::string below) {
        return Finding{"Mango", "Mango 'mango.png'", kOverAnotherPiece, "", std::move(below)};
    };
    Ledger ledger("Game", {1280, 900}, exceptions, {});
    EXPECT_FALSE(ledger.judge("1", "after move 1", over("Crate")));
    EXPECT_THAT(failuresOf([&] { ledger.judge("1", "after move 2", over("Mango")); }),
                ElementsAre(HasSubstr("Mango 'mango.png' is over another piece")));
    EXPECT_THAT(failuresOf([&] { ledger.expectEachUsed(); }),
                Contains(HasSubstr("the exception for Box names no piece that it may lie over")));
}

// One that may lie over its partner only where it hides all of it, as an open panel hides the
// page, is not spared where it lies over a part of it, as the panel slid aside over the page's
// ends.
TEST(Ledger, SparesAPieceThatMayHideAnotherOnlyWhereItHidesAllOfIt) {
    const Exception exceptions[] = {{"Game", "Panel", kOverAnotherPiece,
                                     "the page lies under it while it is open", kEveryShape,
                                     "Answer", /*onlyHidingItWhole=*/true}};
    const auto over = [](bool isWhole) {
        Finding finding{"Panel", "Panel 'panel.png'", kOverAnotherPiece, "", "Answer"};
        finding.hidesItWhole = isWhole;
        return finding;
    };
    Ledger ledger("Game", {1280, 900}, exceptions, {});
    EXPECT_FALSE(ledger.judge("1", "after move 1", over(true)));
    EXPECT_THAT(failuresOf([&] { ledger.judge("1", "after move 2", over(false)); }),
                ElementsAre(HasSubstr("Panel 'panel.png' is over another piece")));
}

}  // namespace
