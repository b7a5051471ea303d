/*
 * Builds the boards of place value and runs what surrounds them: loading, the draw of problems,
 * the skip button and the drifting clouds. `init` loads and hides the frame; once the entrance
 * ends, `onStart` draws the problems and `createBoard` lays out the first. Beside each board
 * stands a barer copy, one slide to the right, whose nodes are prefixed "next". Later steps find
 * the nodes of earlier ones by name, so tanks come before the answer and the drops, and plates and
 * answer pipe before the shines. `counts_` is set before any of these, as plates and drops are
 * made from it.
 */
#include "games/placevalue/placevalue/PlaceValueScene.h"

#include "base/MavoUtil.h"
#include "base/Palette.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/TextureCache.h"
#include "games/placevalue/placevalue/PlaceValueSpace.h"
#include "toolkit/Fonts.h"
#include "toolkit/ShiningParticles.h"

using namespace PlaceValueSceneSpace;
using namespace zavedorovu::placevalue;

namespace {

constexpr float W = gameSize.width;
constexpr float H = gameSize.height;

// Heights count upwards from the board's lower edge, so `H - 275` is 1525, near the top of 1800.
// The pieces placed at these heights hang from their upper edge.
constexpr float kLandTop = 446;
constexpr float kTankTop = H - 275;
constexpr float kHundredsTankX = W / 2 - 540;
constexpr float kTitleY = H - 461;
constexpr float kPlateTop = H - 600;
constexpr float kTankAreaTop = H - 656;
// The answer box hangs a little way along the pipe rather than at its very end, so that it stays
// clear of the back button and of the screen's edge.
constexpr float kAnswerPipeInset = 250;

// Higher values are drawn in front. A resting drop (300) passes behind the plates (310), and a
// raised one (320) in front of them. Each shine lies just behind what it lights: 295 under the
// answer box at 300, 95 under the plates but over the tanks at 90.
constexpr int kLandZ = 100;
constexpr int kNextLandZ = 99;
constexpr int kTankZ = 90;
constexpr int kTitleZ = 100;
constexpr int kPlateZ = 310;
constexpr int kNextPlateZ = 100;
constexpr int kPlateShineZ = 95;
constexpr int kTankAreaZ = 100;
constexpr int kAnswerPipeZ = 290;
constexpr int kAnswerZ = 300;
constexpr int kAnswerShineZ = 295;

// The names stand over their tanks, within the glass even of the narrow tank of ones.
constexpr float kTitleSize = kSmallestTextSize;
constexpr Color kTitleColour = palette::kInk;
// Where the plates' digits begin, spaced for digits of `kPlateDigitSize`.
constexpr float kAnswerDigitSize = 160;
constexpr Color kGreyedAnswer{191, 191, 191};
// A place's zeros are dimmed, yet still stand at 4.5:1 on the plates' navy; at half opacity they
// would fall under 4:1.
constexpr int kDimZero = 176;
// How far beyond the board's or window's edge a carried drop may go.
constexpr float kCarryMargin = 30;

// Where each digit of a plate or of the answer box begins, from the left.
constexpr float kHundredsPlateDigits[] = {41, 108, 176};
constexpr float kTensPlateDigits[] = {49, 115};
constexpr float kAnswerDigits[] = {33, 123, 213};

// The pictures and title of one tank. The table below runs from left to right, since `addTanks`
// places the tanks in its order.
struct TankLook {
    Kind kind;
    const char* tank;
    const char* title;
    const char* plate;
    const char* area;
};
constexpr std::array kTankLooks{
    TankLook{Kind::Hundreds, "image-water-tank-hundreds.png", "Hundreds",
             "image-hundreds-text-bg.png", "image-water-tank-hundreds-effect.png"},
    TankLook{Kind::Tens, "image-water-tank-tens.png", "Tens", "image-tens-text-bg.png",
             "image-water-tank-tens-effect.png"},
    TankLook{Kind::Ones, "image-water-tank-ones.png", "Ones", "image-ones-text-bg.png",
             "image-water-tank-ones-effect.png"},
};

// The area that a shine covers and its number of particles.
struct Shine {
    Vec2 spread;
    int total;
};
// Paired by index with `kKinds` in `addParticles`, so both must keep the same order.
constexpr Shine kPlateShines[] = {{{140, 80}, 50}, {{120, 80}, 50}, {{80, 80}, 50}};
constexpr Shine kAnswerShine{{240, 140}, 150};

Ref<Node> createShiningParticle(const Shine& shine) {
    return createShiningParticles({.total = shine.total, .spread = shine.spread, .scale = 1});
}

}  // namespace

Color PlaceValueSceneSpace::colourOf(Kind kind) {
    switch (kind) {
        case Kind::Hundreds:
            return {255, 197, 61};
        case Kind::Tens:
            return {194, 255, 61};
        case Kind::Ones:
            return {216, 124, 255};  // a light purple, at 4.9:1 on the plates' navy
    }
    // Reached only by a value outside the enum; each named kind returns above.
    return Color::White;
}

std::string PlaceValueSceneSpace::wordOf(Kind kind) {
    return kind == Kind::Hundreds ? "hundred" : kind == Kind::Tens ? "ten" : "one";
}

// A kind's numeric value is its place value, so the result both names nodes, as in "tank100", and
// forms the signs "+10" and "-10".
std::string PlaceValueSceneSpace::numberOf(Kind kind) {
    return std::to_string(int(kind));
}

// The level must be set before the entrance ends, because `onStart` draws the worksheet by it.
Ref<Scene> PlaceValueScene::createScene(const std::string& levelID) {
    const Ref<PlaceValueScene> game = create<PlaceValueScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void PlaceValueScene::init() {
    for (const SoundEffect& effect : {pickEffect(), correctEffect(), incorrectEffect(),
                                      solveEffect(), layEffect(), successEffect()}) {
        effect.preload();
    }
    // The frame stays hidden until `createBoard` has something to show on it; `_gameNode` must be
    // set before the frame updates begin.
    frame_ = addGameFrame(*this, {.background = picture("bg-sky.png")});
    frame_.background->setVisible(false);
    frame_.backButton->setVisible(false);
    frame_.skipButton = addSkipButton(*this, [this] { onSkip(); });
    // There may be no skip button, so each use of it is guarded.
    if (frame_.skipButton) frame_.skipButton->setVisible(false);
    _gameNode = frame_.gameNode;

    const auto sizeOf = [](int cloud) {
        const Ref<Sprite> sprite =
            Sprite::create(picture(fmt::format("image-cloud-0{}.png", cloud)));
        return sprite ? sprite->contentSize() : Size();
    };
    // The sizes are needed only for the clouds' first places; a picture that fails to load counts
    // as size zero.
    const Size first = sizeOf(1), second = sizeOf(2), third = sizeOf(3);
    cloudPositions_ = {Vec2(W - first.width / 2, H - first.height / 2 - 40),
                       Vec2(140, H - second.height), Vec2(W / 2 - third.width, H - 40)};

    textureCache().loadFolder(resourcePath);
    // These shines are released at once; they are made only for what building them leaves loaded.
    for (int warm = 0; warm < 4; ++warm) createShiningParticle(kAnswerShine);
    _durations.loadDurationsheet();
    everyFrame([this](Seconds frame) { update(frame); });
}

// The sheet's number goes into the log, so that later records name the sheet drawn. The worksheet
// must hold at least one problem, as `createBoard` reads it with a checked `at`.
void PlaceValueScene::onStart() {
    const auto [sheetID, worksheet] = LevelData::defaultData().drawOneOrAll(answerLog_.level);
    answerLog_.sheet = sheetID;
    _problems.assign(worksheet.begin(), worksheet.end());
    _currentProblem = 0;
    frame_.progress->setMax(int(_problems.size()), false);
    showBoard(0);
}

// Boards are indexed from 0 but progress is shown from 1.
void PlaceValueScene::showBoard(int index) {
    frame_.progress->setCurrent(index + 1, false);
    createBoard(index);
}

// Clears the last board and builds the given one with its sliding copy. The drop lists and `held_`
// are plain pointers into the old nodes, so they are emptied along with them.
void PlaceValueScene::createBoard(int index) {
    held_ = nullptr;
    _gameNode->removeAllChildren();
    _tank100Pieces.clear();
    _tank10Pieces.clear();
    _tank1Pieces.clear();
    carrying_ = false;
    cleared_ = false;
    _skipped = false;

    const Problem& board = _problems.at(index);
    _answerNumber = board.answerNumber;
    _startNumber = board.startNumber;
    // Splits the start number into drops for each tank: 234 gives 2, 3 and 4. It precedes
    // `addTanks`, whose plates print these counts.
    counts_ = Counts::of(_startNumber);

    // The order matters: `addAnswer` measures the pipe that `addTanks` makes, and `addParticles`
    // reads the positions of the plates and the answer pipe.
    addScenery(0, "");
    addTanks(0, "", /*withNumbers=*/true);
    addAnswer(0, "", /*withDigits=*/true);
    addParticles();
    const float next = slideDistance();
    addScenery(next, "next");
    addTanks(next, "next", /*withNumbers=*/false);
    addAnswer(next, "next", /*withDigits=*/false);
    hideUnusedHundreds(index);

    for (const Kind kind : kKinds) createWaterDropLandPiece(kind);
    for (const Kind kind : kKinds) {
        // Making a tank drop leaves `counts_` alone, so the loop's bound holds still. The new
        // drops have no place of their own until the tank is laid out once, below.
        for (int drop = 0; drop < counts_.of(kind); ++drop) createWaterDropTankPiece(kind);
        adjustWaterDropInTank(kind, false, true, 0);
    }

    frame_.background->setVisible(true);
    frame_.backButton->setVisible(true);
    if (frame_.skipButton) frame_.skipButton->setVisible(true);
}

// A board whose numbers have no hundreds shows no count of them, rather than a row of zeros, until
// a hundred is put into its tank; so does the copy that the board slides to.
void PlaceValueScene::hideUnusedHundreds(int index) {
    // Either number is enough: from 120 down to 80 the hundreds are needed at the start. An index
    // past the last problem has none.
    const auto hasHundreds = [this](std::size_t problem) {
        return problem < _problems.size() &&
               (_problems[problem].answerNumber >= 100 || _problems[problem].startNumber >= 100);
    };
    if (!hasHundreds(std::size_t(index))) _gameNode->child("tank100Text")->setVisible(false);
    const auto next = std::size_t(index) + 1;
    // After the last problem there is no next one to judge by, so the copy's plate is left as it
    // is.
    if (next < _problems.size() && !hasHundreds(next)) {
        _gameNode->child("nextTank100Text")->setVisible(false);
    }
}

namespace {

// "next" + "Tank100" or "" + "tank100".
std::string named(const std::string& prefix, const std::string& name) {
    if (prefix.empty()) return name;
    std::string capital = name;
    capital[0] = char(std::toupper(capital[0]));
    return prefix + capital;
}

}  // namespace

// The copy gets land and bushes but no clouds. The clouds are placed from `cloudPositions_`, which
// `update` keeps current, so a new board does not send them back to their first places.
void PlaceValueScene::addScenery(float offset, const std::string& prefix) {
    const bool isNext = !prefix.empty();
    _gameNode->add(Sprite::create(picture("image-land.png")), {.at = {offset + W / 2, kLandTop},
                                                               .anchor = Anchor::MiddleTop,
                                                               .z = isNext ? kNextLandZ : kLandZ,
                                                               .name = named(prefix, "land")});
    _gameNode->add(Sprite::create(picture("bg-bush.png")),
                   {.at = {offset, kLandTop}, .name = isNext ? "nextBrush1" : "brush1"});
    _gameNode->add(Sprite::create(picture("bg-bush.png")),
                   {.at = {offset + W, kLandTop}, .name = isNext ? "nextBrush2" : "brush2"});
    if (isNext) return;
    for (int cloud = 0; cloud < 3; ++cloud) {
        _gameNode->add(
            Sprite::create(picture(fmt::format("image-cloud-0{}.png", cloud + 1))),
            {.at = cloudPositions_[std::size_t(cloud)], .name = fmt::format("cloud{}", cloud + 1)});
    }
}

// Stands the tanks side by side with their edges touching, each centre half the previous width
// plus half its own further on. With widths of 600 and 400, the first at 740 puts the second at
// 740 + 300 + 200 = 1240.
void PlaceValueScene::addTanks(float offset, const std::string& prefix, bool withNumbers) {
    float x = offset + kHundredsTankX;
    float previousHalf = 0;
    for (const TankLook& look : kTankLooks) {
        const std::string number = numberOf(look.kind);
        Sprite* tank = _gameNode->add(
            Sprite::create(picture(look.tank)),
            {.anchor = Anchor::MiddleTop, .z = kTankZ, .name = named(prefix, "tank" + number)});
        // A `previousHalf` of zero marks the first tank, which stays at its starting x.
        if (previousHalf > 0) x += previousHalf + tank->width() / 2;
        previousHalf = tank->width() / 2;
        tank->setPosition({x, kTankTop});
        _gameNode->add(
            Label::create(look.title,
                          {.font = arialFont, .size = kTitleSize, .color = kTitleColour}),
            {.at = {x, kTitleY},
             .anchor = Anchor::MiddleTop,
             .z = kTitleZ,
             .name = named(prefix, "tank" + number + "Title")});
        addPlate(look.kind, tank, named(prefix, "tank" + number + "Text"), withNumbers);
        // Only the playable board gets the areas that light up under a drop, so their names need
        // no prefix and `tankArea` cannot find a copy's.
        if (!withNumbers) continue;
        _gameNode->add(Sprite::create(picture(look.area)), {.at = {x, kTankAreaTop},
                                                            .anchor = Anchor::MiddleTop,
                                                            .visible = false,
                                                            .z = kTankAreaZ,
                                                            .name = "tank" + number + "_effect"});
    }
    // One pipe serves both boards; `addAnswer` measures it for the copy as well.
    if (prefix.empty()) {
        _gameNode->add(Sprite::create(picture("image-pipe-01.png")),
                       {.at = {W / 2, kTankTop}, .anchor = Anchor::MiddleTop, .name = "pipe"});
    }
}

// The tank must already be in position, since the plate takes its x. Only the label "text" changes
// later, through `setTankCount`; the zeros beside it are fixed, so a count of 3 hundreds reads
// 300.
Sprite* PlaceValueScene::addPlate(Kind kind, Node* tank, const std::string& name,
                                  bool withNumbers) {
    const auto look = std::ranges::find(kTankLooks, kind, &TankLook::kind);
    Sprite* plate = _gameNode->add(Sprite::create(picture(look->plate)),
                                   {.at = {tank->position().x, kPlateTop},
                                    .anchor = Anchor::MiddleTop,
                                    .z = withNumbers ? kPlateZ : kNextPlateZ,
                                    .name = name});
    if (!withNumbers) return plate;

    const TextStyle digits{
        .font = vorvinNumbersFont, .size = kPlateDigitSize, .color = colourOf(kind)};
    // Turns a digit's left edge into the centre at which the label is placed.
    const auto put = [&](const std::string& text, float left, int opacity, const char* label) {
        Label* digit = plate->add(Label::create(text, digits), {.opacity = opacity, .name = label});
        digit->setPosition({left + digit->width() / 2, plate->height() / 2});
    };
    const std::string count = MavoUtil::itos(counts_.of(kind));
    switch (kind) {
        case Kind::Hundreds:
            put(count, kHundredsPlateDigits[0], kOpaque, "text");
            put("0", kHundredsPlateDigits[1], kDimZero, "text2");
            put("0", kHundredsPlateDigits[2], kDimZero, "text3");
            break;
        case Kind::Tens:
            put(count, kTensPlateDigits[0], kOpaque, "text");
            put("0", kTensPlateDigits[1], kDimZero, "text2");
            break;
        case Kind::Ones:
            plate->add(Label::create(count, digits), {.at = plate->middle(), .name = "text"});
            break;
    }
    return plate;
}

void PlaceValueScene::addAnswer(float offset, const std::string& prefix, bool withDigits) {
    // Needs "pipe" to exist, so `addTanks` must have run for the first board.
    const float pipeHeight = _gameNode->child("pipe")->height();
    Sprite* pipe = _gameNode->add(Sprite::create(picture("image-pipe-02.png")),
                                  {.z = kAnswerPipeZ, .name = named(prefix, "answerPipe")});
    // The answer pipe is centred on the height of the long pipe, which hangs from `kTankTop`; its
    // left edge starts `kAnswerPipeInset` from the board's.
    pipe->setPosition({offset + pipe->width() / 2 + kAnswerPipeInset, kTankTop - pipeHeight / 2});
    Sprite* box =
        _gameNode->add(Sprite::create(picture("image-answer-text-bg.png")),
                       {.at = pipe->position(), .z = kAnswerZ, .name = named(prefix, "answer")});
    if (!withDigits) return;

    const Counts answer = Counts::of(_answerNumber);
    const int digits[] = {answer.hundreds, answer.tens, answer.ones};
    // Leading zeros are hidden but keep their column: 45 shows only the last two digits, 405 shows
    // all three, and 0 shows a single 0.
    const bool shown[] = {answer.hundreds != 0, answer.hundreds != 0 || answer.tens != 0, true};
    for (int i = 0; i < 3; ++i) {
        // White letters, so that the node's colour is the digit's colour when it is tinted.
        Label* digit = box->add(
            Label::create(MavoUtil::itos(digits[i]),
                          {.font = vorvinNumbersFont, .size = kAnswerDigitSize}),
            {.color = kGreyedAnswer, .visible = shown[i], .name = fmt::format("text{}", i + 1)});
        digit->setPosition({kAnswerDigits[i] + digit->width() / 2, box->height() / 2});
    }
}

// Replaces the shine pointers of the previous board, whose nodes went with `removeAllChildren`.
// Each plate's shine sits at the plate's centre.
void PlaceValueScene::addParticles() {
    Node** plateShines[] = {&_tank100Particle, &_tank10Particle, &_tank1Particle};
    for (int i = 0; i < 3; ++i) {
        const std::string number = numberOf(kKinds[i]);
        const Node* plate = _gameNode->child("tank" + number + "Text");
        *plateShines[i] = _gameNode->add(
            createShiningParticle(kPlateShines[i]),
            {.at = {plate->position().x, kPlateTop - plate->height() / 2}, .z = kPlateShineZ});
    }
    _answerParticle =
        _gameNode->add(createShiningParticle(kAnswerShine),
                       {.at = _gameNode->child("answerPipe")->position(), .z = kAnswerShineZ});
}

// A developer's shortcut: the tanks show the answer at once, without drops or a record.
void PlaceValueScene::onSkip() {
    // The exchange sets the flag in the same step as it tests it, so a second press does nothing
    // until `createBoard` resets it.
    if (std::exchange(_skipped, true) || cleared_) return;
    const Counts answer = Counts::of(_answerNumber);
    // This also updates `counts_`, so `value()` equals the answer before the stage is cleared.
    for (const Kind kind : kKinds) setTankCount(kind, answer.of(kind));
    onStageClear();
}

// The clouds drift left, half a unit a frame, and come round again from the right.
void PlaceValueScene::update(Seconds) {
    for (int i = 0; i < 3; ++i) {
        Node* cloud = _gameNode->child(fmt::format("cloud{}", i + 1));
        // Frames run from `init` on, before the first board has put any clouds in place.
        if (!cloud) continue;
        Vec2& stored = cloudPositions_[std::size_t(i)];
        // A cloud comes round once it is wholly past the left edge. At a width of 300 it wraps
        // after reaching -150.5, going to 2710 and then at once to 2709.5.
        if (cloud->position().x < -cloud->width() / 2) {
            stored = {W + cloud->width() / 2, cloud->position().y};
        }
        stored.x -= 0.5f;
        cloud->setPosition(stored);
    }
}

// The width of the screen in the board's units, and at least the board's: the next board is
// built that far to the right, out of sight until the board slides.
float PlaceValueScene::slideDistance() const {
    return std::max(W, frame_.visibleArea().size.width);
}

Rect PlaceValueScene::confinement() const {
    const Rect window = frame_.visibleArea();
    // The margin is doubled in the sizes because the rectangle starts one margin below zero: with
    // a window no wider than the board, x runs from -30 to 2590.
    return {-kCarryMargin, -kCarryMargin, std::max(W, window.maxX()) + 2 * kCarryMargin,
            std::max(H, window.maxY()) + 2 * kCarryMargin};
}

// The drop is looked up by name each time because every drop laid is replaced by a new node. A
// move that reaches the answer without a carry makes no replacement.
WaterDropLandPiece* PlaceValueScene::landDropOf(Kind kind) const {
    return _gameNode->child<WaterDropLandPiece>("dropLand" + numberOf(kind));
}

// Land and tank drops take this node when they are made, so the tanks must be built before them.
Node* PlaceValueScene::tankArea(Kind kind) const {
    return _gameNode->child("tank" + numberOf(kind) + "_effect");
}
