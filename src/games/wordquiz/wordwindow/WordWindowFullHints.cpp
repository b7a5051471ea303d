// The word window's full hints, after the right card: animal paws carry the stones, or cases of
// ten, onto the board and off it again, each group announced by its animal.
#include <algorithm>

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "games/wordquiz/wordwindow/WordWindowScene.h"
#include "games/wordquiz/wordwindow/WordWindowSpace.h"
#include "toolkit/GameFrame.h"

using namespace WordWindowSceneSpace;
using namespace zavedorovu::wordwindow;

namespace {

constexpr float kGameHeight = 1800;
constexpr float kOffScreen = 100;  // of a stone's middle, past the edge of what the window shows
// Rows lie 180 apart going down, and kRow stones fill one row, so slot 23 sits in row 2, 360 below
// the first row.
constexpr float kRowPitch = 180;
constexpr int kRow = 10;
constexpr float kEase = 3;
// Places in the stone's own coordinates. The paw is a child of the stone, so it comes down with it
// and needs no move of its own until it lets go.
constexpr Vec2 kPawOnStone{160, 580}, kMirroredPawOnStone{60, 580};
constexpr Size kCase{1900, 250};
constexpr float kCompareTop = 1360, kCompareBottom = 960;
constexpr float kCardsAbove = 1000;  // where the equation's cards wait, above their places

SoundEffect addOne() {
    return SoundEffect(sound("put_object_single"));
}
SoundEffect addTen() {
    return SoundEffect(sound("put_object_frame"));
}
SoundEffect takeOne() {
    return SoundEffect(sound("take_object_single"));
}
SoundEffect takeTen() {
    return SoundEffect(sound("take_object_frame"));
}

// What comes onto the board waits hidden beyond the window's edge until its time.
Action comeDown(Node& node, Seconds at, Vec2 to) {
    // Hidden at once, while the hint is still being built; only the returned action waits. `at`
    // therefore counts from the moment the action is run, and the callers pass sequenceTime as it
    // stands when they build the step.
    node.setVisible(false);
    return sequence(wait(at), show(), easeOut(moveTo(stoneMoveTime, to), kEase));
}

// What is carried off the board is put away once it is out of sight.
Action carryOff(Vec2 to) {
    return sequence(moveTo(pawLeaveTime, to), hide());
}

Sprite* addPaw(Node& parent, const std::string& image, Vec2 at, bool flipX = false,
               bool flipY = false) {
    // With z 10 the paw is drawn above siblings of lower z. The result can be null, so a caller
    // that moves the paw later tests it first.
    Sprite* paw = parent.add(Sprite::create(image), {.at = at, .z = 10});
    if (paw) {
        paw->setFlippedX(flipX);
        paw->setFlippedY(flipY);
    }
    return paw;
}

}  // namespace

// The game's upper edge, or the window's where it shows more above the game: what waits above the
// screen must wait above that, not in the band that a taller window shows.
float WordWindowScene::screenTop() const {
    return std::max(kGameHeight, visibleArea(*gameNode).maxY());
}

float WordWindowScene::getTopPosY() const {
    // Measured from the visible top: a window showing up to 2000 makes a stone wait at 2100, while
    // one showing 1800 or less gives 1900.
    return screenTop() + kOffScreen;
}

float WordWindowScene::getBottomPosY() const {
    // The mirror of the upper edge: the lower of 0 and the window's visible bottom, less the
    // margin, so a window that shows 150 below the game gives -250.
    return std::min(0.0f, visibleArea(*gameNode).minY()) - kOffScreen;
}

float WordWindowScene::getCurLinePosY() const {
    return startPosY - kRowPitch * float(curLine);
}

void WordWindowScene::calculateCurLine() {
    // The row of the next free slot, for adding: with 10 stones down, the next is slot 10 and the
    // row is already 1.
    curLine = accumulateCount / kRow;
}

void WordWindowScene::calculateCurLineSub() {
    // The row of the last stone, for taking away. It differs from the adding rule at full rows: 10
    // stones give row 0 here, not 1, since the stone to take is slot 9. Zero also gives row 0, and
    // a count over 40 leaves curLine as it was.
    const int n = accumulateCount;
    if (n <= 10)
        curLine = 0;
    else if (n <= 20)
        curLine = 1;
    else if (n <= 30)
        curLine = 2;
    else if (n <= 40)
        curLine = 3;
}

void WordWindowScene::playAddStoneAll(int group, int count) {
    const std::string image = picture(currentProblem.objectImages[std::size_t(group)]);
    // The split is taken once, before the loops, because each step below moves accumulateCount on.
    // The order matters too: a pack fills slots 0 to 9 of the current row, so the singles ahead of
    // it have to bring the count to a full ten.
    const Run run = splitAddition(count, accumulateCount);
    for (int i = 0; i < run.singles; ++i) playAddStone(image);
    for (int i = 0; i < run.packs; ++i) playAddStonePack(image);
    for (int i = 0; i < run.rest; ++i) playAddStone(image);
}

void WordWindowScene::playSubStoneAll(int count) {
    const std::string image = picture(currentProblem.objectImages[0]);
    // As in adding, the split is fixed before the count starts to fall. A pack empties the whole
    // current row, so the singles before it have to take the stones of a part-filled row first.
    const Run run = splitSubtraction(count, accumulateCount);
    for (int i = 0; i < run.singles; ++i) playSubStone(image);
    for (int i = 0; i < run.packs; ++i) playSubStonePack(image);
    for (int i = 0; i < run.rest; ++i) playSubStone(image);
}

void WordWindowScene::playAddStone(const std::string& image) {
    const float top = getTopPosY();
    // The count is also the index of the next free slot. It goes up while the hint is built, not
    // when the stone lands, so it runs ahead of what is on the screen.
    const int s = accumulateCount;
    const Vec2 target{slotX(s), getCurLinePosY()};
    Sprite* stone = addStone(image, {target.x, top});
    // Stones are kept in the order they come, one per slot, which lets subtraction find the stone
    // of slot s at index s. Past kMostStones a stone still comes down but is not remembered.
    if (stoneCount < kMostStones) stoneSprites[std::size_t(stoneCount++)] = stone;
    // Slots 5 to 9 of a row, its right half, get the mirrored paw.
    const bool mirrored = s % kRow > 4;
    Sprite* paw = addPaw(*stone, picture(getCatFilename()),
                         mirrored ? kMirroredPawOnStone : kPawOnStone, mirrored);
    stone->run(sequence(comeDown(*stone, sequenceTime, target), [paw, target, top] {
        // The stone has landed and stays, so the paw moves alone, in the stone's coordinates.
        // Adding top - target.y sends it up by the distance the stone came down: with top 1900 and
        // a target at 1000 it goes from 580 to 1480.
        if (paw) paw->run(moveTo(pawLeaveTime, {kPawOnStone.x, kPawOnStone.y + (top - target.y)}));
        addOne().play();
    }));
    ++accumulateCount;
    calculateCurLine();
    // Only stoneDelay separates the starts of two stones; the next does not wait for this one's
    // fall and the paw's leaving to be counted in, as it does after a pack.
    sequenceTime += stoneDelay;
}

void WordWindowScene::playAddStonePack(const std::string& image) {
    const float screen = screenTop();
    const float y = getCurLinePosY();
    // The children are placed at their final coordinates and the pack itself is shifted, so
    // bringing it to {0, 0} puts everything in place. With this shift the row at y starts at 150
    // above the screen's top.
    Node* pack = sequenceNode->add(create<Node>(), {.at = {0, screen - y + 150}});
    for (int i = 0; i < kRow; ++i) {
        Sprite* stone = addStone(image, {slotX(i), y}, pack);
        if (stoneCount < kMostStones) stoneSprites[std::size_t(stoneCount++)] = stone;
    }
    // The case and paws have a node of their own beside the stones, so that they can leave while
    // the stones stay in the row.
    Node* carrier = pack->add(create<Node>());
    carrier->addIfAny(NineSlice::create(picture("wordwindow-stone-case.png")),
                      {.at = {1283, y + 5}, .size = kCase});
    addPaw(*carrier, picture(getCatFilename()), {400, y + 480});
    addPaw(*carrier, picture(getCatFilename()), {2160, y + 480}, true);
    pack->run(sequence(comeDown(*pack, sequenceTime, {0, 0}), [carrier, y, screen] {
        carrier->run(moveTo(pawLeaveTime, {0, screen - y + 340}));
        addTen().play();
    }));
    accumulateCount += kRow;
    // The whole fall and the carrier's leaving are counted before the next step, plus a pause.
    sequenceTime += stoneMoveTime + pawLeaveTime + groupDelay;
    calculateCurLine();
}

void WordWindowScene::playSubStone(const std::string& image) {
    const float top = getTopPosY();
    // The last stone on the board. With none left the method returns before it adds a node or
    // spends any time.
    const int s = accumulateCount - 1;
    if (s < 0) return;
    // This relies on curLine following the subtraction rule, the row of the last stone, so
    // calculateCurLineSub has to run before the first stone is taken.
    const float x = slotX(s), y = getCurLinePosY();
    const bool mirrored = s % kRow > 4;
    Node* hand = sequenceNode->add(create<Node>(), {.at = {x, top}});
    // The stone on the board never moves. The hand brings a hidden copy, and on landing the copy
    // and the empty outline are shown in the same step in which the real stone is hidden, so the
    // stone seems to be picked up.
    Sprite* carried = addCarriedStone(image, {0, 0}, *hand);
    carried->setVisible(false);
    addPaw(*hand, picture(getCatFilename()), mirrored ? Vec2(-40, 480) : Vec2(60, 480), mirrored);
    Sprite* outline = addPlace(picture("wordwindow-stone-empty.png"), {x, y});
    outline->setVisible(false);
    // A slot past the remembered stones gives null, which the landing step tests before hiding it.
    Node* taken = s < kMostStones ? stoneSprites[std::size_t(s)] : nullptr;
    hand->run(
        sequence(comeDown(*hand, sequenceTime, {x, y}), [hand, carried, outline, taken, x, top] {
            carried->setVisible(true);
            hand->run(carryOff({x, top}));
            outline->setVisible(true);
            if (taken) taken->setVisible(false);
            takeOne().play();
        }));
    --accumulateCount;
    calculateCurLineSub();
    sequenceTime += stoneDelay;
}

void WordWindowScene::playSubStonePack(const std::string& image) {
    const float screen = screenTop();
    const float y = getCurLinePosY();
    const int a = accumulateCount;
    Node* pack = sequenceNode->add(create<Node>(), {.at = {0, screen - y + 150}});
    // Ten hidden copies ride inside the pack, apart from the case and paws, which are seen coming
    // down empty.
    Node* carried = pack->add(create<Node>(), {.visible = false});
    for (int i = 0; i < kRow; ++i) addCarriedStone(image, {slotX(i), y}, *carried);
    Node* carrier = pack->add(create<Node>());
    carrier->addIfAny(NineSlice::create(picture("wordwindow-stone-case.png")),
                      {.at = {1283, y + 5}, .size = kCase});
    addPaw(*carrier, picture(getCatFilename()), {400, y + 480});
    addPaw(*carrier, picture(getCatFilename()), {2160, y + 480}, true);
    Node* outlines = sequenceNode->add(create<Node>(), {.visible = false});
    for (int i = 0; i < kRow; ++i)
        addPlace(picture("wordwindow-stone-empty.png"), {slotX(i), y}, outlines);
    // The stones to hide are gathered now and copied into the landing step, because
    // accumulateCount will have changed by then. From 20 stones these are slots 19 down to 10; the
    // lower bound of 0 keeps the index from going negative.
    std::vector<Node*> hidden;
    for (int i = a - 1; i >= std::max(0, a - kRow); --i) {
        if (i < kMostStones) hidden.push_back(stoneSprites[std::size_t(i)]);
    }
    pack->run(sequence(comeDown(*pack, sequenceTime, {0, 0}),
                       [pack, carried, outlines, hidden, y, screen] {
                           outlines->setVisible(true);
                           for (Node* stone : hidden) {
                               if (stone) stone->setVisible(false);
                           }
                           carried->setVisible(true);
                           // Here the whole pack leaves, copies, case and paws together, back to
                           // where it started; in adding only the carrier goes.
                           pack->run(carryOff({0, screen - y + 150}));
                           takeTen().play();
                       }));
    sequenceTime += stoneMoveTime + pawLeaveTime + groupDelay;
    accumulateCount -= kRow;
    calculateCurLineSub();
}

void WordWindowScene::playHintSequenceAddition() {
    for (int k = 0; k < kGroups; ++k) {
        // The animal is chosen before the group is built, since the paws' picture is asked for as
        // each paw is made.
        selectCatType();
        // The sound falls in the pause before the group: sequenceTime is when its first stone
        // starts, and groupDelay earlier is when the animal is announced. The pause added at the
        // end of each turn makes room for the next one.
        playSoundAnimal(k, sequenceTime - groupDelay);
        playAddStoneAll(k, currentProblem.objectCounts[std::size_t(k)]);
        sequenceTime += groupDelay;
    }
}

void WordWindowScene::playHintSequenceSubtraction() {
    selectCatType();
    playSoundAnimal(0, sequenceTime - groupDelay);
    playAddStoneAll(0, currentProblem.objectCounts[0]);
    sequenceTime += groupDelay;
    // Adding leaves curLine at the row of the next free slot. After exactly 10 stones that is row
    // 1, while the first stone to take lies in row 0, so the row is worked out again by the
    // subtraction rule.
    calculateCurLineSub();
    for (int k = 1; k < kGroups; ++k) {
        selectCatType();
        playSoundAnimal(k, sequenceTime - groupDelay);
        playSubStoneAll(currentProblem.objectCounts[std::size_t(k)]);
        sequenceTime += groupDelay;
    }
}

void WordWindowScene::playHintSequenceComparison() {
    sequenceNode->add(Sprite::create(picture("wordwindow-comparison-line-copy.png")),
                      {.at = compareLinePlace(currentProblem)});
    const int top = currentProblem.objectCounts[0], bottom = currentProblem.objectCounts[1];
    // With equal counts this is false, but it decides nothing then, as the second part below has
    // no stones.
    const bool topIsMore = bottom < top;
    selectCatType();
    playSoundAnimal(0, sequenceTime - groupDelay);
    // The first choice is kept aside and put into catType2 after the second, so both sides have
    // their animal before any paw is made.
    const int first = catType;
    selectCatType();
    catType2 = first;
    const auto all = [&](int part, int count) {
        const Run run = splitAddition(count, accumulateCount);
        for (int i = 0; i < run.singles; ++i) playAddStoneComparison(part, topIsMore);
        for (int i = 0; i < run.packs; ++i) playAddStonePackComparison(part, topIsMore);
        for (int i = 0; i < run.rest; ++i) playAddStoneComparison(part, topIsMore);
    };
    // First come the pairs, a stone on both sides at once, then the surplus on the longer side
    // alone. Counts of 7 and 4 give four pairs and then three stones on top.
    all(0, std::min(top, bottom));
    sequenceTime += groupDelay;
    all(1, std::abs(top - bottom));
}

void WordWindowScene::playAddStoneComparison(int part, bool topIsMore) {
    const float top = getTopPosY();
    const float bottom = getBottomPosY();
    const int c = accumulateCount;
    // accumulateCount counts places along a side here, not stones, since a pair raises it by one.
    // Place 12 is in the second row: 1360 - 180 = 1180 on top and 960 - 180 = 780 below.
    const float row = kRowPitch * float(c / kRow);
    const float x = slotX(c);
    const bool mirrored = c % kRow > 4;
    // Part 0 brings a stone to both sides; part 1 only to the side that has more.
    const bool withTop = part == 0 || topIsMore;
    const bool withBottom = part == 0 || !topIsMore;
    if (withTop) {
        const float ty = kCompareTop - row;
        Sprite* stone = addStone(picture(currentProblem.objectImages[0]), {x, top});
        Sprite* paw = addPaw(*stone, picture(getCatFilename()),
                             mirrored ? kMirroredPawOnStone : kPawOnStone, mirrored);
        stone->run(sequence(comeDown(*stone, sequenceTime, {x, ty}), [paw, ty, top] {
            if (paw) paw->run(moveTo(pawLeaveTime, {kPawOnStone.x, kPawOnStone.y + top - ty}));
            addOne().play();
        }));
    }
    if (withBottom) {
        const float by = kCompareBottom - row;
        Sprite* stone = addStone(picture(currentProblem.objectImages[1]), {x, bottom});
        // The lower stones rise from under the screen, so the paw is turned upside down and holds
        // the stone from below.
        Sprite* paw = addPaw(*stone, picture(getCatFilename2()),
                             mirrored ? Vec2(60, -405) : Vec2(160, -405), mirrored, true);
        // In a pair both stones land at the same time and the upper one makes the sound; the lower
        // one sounds only when it comes by itself.
        const bool alone = !withTop;
        stone->run(sequence(comeDown(*stone, sequenceTime, {x, by}), [paw, by, alone] {
            // The way down: past the stone's start, 100 under the game's edge, by a further 580.
            // For by = 960 the paw goes to -1640 in the stone's coordinates.
            if (paw) paw->run(moveTo(pawLeaveTime, {160, -(by + 100 + 580)}));
            if (alone) addOne().play();
        }));
    }
    ++accumulateCount;
    sequenceTime += stoneDelay;
}

void WordWindowScene::playAddStonePackComparison(int part, bool topIsMore) {
    const float screen = screenTop();
    const bool withTop = part == 0 || topIsMore;
    const bool withBottom = part == 0 || !topIsMore;
    if (withTop) {
        Node* pack = sequenceNode->add(create<Node>(), {.at = {0, screen - kCompareTop + 150}});
        addRow(picture(currentProblem.objectImages[0]), kCompareTop, 0, pack);
        Node* carrier = pack->add(create<Node>());
        carrier->addIfAny(NineSlice::create(picture("wordwindow-stone-case.png")),
                          {.at = {1283, kCompareTop + 5}, .size = kCase});
        // 1840 is kCompareTop + 480, the paws' usual height above a row; it has to change together
        // with kCompareTop.
        addPaw(*carrier, picture(getCatFilename()), {400, 1840});
        addPaw(*carrier, picture(getCatFilename()), {2160, 1840}, true);
        pack->run(sequence(comeDown(*pack, sequenceTime, {0, 0}), [carrier, screen] {
            carrier->run(moveTo(pawLeaveTime, {0, screen - kCompareTop + 340}));
            addTen().play();
        }));
    }
    if (withBottom) {
        // The shift puts the lower row, whose place is 960, at -530 to begin with, so it rises
        // into place as the upper one comes down.
        Node* pack = sequenceNode->add(create<Node>(), {.at = {0, -1490}});
        addRow(picture(currentProblem.objectImages[1]), kCompareBottom, 0, pack);
        Node* carrier = pack->add(create<Node>());
        carrier->addIfAny(NineSlice::create(picture("wordwindow-stone-case.png")),
                          {.at = {1283, kCompareBottom + 5}, .size = kCase});
        addPaw(*carrier, picture(getCatFilename2()), {400, 555}, false, true);
        addPaw(*carrier, picture(getCatFilename2()), {2160, 555}, true, true);
        const bool alone = !withTop;
        pack->run(sequence(comeDown(*pack, sequenceTime, {0, 0}), [carrier, alone] {
            carrier->run(moveTo(pawLeaveTime, {0, -1300}));
            if (alone) addTen().play();
        }));
    }
    // One case per side still counts as ten places, whether one side or both received it, and both
    // sides share the time added below.
    accumulateCount += kRow;
    sequenceTime += stoneMoveTime + pawLeaveTime + groupDelay;
}

void WordWindowScene::playHintSequenceMultiply() {
    const float screen = screenTop();
    selectCatType();
    playSoundAnimal(0, sequenceTime - groupDelay);
    const int rows = currentProblem.objectCounts[0], perRow = currentProblem.objectCounts[1];
    // Centres the row on x = 1280. Four stones start at 470 + 180 * 3 = 1010 and end at 1550; for
    // five, integer division gives the same 1010, and the 90 taken off below makes it 920 to 1640.
    float x0 = 470 + 180 * float(5 - perRow / 2);
    if (perRow % 2 == 1) x0 -= 90;
    // The first row goes higher the more rows there are: 1185 for two, 1185 + 90 = 1275 for three
    // and 1365 for four. Later rows go down from it by 200, not 180, to leave room for the cases.
    float y0 = 1365 - 180 * float(2 - rows / 2);
    if (rows % 2 == 1) y0 += 90;
    // The case reaches 140 past the middle of the outer stones: four stones give 820, that is 870
    // to 1690 around stones at 1010 to 1550.
    const float w = 180 * float(perRow) + 100;
    for (int r = 0; r < rows; ++r) {
        const float y = y0 - 200 * float(r);
        // The fourth row comes up from under the screen, with its paws below it and upside down;
        // the others come from above.
        const bool fromBelow = r == 3;
        Node* row = sequenceNode->add(create<Node>(),
                                      {.at = {0, fromBelow ? -(y + 150) : screen - y + 150}});
        for (int j = 0; j < perRow; ++j) {
            addStone(picture(currentProblem.objectImages[0]), {x0 + 180 * float(j), y}, row);
        }
        // The case is added to the row and not to the paws, so it stays around the stones when the
        // paws leave.
        row->addIfAny(NineSlice::create(picture("wordwindow-stone-case.png")),
                      {.at = {1280, y + 5}, .size = {w, 256}});
        Node* paws = row->add(create<Node>());
        if (fromBelow) {
            addPaw(*paws, picture(getCatFilename()), {1280 - w / 2 + 80, y - 460}, false, true);
            addPaw(*paws, picture(getCatFilename()), {1280 + w / 2 - 80, y - 460}, true, true);
        } else {
            addPaw(*paws, picture(getCatFilename()), {1280 - w / 2 + 80, y + 470});
            addPaw(*paws, picture(getCatFilename()), {1280 + w / 2 - 80, y + 470}, true);
        }
        const Vec2 away = fromBelow ? Vec2(0, -(y + 340)) : Vec2(0, screen - y + 340);
        row->setVisible(false);
        // Written out instead of using comeDown because the sound belongs at the start of the
        // movement here, between showing the row and moving it.
        row->run(sequence(
            wait(sequenceTime), show(), [] { addTen().play(); },
            easeOut(moveTo(stoneMoveTime, {0, 0}), kEase),
            [paws, away] { paws->run(moveTo(pawLeaveTime, away)); }));
        sequenceTime += stoneMoveTime + pawLeaveTime + groupDelay;
    }
}

void WordWindowScene::playHintSequenceInclusion() {
    const float screen = screenTop();
    const int total = currentProblem.getTotalObjectCount();
    // Up to ten places make one row at 1070. More start at 1160, with the second row at 980.
    const float top = total <= kRow ? 1070 : 1160;
    const auto xOf = [](int i) { return slotX(i); };
    const auto yOf = [&](int i) { return top - kRowPitch * float(i / kRow); };
    Node* places = sequenceNode->add(create<Node>());
    for (int i = 0; i < total; ++i)
        addPlace(picture("wordwindow-stone-black.png"), {xOf(i), yOf(i)}, places);
    for (int k = 0; k < kGroups; ++k) {
        selectCatType();
        playSoundAnimal(k, sequenceTime - groupDelay);
        const int n = currentProblem.objectCounts[std::size_t(k)];
        // An empty group would have its last slot before its first, and the slide a negative
        // length, so it brings no paw and takes no time.
        if (n <= 0) continue;
        // First and last slot of this group. With 7 stones already down, 6 more cover slots 7 to
        // 12.
        const int s = accumulateCount, e = s + n - 1;
        Sprite* paw = sequenceNode->add(Sprite::create(picture(getCatFilename())),
                                        {.at = {xOf(s) + 70, screen + 580}, .z = 10});
        // The paw comes down to 390 above the row and lifts to 440, the height it slides at. Its
        // later moves are separate actions on the same sprite, kept from overlapping only by the
        // sequenceTime each one waits for.
        paw->run(sequence(wait(sequenceTime),
                          easeOut(moveTo(stoneMoveTime, {xOf(s) + 70, yOf(s) + 390}), kEase),
                          moveTo(0.1f, {xOf(s) + 70, yOf(s) + 440})));
        sequenceTime += stoneMoveTime + 0.1f;
        // The group lies wholly in the first row or wholly past it, so one slide is enough.
        // Otherwise, as with slots 7 to 12, the paw slides over 7 to 9, leaves, and comes back for
        // 10 to 12.
        if (e <= 9 || s >= 10) {
            slidePaw(paw, s, e, yOf(s), k);
            paw->run(sequence(wait(sequenceTime), moveTo(0.1f, {xOf(e) + 70, yOf(e) + 390}),
                              easeOut(moveTo(pawLeaveTime, {xOf(e) + 70, screen + 580}), kEase)));
        } else {
            slidePaw(paw, s, 9, yOf(s), k);
            sequenceTime -= 0.1f;  // the crossing goes on at once
            // A group that crosses goes past slot 9, so the board has two rows and the first is at
            // 1160: 1550 is 1160 + 390. Once out of sight the paw is set down above the start of
            // the second row without being seen to travel there.
            paw->run(sequence(wait(sequenceTime), moveTo(0.1f, {2160, 1550}),
                              easeOut(moveTo(pawLeaveTime, {2160, screen + 580}), kEase),
                              place({540, screen + 400})));
            sequenceTime += 0.1f + pawLeaveTime + 0.1f;
            // The second row is at 980, so 1370 and 1420 are the same 390 and 440 above it as on
            // the first landing.
            paw->run(sequence(wait(sequenceTime),
                              easeOut(moveTo(stoneMoveTime, {540, 1370}), kEase),
                              moveTo(0.1f, {540, 1420})));
            sequenceTime += stoneMoveTime + 0.1f + 0.1f;
            slidePaw(paw, 10, e, yOf(10), k);
            paw->run(sequence(wait(sequenceTime), moveTo(0.1f, {xOf(e) + 70, 1370}),
                              easeOut(moveTo(pawLeaveTime, {xOf(e) + 70, screen + 580}), kEase)));
        }
        sequenceTime += 0.1f + pawLeaveTime;
        accumulateCount += n;
        sequenceTime += groupDelay;
    }
}

// The paw slides along one row from slot `first` to slot `last`, bobbing, and the stones appear
// under it as it passes.
void WordWindowScene::slidePaw(Sprite* paw, int first, int last, float y, int group) {
    // The number of gaps between stones, each taking 0.1 seconds. A single stone gives 0: the paw
    // stays at its slot, nothing bobs, and the stone appears at once.
    const int steps = last - first;
    const std::string image = picture(currentProblem.objectImages[std::size_t(group)]);
    // The sound loops for as long as the slide lasts, so the last step has to stop it.
    paw->run(sequence(
        wait(sequenceTime), [this] { playSoundPutObjectRow(); },
        moveTo(0.1f * float(steps), {slotX(last) + 70, y + 440}),
        [this] { stopSoundPutObjectRow(); }));
    // Each bob is its own action running alongside the slide, alternately down and up. Its offset
    // of zero leaves the place where the slide ends unchanged.
    for (int j = 1; j < steps; ++j) {
        paw->run(sequence(wait(sequenceTime + 0.1f * float(j)),
                          jumpBy(0.1f, {0, 0}, j % 2 == 1 ? -40.0f : 40.0f)));
    }
    for (int i = first; i <= last; ++i) {
        Sprite* stone = addStone(image, {slotX(i), y});
        stone->setVisible(false);
        // The stone shows when the paw reaches its slot: for slots 7 to 9 at 0, 0.1 and 0.2
        // seconds into the slide.
        stone->run(sequence(wait(sequenceTime + 0.1f * float(i - first)), show()));
    }
    // The slide's length and a short rest of 0.1, which the crossing between rows takes back.
    sequenceTime += 0.1f * float(steps) + 0.1f;
}

void WordWindowScene::playHintSequenceEquation() {
    selectCatType();
    playSoundAnimal(0, sequenceTime - groupDelay);
    const Equation e = equationOf(currentProblem);
    Node* question = nullptr;
    // Zero unless the window shows more than the game's height; otherwise the cards wait higher by
    // that much, 200 for a window showing up to 2000.
    const float shownAbove = screenTop() - kGameHeight;  // the band a taller window shows
    for (int i = 0; i < 5; ++i) {
        const float x = equationCardX(i);
        Node* card = addEquationCard(i, {x, kEquationCardY + kCardsAbove + shownAbove}, true);
        // The loop covers slots 0 to 4, and the unknown slot has to be one of them for the second
        // half to have a card to turn.
        if (i == e.unknownSlot) question = card;
        Sprite* paw = addPaw(*card, picture(getCatFilename()), {250, 680});
        card->run(sequence(comeDown(*card, sequenceTime, {x, kEquationCardY}), [paw] {
            if (paw) paw->run(moveTo(pawLeaveTime, {250, 1680}));
            addOne().play();
        }));
        // The cards come strictly one after another: each fall and the paw's leaving are counted
        // before the next card starts.
        sequenceTime += stoneMoveTime + pawLeaveTime + stoneDelay;
    }
    sequenceTime += groupDelay;
    selectCatType();
    playSoundAnimal(1, sequenceTime - groupDelay);
    // The card is still waiting above when this is read, but it comes straight down, so its x is
    // already the final one.
    const float u = question->position().x;
    Sprite* paw = sequenceNode->add(Sprite::create(picture(getCatFilename())),
                                    {.at = {u + 67, kEquationCardY + 1432}, .z = 10});
    const int value = e.unknownValue;
    paw->run(sequence(comeDown(*paw, sequenceTime, {u + 67, kEquationCardY + 432}),
                      [this, paw, question, u, value] {
                          // The card starts to turn as the paw starts to leave, not after it has
                          // gone.
                          paw->run(moveTo(pawLeaveTime, {u + 67, kEquationCardY + 1432}));
                          turnQuestionCard(question, value);
                      }));
    // The flip is counted as well, so whatever is timed by sequenceTime next starts after the
    // answer is shown.
    sequenceTime += stoneMoveTime + pawLeaveTime + cardFlipTime + groupDelay;
}

void WordWindowScene::playSoundPutObjectRow() {
    putObjectRowEffect.playLoop();
}

void WordWindowScene::stopSoundPutObjectRow() {
    putObjectRowEffect.stop();
}
