#include "games/placevalue/multiplicationboard/MultiplicationBoardScene.h"

#include <numeric>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "games/placevalue/multiplicationboard/MultiplicationBoardSpace.h"
#include "games/placevalue/multiplicationboard/Rules.h"
#include "locale/CommonSound.h"

using namespace MultiplicationBoardSceneSpace;
using namespace zavedorovu::multiplicationboard;

namespace {

constexpr Vec2 kWindowCorner{0, 1634};
constexpr float kStringDrop = 186;  // the window's string hangs this far under its top
// The stars are of the night behind the window: added before the strings, they twinkle under them.
constexpr int kStarZ = 0;
constexpr int kLightBandZ = 1000;
constexpr int kNumbersZ = 1100;

struct Star {
    Vec2 at;
    float scale;
    int opacity;
};
constexpr std::array kStars{Star{{1254, 830}, 1, kOpaque},     Star{{1474, 602}, 0.25f, kOpaque},
                            Star{{452, 1020}, 0.25f, kOpaque}, Star{{1540, 1346}, 0.5f, 107},
                            Star{{836, 1196}, 0.5f, 86},       Star{{566, 534}, 0.5f, 124},
                            Star{{972, 1146}, 0.5f, kOpaque}};

constexpr Size kNumberCell{144, 126};
constexpr Vec2 kFirstLeftNumber{84, 1406};
constexpr float kRowSpacing = 122;
// The plain column numbers, near the size of the chosen column's large number, are centred where
// that number stands.
constexpr Vec2 kFirstTopNumber{289, 1551};
constexpr Vec2 kFirstTopCharMap{217, 1614};
constexpr float kColumnSpacing = 154;
constexpr float kTopNumberSize = 108;
constexpr Color kTopNumberColour{38, 33, 33};
constexpr Vec2 kTimesSignCorner{106, 1614};

constexpr Vec2 kFirstGuideTop{294, 1396};
constexpr float kGuideLampGap = 26;
constexpr int kDimGuide = 102;

// The board is drawn a little smaller than the screen and centred on it, so that the window's
// corner stays clear of the back button and its right side of the screen's edge.
constexpr float kBoardShrink = 0.92f;
// The board where the strings wait, right of the window: it is as large as its strings need,
// within the largest, which takes nine strings of nine lamps, and it stands in that board's
// middle, under the same top. It takes every hook, wherever a string is put.
constexpr Vec2 kStringBoardCorner{1661, 1604};
constexpr Size kStringBoardSize{808, 1360};  // of its frame, without its shadow
// It is always as tall as the window, so that one short string does not leave a small board
// lost on the wall.
constexpr Size kSmallestStringBoard{440, kStringBoardSize.height};
constexpr float kStringBoardFrame = 44;  // its frame and a margin: strings hang on the felt
// The picture's frame, shadow and all, keeps its size; only the felt stretches.
constexpr Size kStringBoardShadow{30, 40};
constexpr float kStringBoardCaps = 100;

constexpr float kCarryMargin = 30;  // how far past the board a string may be carried

constexpr Seconds kLightingDelay = 0.2f;
constexpr Seconds kLampStep = 0.1f;
constexpr Seconds kStringComing = 0.3f;

const TextStyle kSkipStyle{.size = 100};

std::string picture(std::string_view name) {
    return std::string(resourcePath) + std::string(name);
}

}  // namespace

SoundEffect MultiplicationBoardSceneSpace::onlampEffect(int number) {
    return SoundEffect(fmt::format("Common/Sounds/Effect/turnonlamp_{}.m4a", number));
}

Ref<Scene> MultiplicationBoardScene::createScene(const std::string& levelID) {
    const Ref<MultiplicationBoardScene> game = create<MultiplicationBoardScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void MultiplicationBoardScene::init() {
    for (const SoundEffect& effect : {pickEffect(), snapEffect(), solveEffect()}) effect.preload();
    for (int lamp = 1; lamp <= kLampSounds; ++lamp) onlampEffect(lamp).preload();
    frame_ = addGameFrame(*this, {.background = picture("bg.png")});
    _gameNode = frame_.gameNode;
    _gameNode->setScale(_gameNode->scale() * kBoardShrink);
    addSkipButton(*this, [this] { onSkip(); });
    _durations.loadDurationsheet();
}

void MultiplicationBoardScene::onEnter() {
    const auto [sheetID, worksheet] = LevelData::defaultData().drawOneOrAll(answerLog_.level);
    answerLog_.sheet = sheetID;
    _problems.assign(worksheet.begin(), worksheet.end());
    frame_.progress->setMax(int(_problems.size()));
}

void MultiplicationBoardScene::onStart() {
    _currentProblem = 0;
    showBoard(0);
}

void MultiplicationBoardScene::showBoard(int index) {
    frame_.progress->setCurrent(index + 1, false);
    createBoard(index);
}

void MultiplicationBoardScene::createBoard(int index) {
    _gameNode->removeAllChildren();
    _snappedCount = 0;
    _skipping = false;
    boardDone_ = false;
    _bulbs.clear();
    _guides.clear();
    createShiningParticle();
    _expressionNode = _gameNode->add(create<Node>());

    const Problem& board = _problems.at(index);
    _multiplicand = board.multiplicand;
    _multiplier = board.multiplier;
    addWindow();
    addBoardNumbers();
    addGuides();
    placeBulbs();
}

void MultiplicationBoardScene::addWindow() {
    Sprite* window = _gameNode->add(Sprite::create(picture("window.png")),
                                    {.at = kWindowCorner, .anchor = Anchor::TopLeft});
    window->add(Sprite::create(picture("string.png")),
                {.at = {window->width() / 2, window->height() - kStringDrop}});
    for (const Star& star : kStars) {
        _gameNode->add(Sprite::create(picture("star.png")),
                       {.at = star.at, .scale = star.scale, .opacity = star.opacity, .z = kStarZ});
    }

    // Across the whole screen, under its upper edge, whatever the screen's shape.
    Sprite* band = _gameNode->add(Sprite::create(picture("bg_light.png")), {.z = kLightBandZ});
    const Vec2 topLeft = _gameNode->toLocal(toWorld({0, height()}));
    const Vec2 topRight = _gameNode->toLocal(toWorld({width(), height()}));
    band->setContentSize({topRight.x - topLeft.x, band->height()});
    band->setPosition({(topLeft.x + topRight.x) / 2, topLeft.y - band->height() / 2});
}

void MultiplicationBoardScene::addBoardNumbers() {
    for (int i = 1; i <= kLargestFactor; ++i) {
        const float step = float(i - 1);
        const std::string digit = std::to_string(i);
        _gameNode->add(CharMapLabel::create(digit, picture("number.png"), kNumberCell, '1'),
                       {.at = kFirstLeftNumber - Vec2(0, kRowSpacing * step),
                        .anchor = Anchor::MiddleTop,
                        .visible = i == _multiplicand,
                        .z = kNumbersZ,
                        .name = "boardMultiplicand" + digit});
        _gameNode->add(
            Label::create(digit,
                          {.font = arialFont, .size = kTopNumberSize, .color = kTopNumberColour}),
            {.at = kFirstTopNumber + Vec2(kColumnSpacing * step, 0),
             .visible = i != _multiplier,
             .z = kNumbersZ,
             .name = "boardColumn" + digit});
        _gameNode->add(CharMapLabel::create(digit, picture("number.png"), kNumberCell, '1'),
                       {.at = kFirstTopCharMap + Vec2(kColumnSpacing * step, 0),
                        .anchor = Anchor::TopLeft,
                        .visible = i == _multiplier,
                        .z = kNumbersZ,
                        .name = "boardMultiplier" + digit});
    }
    _gameNode->add(
        Sprite::create(picture("x.png")),
        {.at = kTimesSignCorner, .anchor = Anchor::TopLeft, .z = kNumbersZ, .name = "boardX"});
}

void MultiplicationBoardScene::addGuides() {
    for (int column = 0; column < _multiplier; ++column) {
        Node* guide = _gameNode->add(
            create<Node>(), {.at = kFirstGuideTop + Vec2(kColumnSpacing * float(column), 0),
                             .visible = column == 0,
                             .name = "guide"});
        for (int row = 0; row < _multiplicand; ++row) {
            Sprite* lamp = guide->add(Sprite::create(picture("bulb_guide.png")),
                                      {.anchor = Anchor::MiddleTop, .opacity = kDimGuide});
            const float pitch = lamp->height() + kGuideLampGap;
            guide->setContentSize({lamp->width(), pitch * float(_multiplicand)});
            lamp->setPosition({0, -pitch * float(row)});
        }
        for (const Ref<Node>& lamp : guide->children()) {
            lamp->setPosition(lamp->position() + Vec2(guide->width() / 2, guide->height()));
        }
        guide->setAnchor(Anchor::MiddleTop);
        _guides.push_back(guide);
    }
}

void MultiplicationBoardScene::placeBulbs() {
    std::vector<Ref<MultiplicationBoardPiece>> bulbs;
    for (int index = 1; index <= _multiplier; ++index) {
        bulbs.push_back(create<MultiplicationBoardPiece>());
        bulbs.back()->setTexture(_multiplicand, index);
    }
    const Size size(std::trunc(bulbs.front()->width()), std::trunc(bulbs.front()->height()));
    // The hook stands half above a string's head, and hangs on the felt too.
    const Ref<Sprite> hook = Sprite::create(picture("hook.png"));
    const float hookReach = hook ? hook->height() / 2 : 0;
    const int atOnce =
        stringsAtOnce(size, _multiplier, kStringBoardSize.width - 2 * kStringBoardFrame);
    const Rect felt = addStringBoard(Size{size.width, size.height + hookReach}, atOnce);
    const Rect room{felt.origin, Size{felt.size.width, felt.size.height - hookReach}};
    const float waiting = waitingScale(size, atOnce, room);
    const auto homes = placeStrings(size * waiting, atOnce, room);
    if (!homes) throw ContentError("the bulb strings of {} lamps do not fit", _multiplicand);

    const Vec2 topRight = _gameNode->toLocal(toWorld({width(), height()}));
    const Rect carried(-kCarryMargin, -kCarryMargin, topRight.x + 2 * kCarryMargin,
                       gameSize.height + 2 * kCarryMargin);
    for (std::size_t i = 0; i < bulbs.size(); ++i) {
        // Those that do not fit wait out of sight, and come where one is taken from.
        const bool waits = i < homes->size();
        MultiplicationBoardPiece* bulb = _gameNode->add(bulbs[i], {.visible = waits});
        bulb->setHome((*homes)[i % homes->size()]);
        bulb->setHomeScale(waiting);
        bulb->setTouchable(waits);
        bulb->setTarget(_guides.front());
        bulb->confinement = carried;
        bulb->isTargetShown = [this] { return isCurGuideShown(); };
        bulb->onPicked = [this, bulb] { onPicked(*bulb); };
        bulb->onSnapped = [this, bulb] { onSnapped(*bulb); };
        bulb->onLaid = [this] { onLaid(); };
        bulb->onCancelled = [this] { onCancelled(); };
        _bulbs.push_back(bulb);
    }
}

// The felt of a board made to fit `count` strings of `string` side by side, hooks included.
Rect MultiplicationBoardScene::addStringBoard(Size string, int count) {
    const Size margins{2 * kStringBoardFrame, 2 * kStringBoardFrame};
    const Size most = kStringBoardSize - margins;
    const Size felt = feltFor(string, count, kSmallestStringBoard - margins, most);
    const Size frame = felt + margins;
    const Vec2 corner{kStringBoardCorner.x + (kStringBoardSize.width - frame.width) / 2,
                      kStringBoardCorner.y};
    const Size whole = kStringBoardSize + kStringBoardShadow;
    const Rect caps{kStringBoardCaps, kStringBoardCaps, whole.width - 2 * kStringBoardCaps,
                    whole.height - 2 * kStringBoardCaps};
    if (Ref<NineSlice> board = NineSlice::create(picture("string_board.png"), {.centre = caps})) {
        board->setContentSize(frame + kStringBoardShadow);
        _gameNode->add(board, {.at = corner, .anchor = Anchor::TopLeft, .name = "stringBoard"});
    }
    return {corner + Vec2(kStringBoardFrame, kStringBoardFrame - frame.height), felt};
}

bool MultiplicationBoardScene::isCurGuideShown() const {
    return _snappedCount < int(_guides.size()) && getCurGuide()->isVisible();
}

// A developer's shortcut: every string hangs at once, without lamps or voices. While a string
// is being counted, or once all hang, there is nothing to skip.
void MultiplicationBoardScene::onSkip() {
    if (_skipping || !isCurGuideShown()) return;
    _skipping = true;
    snapTheRest();
}

void MultiplicationBoardScene::snapTheRest() {
    for (MultiplicationBoardPiece* bulb : _bulbs) {
        if (!bulb->isSnapped()) return bulb->snapTarget();
    }
}

void MultiplicationBoardScene::onPicked(MultiplicationBoardPiece& bulb) {
    setGuideOpacity(kOpaque);
    if (isCurGuideShown()) {
        makeExpression(true, false);
    } else {
        // The running total is still being said.
        const Weak<MultiplicationBoardPiece> held(&bulb);
        run(sequence(wait(numberDuration(_multiplicand * _snappedCount)), [this, held] {
            if (held && held.get()->isPicked()) makeExpression(true, false);
        }));
    }
    answerLog_.record(_currentProblem, "", "");
}

void MultiplicationBoardScene::onLaid() {
    snapEffect().play();
    setGuideOpacity(kDimGuide);
    makeExpression(false, false);
}

void MultiplicationBoardScene::onCancelled() {
    setGuideOpacity(kDimGuide);
    makeExpression(false, false);
}

void MultiplicationBoardScene::onSnapped(MultiplicationBoardPiece& bulb) {
    snapEffect().play();
    setGuideOpacity(kDimGuide);
    _guides.at(_snappedCount)->setVisible(false);
    const int hanging = ++_snappedCount;
    bringNextString(bulb.home());

    if (_skipping) {
        if (hanging == int(_bulbs.size())) {
            _skipping = false;
            return onBoardComplete();
        }
        _guides.at(hanging)->setVisible(true);
        pointBulbsAt(_guides.at(hanging));
        return snapTheRest();
    }

    const Weak<MultiplicationBoardPiece> snapped(&bulb);
    const Seconds lit = kLampStep * float(_multiplicand) + kLampStep;
    run(sequence(
        wait(kLightingDelay),
        [this, snapped] {
            if (snapped) lightLamps(*snapped.get());
        },
        wait(lit),
        [this, snapped] {
            if (snapped) count(*snapped.get());
        },
        wait(numberDuration(_multiplicand * hanging)), [this] { afterCount(); }));
}

// The first string that waited out of sight comes to where one was taken from.
void MultiplicationBoardScene::bringNextString(Vec2 home) {
    for (MultiplicationBoardPiece* bulb : _bulbs) {
        if (bulb->isVisible() || bulb->isSnapped()) continue;
        bulb->setHome(home);
        bulb->setVisible(true);
        bulb->setOpacity(0);
        bulb->run(fadeIn(kStringComing));
        bulb->setTouchable(true);
        return;
    }
}

// The lamps come on one by one in random order, and the i-th stays lit for (i + 1) steps.
void MultiplicationBoardScene::lightLamps(MultiplicationBoardPiece& bulb) {
    std::vector<int> order(static_cast<std::size_t>(_multiplicand));
    std::iota(order.begin(), order.end(), 0);
    zavedorovu::Random::shuffle(order.begin(), order.end());
    for (int i = 0; i < _multiplicand; ++i) {
        bulb.flashLamp(order[std::size_t(i)], kLampStep * float(i), kLampStep * float(i + 1),
                       [this] { playOnLampSound(); });
    }
}

void MultiplicationBoardScene::count(MultiplicationBoardPiece& bulb) {
    bulb.setLightOff();
    const int total = _multiplicand * _snappedCount;
    for (MultiplicationBoardPiece* each : _bulbs) each->showNumber(total, each == &bulb);
    CommonSound::cardinalNumber(total).play();
    makeExpression(false, true);
}

void MultiplicationBoardScene::afterCount() {
    if (_snappedCount < int(_bulbs.size())) {
        getCurGuide()->setVisible(true);
        makeExpression(false, false);
        pointBulbsAt(getCurGuide());
    } else {
        runCompletion();
    }
}

void MultiplicationBoardScene::setGuideOpacity(int opacity) {
    for (Node* guide : _guides) {
        for (const Ref<Node>& lamp : guide->children()) lamp->setOpacity(opacity);
    }
}

void MultiplicationBoardScene::pointBulbsAt(Node* guide) {
    for (MultiplicationBoardPiece* bulb : _bulbs) bulb->setTarget(guide);
}

Seconds MultiplicationBoardScene::numberDuration(int number) const {
    return _durations.getDuration(fmt::format("d_{}.m4a", number));
}
