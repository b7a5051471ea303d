/*
 * Lays out equation problems on a board, lets the player drag cards from a panel into open slots,
 * and steps through the set. prepareNewGameWithLevel takes the parameters and setProblemInit sets
 * up what lasts for the level; setProblem then builds each problem, and setGameStart flies the
 * cards in and opens play. A right drop goes through dropInto to checkSolved, which either allows
 * the next pick or moves on to the next problem. slots_, panelCards_ and placedNodes_ describe the
 * problem on show and must be emptied by removeAllObject before another is built. touchState_
 * decides whether a card can be picked up.
 */
#include "games/arithmetic/equationmaker/EquationMakerScene.h"

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "games/arithmetic/equationmaker/CardLayout.h"
#include "locale/GameSoundManager.h"
#include "locale/SoundEffect.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Sounds.h"

using Bank = EquationMakerProblemBank;
using Voice = GameSoundManager::Voice;

namespace {

constexpr char kSky[] = "EquationMaker/equationmaker_bg_sky.jpg";
constexpr char kPanel[] = "EquationMaker/bg_wood_5level.jpg";
constexpr char kSlotOutline[] = "EquationMaker/block_drop_bg";
constexpr char kPickSound[] = "Common/Sounds/Effect/BlockTouch.m4a";
constexpr char kSlotInSound[] = "Common/Sounds/Effect/BlockSlotIn.m4a";
constexpr char kBlockMissSound[] = "Common/Sounds/Effect/BlockMiss.m4a";
constexpr char kHitSound[] = "VaduVazEzado/Sounds/card_hit.2.m4a";
constexpr char kSecondMissSound[] = "VaduVazEzado/Sounds/card_miss.m4a";

constexpr float kCardWidth = 297;
constexpr float kCardHeight = 383;
constexpr float kSmallCardWidth = 180;
constexpr float kSmallCardHeight = 90;
constexpr float kPanelHeight = 486;
constexpr float kTallPanelHeight = 693;
constexpr float kPictureRowHeight = 1.2f;
constexpr float kPictureRowWidth = 1.3f;
constexpr float kFishPitch = 1.4f;
constexpr float kSignSlotWidth = 0.35f;
constexpr float kPanelPitch = 1.35f;
// Six cards on the panel reach nearly to the sides of a 4:3 window: there they close up, so that
// the row keeps more room at its ends than between its cards.
constexpr float kTrayMargin = 120;  // also the least room at the ends of the equation's row
// Cards that wait for the panel are parked here, left of the board, until setGameStart gives them
// their places.
constexpr float kOffBoard = -2048;
constexpr float kPanelEntry = -1440;
// setProblem ignores the entries that come after the second row.
constexpr int kMostRows = 2;

constexpr Seconds kFirstProblemDelay = 1.0f;
constexpr Seconds kStartDelay = 0.1f;
constexpr Seconds kFlyInGap = 0.1f;
constexpr Seconds kFlyInTime = 0.15f;
constexpr Seconds kLiftTime = 0.15f;
constexpr float kLiftedScale = 1.2f;
constexpr Seconds kHomeTime = 0.15f;
constexpr Seconds kSlotGlideTime = 0.1f;
constexpr Seconds kSolvedDelay = 0.5f;
constexpr Seconds kPopupDelay = 1.0f;

// A lifted card is drawn over the others through this order, since its drag rules turn
// comesToFront off.
enum BoardZ { kCardZ = 1, kLiftedZ = 2 };
// A right drop's bursts fly in the sky behind the equation and its cards, whose numbers and signs
// they crossed: at rest their dashes turned "1 + 1 = 2" into "1 ± 1 =_ 2".
enum LayerZ { kSkyZ = -2, kBurstZ = -1 };

// Codes above the largest number are signs, which get narrower slots in the fish row.
bool isNumber(int type) {
    return type >= 0 && type <= Bank::kLargestNumber;
}

}  // namespace

float EquationMakerScene::getStartPoint(int count, float centre, float pitch, bool up) {
    return equationmaker::getStartPoint(count, centre, pitch, up);
}

// Relies on the three level types having consecutive codes, 3 to 5; a type outside that range gets
// the small card size.
float EquationMakerScene::getObjectWidth(int levelType) {
    return levelType >= Bank::kTwoRows && levelType <= Bank::kRepeatedAddition ? kCardWidth
                                                                               : kSmallCardWidth;
}

float EquationMakerScene::getObjectHeight(int levelType) {
    return levelType >= Bank::kTwoRows && levelType <= Bank::kRepeatedAddition ? kCardHeight
                                                                               : kSmallCardHeight;
}

// setProblemInit preloads the sounds through the kinds 0, 1 and 2, so a new kind has to be added
// to its list as well.
std::string EquationMakerScene::getSoundName(int kind) {
    switch (kind) {
        case 0:
            return kPickSound;
        case 1:
            return kSlotInSound;
        case 2:
            return kBlockMissSound;
        default:
            return {};
    }
}

void EquationMakerScene::init() {
    // The sky and the panel reach past the window's sides by the swing of a miss, so that the
    // swing bares no edge.
    Sprite* sky = add(createBackgroundSprite(kSky), {.z = kSkyZ});
    sky->setScale(sky->contentSize().scaleToCover(
        {frameWidth() + 2 * FireworksEffect::kMissSwing, visibleArea(*this).size.height}));
    // The board has a fixed size and is centred at the window's lower edge. Slots, cards and
    // touches are all compared in its coordinates, whatever the window's width.
    board_ = add(
        create<Node>(),
        {.at = {visibleArea(*this).midX(), 0}, .anchor = Anchor::MiddleBottom, .size = kBoardSize});
    addBackButton(*this);
    progress_ = addProgressIndicator(*this);
}

float EquationMakerScene::frameWidth() const {
    return visibleArea(*this).size.width;
}

// The problem's nodes are removed before the texture cache is asked to drop what is unused, since
// a texture still shown by a sprite is in use.
void EquationMakerScene::onExit() {
    removeAllObject();
    cancelAllTimers();
    textureCache().removeUnused();
}

void EquationMakerScene::prepareNewGameWithLevel(Json::Value parameters) {
    answers_ = parameters["answers"];
    levelType_ = parameters["levelType"].asInt();
    answerLog_.level = parameters["level"].asInt();
    // Parameters without an array of answers count as having 0 problems. The level has been stored
    // just before, so that it can be passed along here.
    requireProblems(answers_.isArray() ? int(answers_.size()) : 0, "EquationMaker",
                    answerLog_.level, kEquationMakerTable);
    problemIndex_ = 0;
    progress_->setMax(int(answers_.size()));
    setProblemInit();
}

// Timers are cancelled along with the objects, because a pending setGameStart or clear step would
// otherwise act on a board that has been emptied.
void EquationMakerScene::handleQuit() {
    removeAllObject();
    stopAllActions();
    cancelAllTimers();
}

void EquationMakerScene::setProblemInit() {
    // The operator voices, from where they are played.
    for (const auto kind : {Voice::Plus, Voice::Minus, Voice::Equals, Voice::Times}) {
        sounds().preloadEffect("NumberVoice/" + GameSoundManager::getAdultVoiceName(0, kind));
    }
    // Repeated addition has one row of cards and leaves room for a taller panel; the height also
    // sets where the rows and the panel's cards stand.
    panelHeight_ = levelType_ == Bank::kRepeatedAddition ? kTallPanelHeight : kPanelHeight;
    const Ref<Sprite> panel = Sprite::create(kPanel);
    if (!panel) throw ContentError("The equation maker's panel {} is missing", kPanel);
    // Across the window and down to its lower edge, also where the window is narrow.
    board_->add(
        panel, {.at = {kBoardSize.width / 2, panelHeight_},
                .anchor = Anchor::MiddleTop,
                .scale = std::max((frameWidth() + 2 * FireworksEffect::kMissSwing) / panel->width(),
                                  panelHeight_ / panel->height())});
    problemIndex_ = answerCardCount_ = filledCount_ = 0;
    problemCount_ = int(answers_.size());
    pictureScale_ = pictureSumScale();
    // Nothing can be picked up until setGameStart has placed the cards.
    touchState_ = kBlocked;
    for (const int kind : {0, 1, 2}) sounds().preloadEffect(getSoundName(kind));
    setProblem();
}

// Turns the entries into slots, works out the geometry, then creates the cards and schedules their
// entry. It appends to slots_ and panelCards_, so both must be empty when it starts.
void EquationMakerScene::setProblem() {
    // The indicator counts from 1 while problemIndex_ counts from 0.
    progress_->setCurrent(problemIndex_ + 1);
    const Json::Value& problem = answers_[problemIndex_];
    const std::string file = problem["file"].asString();
    const std::string fileOther = problem["fileOther"].asString();
    objectSize_ = {getObjectWidth(levelType_), getObjectHeight(levelType_)};

    const std::vector<int> pictureValues = pictureValuesOf(problem);
    std::vector<int> rowCounts;
    int lastRowType = 0;
    for (const Json::Value& entry : problem["objectList"]) {
        const int rowType = entry["rowType"].asInt();
        // Counting pictures are never slots; createNoneSlotObject draws them from pictureValues.
        if (rowType == Bank::kPictureRow) continue;
        // A change of row type starts a new row, so a two-row problem with five number cards and
        // five picture cards gives the counts 5 and 5.
        if (rowCounts.empty() || rowType != lastRowType) {
            if (int(rowCounts.size()) == kMostRows) break;
            rowCounts.push_back(0);
        }
        lastRowType = rowType;
        ++rowCounts.back();
        // The rectangle has no real place yet; the layout loop below sets it once the row's start
        // and scale are known.
        slots_.push_back({.rect = Rect::around({}, objectSize_),
                          .value = entry["type"].asInt(),
                          .rowType = rowType,
                          .filled = entry["isSlotIn"].asBool(),
                          .lineHide = entry["isSlotLineHide"].asBool()});
    }
    if (slots_.empty()) throw ContentError("An equation maker problem has no cards");

    const int perRow = *std::max_element(rowCounts.begin(), rowCounts.end());
    // Ten slots with five to a row make 2 rows; a fish row, whatever its length, makes 1.
    int rows = int(slots_.size()) / perRow;
    // The pictures take the place of an upper row, so room is reserved for two rows although only
    // one has slots. The size grows to 386.1 by 459.6 and now serves as the distance between
    // places, not as the size of a card.
    if (!pictureValues.empty()) {
        objectSize_ = {objectSize_.width * kPictureRowWidth,
                       objectSize_.height * kPictureRowHeight};
        rows = kMostRows;
    }
    const float xStart = getStartPoint(perRow, kBoardSize.width / 2, objectSize_.width);
    // The rows are centred in the space between the panel's top and the board's top.
    const float yTop = getStartPoint(rows, (kBoardSize.height + panelHeight_) / 2,
                                     objectSize_.height, /*up=*/true);
    float y = yTop;
    if (pictureValues.size() >= 3) {
        y = createNoneSlotObject(pictureValues, file, fileOther, yTop, objectSize_.height);
    }
    // With two rows the card tags start at the second one: slot 5 gets the first tag and slots 0
    // to 4 get none. With a single row they start at slot 0.
    firstAnswerSlot_ = rowCounts.size() == kMostRows ? rowCounts[0] : 0;
    barePictureScale_ = barePictureScale(file);

    const bool isFishRow = levelType_ == Bank::kRepeatedAddition;
    int numberSlots = 0;
    for (const sSlot& slot : slots_) numberSlots += isNumber(slot.value) ? 1 : 0;
    rowScale_ = 1;
    if (isFishRow) {
        const float signWidth = kSignSlotWidth * objectSize_.width;
        // The row's full width before scaling. Three repeats give four number cards and three
        // signs: 4 * 297 + 3 * 103.95 = 1499.85.
        const float reach = float(numberSlots) * objectSize_.width +
                            float(int(slots_.size()) - numberSlots) * signWidth;
        rowScale_ = equationmaker::rowScale(reach, frameWidth(), kTrayMargin);
    }
    float x = isFishRow
                  ? getStartPoint(numberSlots, kBoardSize.width / 2, kFishPitch * objectSize_.width)
                  : xStart;
    // The shift centres the row whatever x was, so the start chosen above is only provisional.
    // fishRowShift needs rowScale_, which is therefore set first.
    if (isFishRow) x += fishRowShift(x);
    for (int index = 0; index < int(slots_.size()); ++index) {
        if (index > 0 && slots_[index].rowType != slots_[index - 1].rowType) {
            x = xStart;
            y -= objectSize_.height;
        }
        // rowScale_ is 1 outside the fish row. These widths and steps must match those in
        // fishRowShift, or the row is no longer centred.
        float width = objectSize_.width * rowScale_;
        if (isFishRow && !isNumber(slots_[index].value)) width *= kSignSlotWidth;
        // The height comes from the card and not from objectSize_, which may have been enlarged to
        // space the rows.
        slots_[index].rect =
            Rect::around({x, y}, Size{width, getObjectHeight(levelType_) * rowScale_});
        createSlotCards(index, {x, y}, index - firstAnswerSlot_, file);
        x += width;
    }
    // Must be taken before createPanelObject adds the distractors to the same list. Counted later,
    // they would be answers too, and filling every slot would not solve the problem.
    answerCardCount_ = int(panelCards_.size());
    createPanelObject(problem);
    for (EquationMakerObject* card : panelCards_) card->setVisible(false);  // until they fly in
    // The first problem stands laid out from the first frame, and its cards fly in when it would
    // otherwise have been laid out, a second on: until then a bare sky would stand, as though
    // nothing were there to play.
    after(problemIndex_ == 0 ? kFirstProblemDelay + kStartDelay : kStartDelay,
          [this] { setGameStart(); });
}

// The one scale of the pictures that the equation gives without their cards.
float EquationMakerScene::barePictureScale(const std::string& file) const {
    // If the picture cannot be loaded, the loop skips every slot and the scale stays 1.
    const Ref<Sprite> probe = Sprite::create(EquationMakerObject::getFileName(levelType_, file, 0));
    float scale = 1;
    bool first = true;
    for (const sSlot& slot : slots_) {
        if (!probe || !slot.lineHide || slot.rowType != Bank::kPictureCardRow) continue;
        if (!isNumber(slot.value)) continue;
        const float fits = equationmaker::barePictureScale(slot.value, probe->contentSize());
        // The smallest fitting scale wins, so that a picture is the same size next to a small
        // number as next to a large one: 0.8 and 0.6 give 0.6.
        scale = first ? fits : std::min(scale, fits);
        first = false;
    }
    return scale;
}

// The signs between the fish cards are narrower than the cards: the row, laid out from `x` as
// the loop above lays it, is moved so that it is centred on the board and stays clear of the
// window's edges at 4:3.
float EquationMakerScene::fishRowShift(float x) const {
    float left = x, right = x;
    for (int index = 0; index < int(slots_.size()); ++index) {
        const float width =
            objectSize_.width * rowScale_ * (isNumber(slots_[index].value) ? 1 : kSignSlotWidth);
        left = std::min(left, x - width / 2);
        right = std::max(right, x + width / 2);
        x += width;
    }
    return kBoardSize.width / 2 - (left + right) / 2;
}

// Creates one card for each slot. The card of an open slot becomes an answer on the panel, and
// that of a given slot stays in the equation. A negative tagIndex, for the upper of two rows,
// leaves slot and card untagged here.
void EquationMakerScene::createSlotCards(int index, Vec2 at, int tagIndex,
                                         const std::string& file) {
    sSlot& slot = slots_[index];
    if (!slot.lineHide) {
        const std::string outline = std::string(kSlotOutline) +
                                    (levelType_ == Bank::kRepeatedAddition ? "_5level" : "") +
                                    ".png";
        slot.background = board_->add(Sprite::create(outline), {.at = at, .scale = rowScale_});
    }
    const Ref<EquationMakerObject> card = create<EquationMakerObject>();
    card->setBarePictureScale(barePictureScale_);
    card->createObject(slot.value, slot.rowType, levelType_, file, slot.filled, slot.lineHide);
    board_->add(card, {.at = at, .scale = rowScale_, .z = kCardZ});
    // An outlined slot can still be given, like the result of a repeated addition, so both flags
    // are needed to tell an open one.
    if (!slot.filled && !slot.lineHide) {
        card->setX(kOffBoard);
        panelCards_.push_back(card.get());
    } else {
        placedNodes_.push_back(card.get());
    }
    if (tagIndex >= 0) {
        card->setTag(kFirstCardTag + tagIndex);
        slot.tag = kFirstCardTag + tagIndex;
    }
}

// Adds distractors until the panel holds panelCount cards. Answer cards are never left out: with
// three answers a count of 5 adds two distractors, and a count of 3 or less adds none.
void EquationMakerScene::createPanelObject(const Json::Value& problem) {
    const int wanted = problem["panelCount"].asInt();
    const std::string name =
        levelType_ == Bank::kTwoRows ? problem["file"].asString() : problem["fileOther"].asString();
    // From here on the width is the distance wanted between panel cards, which setGameStart reads;
    // setProblem sets it back for the next problem. A picture sum has already widened it.
    if (levelType_ != Bank::kPictureSum) objectSize_.width *= kPanelPitch;

    // The row types of the answers in order, with neighbours of the same type merged. Distractors
    // take them in turn, so if both rows have answers the first two distractors differ in type and
    // do not stand out.
    std::vector<int> cycle;
    for (const EquationMakerObject* card : panelCards_) {
        if (cycle.empty() || cycle.back() != card->getRowType())
            cycle.push_back(card->getRowType());
    }
    if (cycle.empty()) cycle.push_back(Bank::kNumberRow);
    int next = 0;
    for (const Json::Value& number : problem["dummyList"]) {
        if (int(panelCards_.size()) >= wanted) break;
        const Ref<EquationMakerObject> card = create<EquationMakerObject>();
        card->createObject(number.asInt(), cycle[next++ % cycle.size()], levelType_, name, false,
                           false);
        board_->add(card, {.at = {kOffBoard, 0}, .z = kCardZ});
        panelCards_.push_back(card.get());
    }
}

// Opens play and sends the cards to their places. Picking is allowed while they are still flying,
// because lift stops the flight and the home position is already set.
void EquationMakerScene::setGameStart() {
    filledCount_ = 0;
    touchState_ = kAccepting;
    // Mixes answers and distractors, which until now stood in the order of creation.
    zavedorovu::Random::shuffle(panelCards_);
    const int count = int(panelCards_.size());
    const float pitch =
        equationmaker::trayPitch(count, objectSize_.width, kCardWidth, frameWidth(), kTrayMargin);
    const float first = getStartPoint(count, kBoardSize.width / 2, pitch);
    for (int index = 0; index < count; ++index) {
        EquationMakerObject& card = *panelCards_[index];
        const Vec2 home{first + float(index) * pitch, panelHeight_ / 2};
        // Set before makeDraggable, which copies it as the drag's home.
        card.setOriginPos(home);
        makeDraggable(card);
        // The card is moved to the entry point before it is shown, so it does not flash at its
        // parking place.
        card.setPosition({kPanelEntry, home.y});
        card.setVisible(true);
        // The waits make the cards arrive one after another: the fifth starts after 0.4 seconds
        // and lands at 0.55.
        card.run(sequence(wait(float(index) * kFlyInGap), playing(kBlockMissSound),
                          moveTo(kFlyInTime, home)));
    }
}

// The lists hold plain pointers to nodes that the board may have kept alive, so they are cleared
// in the same call that removes the nodes. Calling it again finds them empty and does nothing more
// to them.
void EquationMakerScene::removeAllObject() {
    for (const sSlot& slot : slots_) {
        if (slot.background) slot.background->removeFromParent();
    }
    for (EquationMakerObject* card : panelCards_) card->removeFromParent();
    for (Node* node : placedNodes_) node->removeFromParent();
    // There may be no board yet if the scene leaves before init.
    if (board_) {
        if (Node* result = board_->child(kResultTag)) result->removeFromParent();
    }
    slots_.clear();
    panelCards_.clear();
    placedNodes_.clear();
}

// The cards of the panel move one at a time, each with its middle under the finger. A card lands
// as soon as the finger comes into the slot that takes it; a slot that does not take it marks a
// miss, which the release counts even where the card is let go elsewhere. A cancelled drag judges
// nothing: the card is put back without a sound or a record.
void EquationMakerScene::makeDraggable(EquationMakerObject& card) {
    Draggable* drag = Draggable::attach(card, {});
    // The finger's position on the board, read afresh at each call; both landing and missing are
    // judged by it and not by the card's edges.
    const auto point = [this, drag] { return board_->toLocal(drag->touch().location); };
    drag->home = card.getOriginPos();
    drag->rules = {
        .canPick = [this] { return touchState_ == kAccepting; },
        .isHit = [this, &card](Vec2 world) { return card.isTouchedIn(board_->toLocal(world)); },
        .onPick = [this, &card] { lift(card); },
        .confine = [point](Vec2) { return point(); },
        .onMove = [this, &card, point] { markMiss(card, point()); },
        .fits =
            [this, &card, point](DragMoment moment) {
                // Only a moving finger can land a card. Letting go is never a fit and so always
                // ends in release.
                return moment == DragMoment::Moving && slotTaking(card, point()) >= 0;
            },
        .onSnap = [this, &card, point] { dropInto(card, slotTaking(card, point())); },
        .onDrop = [this, &card] { release(card); },
        .onCancel =
            [this, &card] {
                // Clearing the mark drops any miss that this drag had gathered.
                missFlag_ = false;
                sendHome(card);
            },
        .comesToFront = false,
        .turn = dragTurn_,
    };
}

// Each drag starts without a miss. Stopping the card's actions ends a flight in or a way home that
// would pull it from under the finger.
void EquationMakerScene::lift(EquationMakerObject& card) {
    missFlag_ = false;
    card.stopAllActions();
    card.run(scaleTo(kLiftTime, kLiftedScale));
    card.setZOrder(kLiftedZ);
    sounds().playEffectSound(kPickSound);
}

// The open slot under `point` that takes the card, or -1.
int EquationMakerScene::slotTaking(const EquationMakerObject& card, Vec2 point) const {
    // A slot is matched by value and row type, not by the card made for it, so equal cards are
    // interchangeable: in 4 + 4 + 4 any of the three fits any open addend. Filled slots are passed
    // over.
    for (int index = 0; index < int(slots_.size()); ++index) {
        const sSlot& slot = slots_[index];
        if (slot.filled || !slot.rect.contains(point)) continue;
        if (slot.value == card.getType() && slot.rowType == card.getRowType()) return index;
    }
    return -1;
}

// The mark is set and never cleared here, so crossing several wrong slots still counts as one
// miss. Filled slots do not count. If the drag then reaches the right slot, dropInto clears the
// mark.
void EquationMakerScene::markMiss(const EquationMakerObject& card, Vec2 point) {
    for (const sSlot& slot : slots_) {
        if (slot.filled || !slot.rect.contains(point)) continue;
        if (slot.value != card.getType() || slot.rowType != card.getRowType()) missFlag_ = true;
    }
}

// The index must be one that slotTaking found, as -1 is not checked for. The slot is marked filled
// at once, while the check for a solved problem waits until the card has glided in.
void EquationMakerScene::dropInto(EquationMakerObject& card, int index) {
    sSlot& slot = slots_[index];
    record(card, /*isRight=*/true);
    missFlag_ = false;
    // No other card can be picked during the glide; checkSolved allows it again if slots are still
    // open.
    touchState_ = kBlocked;
    card.setSlotIn(true);
    card.stopAllActions();
    // The callback runs after this method has returned, so checkSolved already sees the raised
    // filledCount_. The lifted card then shrinks to the scale of the equation's row.
    card.run(sequence(moveTo(kSlotGlideTime, slot.centre()), [this, &card] {
        checkSolved();
        card.setShadowVisible(false);
        card.run(scaleTo(kSlotGlideTime, rowScale_));
    }));
    // An equal card may have come from another slot, so the slot takes over the tag of the card
    // that now lies in it.
    slot.tag = card.tag();
    slot.filled = true;
    card.setZOrder(kCardZ);
    sounds().playEffectSound(kSlotInSound);
    FireworksEffect::fireBehind(*this, kBurstZ, slotAreas());
    SoundEffect(kHitSound).play();
    ++filledCount_;
}

// Where the equation's numbers, signs and slots lie, in the layer's space: a right drop's bursts
// keep clear of them, as dashes across an empty slot or a number would read as part of it.
std::vector<Rect> EquationMakerScene::slotAreas() const {
    std::vector<Rect> areas;
    for (const sSlot& slot : slots_) {
        // Two opposite corners are converted from the board's space to the layer's, which gives
        // both the place and the size there.
        const Vec2 low = toLocal(board_->toWorld(slot.rect.origin));
        const Vec2 high = toLocal(board_->toWorld(slot.rect.at(Anchor::TopRight)));
        areas.push_back({low, Size(high.x - low.x, high.y - low.y)});
    }
    return areas;
}

// The card goes home in either case. Without a miss, as when it is let go over the panel, that
// happens silently and nothing is recorded.
void EquationMakerScene::release(EquationMakerObject& card) {
    if (missFlag_) record(card, /*isRight=*/false);
    sendHome(card);
    if (!missFlag_) return;
    sounds().playEffectSound(kBlockMissSound);
    SoundEffect(kSecondMissSound).play();
    FireworksEffect::miss();
    // Cleared so that the same miss cannot be counted again.
    missFlag_ = false;
}

// Stops the lift first, so that its scaling does not work against the return to scale 1.
void EquationMakerScene::sendHome(EquationMakerObject& card) {
    card.stopAllActions();
    card.run(together(moveTo(kHomeTime, card.getOriginPos()), scaleTo(kHomeTime, 1)));
    card.setZOrder(kCardZ);
}

// A 7 of the number row is logged as "/7/2". A right drop passes the same text as the answer, and
// a miss passes "None".
void EquationMakerScene::record(const EquationMakerObject& card, bool isRight) const {
    const std::string given = fmt::format("/{}/{}", card.getType(), card.getRowType());
    answerLog_.record(problemIndex_, given, isRight ? given : std::string("None"));
}

// Runs at the end of each glide. With three open slots the first two calls allow the next pick;
// the third leaves touches blocked until setGameStart opens the next problem.
void EquationMakerScene::checkSolved() {
    if (filledCount_ < answerCardCount_) {
        touchState_ = kAccepting;
        return;
    }
    // Raised before the clear animation, so setClearAnimationFlowEndDelay already sees the next
    // index. The raised value is also the solved problem's number counted from 1, which the
    // indicator expects.
    ++problemIndex_;
    progress_->setCurrent(problemIndex_, /*done=*/true);
    after(kSolvedDelay, [this] { setClearAnimationFlow(); });
}

// The old problem must be removed before setProblem, which would otherwise add its slots and cards
// to those of the solved one. After the last problem touches stay blocked and the game is
// completed after a short delay.
void EquationMakerScene::setClearAnimationFlowEndDelay() {
    if (problemIndex_ < problemCount_) {
        removeAllObject();
        setProblem();
        return;
    }
    touchState_ = kFinished;
    completeGameAfter(kPopupDelay);
}
