// The word window's hints: their start and end, the stones they share, and the simple hints that
// follow a touch on the board or a wrong card.
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "games/wordquiz/wordwindow/WordWindowScene.h"
#include "games/wordquiz/wordwindow/WordWindowSpace.h"

using namespace WordWindowSceneSpace;
using namespace zavedorovu::wordwindow;

namespace {

// Heights of the rows in the simple hints. A single row lies midway between the two: (1160 + 980)
// / 2 = 1070.
constexpr float kSimpleTopRow = 1160, kSimpleLowRow = 980, kSimpleOneRow = 1070;
constexpr float kRowPitch = 180;
// First rows of the two amounts compared. A second row lies 180 lower, at 1180 and 780, so the two
// amounts do not overlap.
constexpr float kCompareTop = 1360, kCompareBottom = 960;
constexpr int kRow = 10;
constexpr Vec2 kCardMiddle{183, 248};
constexpr float kCardStoneScale = 0.45f;
constexpr int kSignZ = 5;
constexpr int kQuestionTag = 10;
// Part of its full width that a turning card starts from.
constexpr float kTurnedScale = 0.125f;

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

}  // namespace

// Clears the state only; the nodes are removed by releaseSequence(). The hints rely on starting
// from here: sequenceTime is the moment at which the next step is placed, and accumulateCount is
// both the number of stones laid and the next free slot.
void WordWindowScene::resetSequence() {
    sequencePlaying = false;
    simpleSequenceMode = false;
    accumulateCount = 0;
    selectedCatTypes.clear();
    catType = catType2 = 0;
    sequenceTime = 0;
    stoneSprites.fill(nullptr);
    stoneCount = 0;
    curLine = 0;
    stoneType = 0;
    startPosY = 0;
}

void WordWindowScene::releaseSequence() {
    stopSoundPutObjectRow();
    // A second call finds null here and removes nothing, so this may be called without a hint.
    if (sequenceNode) sequenceNode->removeFromParent();
    sequenceNode = nullptr;
}

void WordWindowScene::onEndPlayBoardFlip1() {
    // The flag must be set by the time the first half of the turn ends, as it alone decides
    // between the two kinds of hint.
    if (simpleSequenceMode) return playHintSimpleSequence();
    createRightFormula();
    playHintSequence();
}

// Builds the whole hint at once. Each step is hung on a wait of sequenceTime, which is then moved
// on, so that at the end it holds the hint's length. An equation, for example, reaches 3.5 s and
// the board starts to turn back at 5.5 s.
void WordWindowScene::playHintSimpleSequence() {
    sequenceNode = gameNode->add(create<Node>(), {.at = {rowShift(currentProblem), 0}});
    switch (currentProblem.type()) {
        case Type::Addition:
            playHintSimpleSequenceAddition();
            break;
        case Type::Subtraction:
            playHintSimpleSequenceSubtraction();
            break;
        case Type::Comparison:
            playHintSimpleSequenceComparison();
            break;
        case Type::Multiply:
            playHintSimpleSequenceMultiply();
            break;
        case Type::Inclusion:
            playHintSimpleSequenceInclusion();
            break;
        case Type::Equation:
            playHintSimpleSequenceEquation();
            break;
    }
    sequenceTime += simpleSequenceEndDelay;
    playBoardFlip2(sequenceTime);
}

// A long hint is played faster, so that its steps take 7 s.
void WordWindowScene::playHintSequence() {
    sequenceNode = gameNode->add(create<Node>(), {.at = {rowShift(currentProblem), 0}});
    startPosY = calculateStartPosY(currentProblem);
    // The hint's first step waits one second; that second is left out of the length measured
    // below.
    sequenceTime += sequenceStartDelay;
    switch (currentProblem.type()) {
        case Type::Addition:
            playHintSequenceAddition();
            break;
        case Type::Subtraction:
            playHintSequenceSubtraction();
            break;
        case Type::Comparison:
            playHintSequenceComparison();
            break;
        case Type::Multiply:
            playHintSequenceMultiply();
            break;
        case Type::Inclusion:
            playHintSequenceInclusion();
            break;
        case Type::Equation:
            playHintSequenceEquation();
            break;
    }
    // With 10.5 s of steps the speed becomes 10.5 / 7 = 1.5. The stage's clock governs the wait
    // below too, so it still ends with the steps, and onEndSequence() sets the speed back.
    const Seconds steps = sequenceTime - sequenceStartDelay;
    if (steps > maxSequenceTime) setGameSpeed(steps / maxSequenceTime);
    run(sequence(wait(sequenceTime), [this] { onEndSequence(); }));
}

// The node's name tells a stone on the board from a carried one and from a mark of a place.
// Without a parent the stone goes to sequenceNode, which must exist.
Sprite* WordWindowScene::addStone(const std::string& image, Vec2 at, Node* parent) {
    return (parent ? parent : sequenceNode)
        ->add(Sprite::create(image), {.at = at, .name = "stone"});
}

Sprite* WordWindowScene::addCarriedStone(const std::string& image, Vec2 at, Node& paw) {
    return paw.add(Sprite::create(image), {.at = at, .name = "carried"});
}

Sprite* WordWindowScene::addPlace(const std::string& image, Vec2 at, Node* parent) {
    return (parent ? parent : sequenceNode)
        ->add(Sprite::create(image), {.at = at, .name = "place"});
}

// Ten stones on the slots of one row, in a node of their own.
Node* WordWindowScene::addRow(const std::string& image, float y, int firstSlot, Node* parent) {
    Node* row = (parent ? parent : sequenceNode)->add(create<Node>());
    // The stones are added in slot order and are the row's only children; the subtraction hint
    // relies on this when it looks them up by position.
    for (int i = 0; i < kRow; ++i) addStone(image, {slotX(i), y}, row);
    (void)firstSlot;
    return row;
}

// Hidden until its time comes, then shown with its sound.
void WordWindowScene::revealAt(Node* node, const SoundEffect& sound) {
    // The wait is read from sequenceTime now, so callers move the time on after this call. Nodes
    // revealed without a change of time in between appear together.
    node->setVisible(false);
    node->run(sequence(wait(sequenceTime), [node, sound] {
        node->setVisible(true);
        sound.play();
    }));
}

// Serves inclusion as well as addition. The groups share accumulateCount, so each goes on from the
// slot where the one before it ended. A group costs stoneDelay at its end even when it is empty.
void WordWindowScene::playHintSimpleSequenceAddition() {
    const Problem& p = currentProblem;
    const bool isInclusion = p.type() == Type::Inclusion;
    const float top = p.getTotalObjectCount() <= kRow ? kSimpleOneRow : kSimpleTopRow;
    // With more than ten stones in all, slot 13 falls in the second row: 1160 - 180 = 980.
    const auto slotY = [&](int slot) { return top - kRowPitch * float(slot / kRow); };
    for (int k = 0; k < kGroups; ++k) {
        const int n = p.objectCounts[std::size_t(k)];
        const std::string image = picture(p.objectImages[std::size_t(k)]);
        const auto singles = [&](int count) {
            for (int i = 0; i < count; ++i) {
                revealAt(addStone(image, {slotX(accumulateCount), slotY(accumulateCount)}),
                         addOne());
                ++accumulateCount;
                sequenceTime += simpleStoneDelay;
            }
        };
        // A first group of ten or more starts with a full row. For 13 the row appears at once, and
        // slots 10, 11 and 12 follow one by one a second later. Inclusion lays its stones singly.
        if (!isInclusion && k == 0 && n >= kRow) {
            revealAt(addRow(image, kSimpleTopRow, 0), addTen());
            accumulateCount = kRow;
            sequenceTime += groupDelay;
            for (int i = 0; i < n - kRow; ++i) {
                revealAt(addStone(image, {slotX(accumulateCount), kSimpleLowRow}), addOne());
                ++accumulateCount;
                sequenceTime += simpleStoneDelay;
            }
        } else if (!isInclusion && k == p.getLastObjectCountIndex() && n >= kRow &&
                   p.getTotalObjectCount() == 2 * kRow) {
            // With 20 in all, the last group first fills up the top row and then brings the lower
            // one whole. For 6 + 14, four single stones take slots 6 to 9 and the other ten make
            // the lower row.
            singles(n - kRow);
            revealAt(addRow(image, kSimpleLowRow, accumulateCount), addTen());
            accumulateCount += kRow;
        } else {
            singles(n);
        }
        sequenceTime += stoneDelay;
    }
}

// Lays out the first count, then takes the later groups away from it. stoneSprites keeps the node
// of each slot, so that the second half can hide exactly the stones it takes.
void WordWindowScene::playHintSimpleSequenceSubtraction() {
    const Problem& p = currentProblem;
    const int m = p.objectCounts[0];
    const std::string image = picture(p.objectImages[0]);
    const auto record = [&](Node* row, int first) {
        for (int i = 0; i < kRow; ++i)
            stoneSprites[std::size_t(first + i)] = row->children()[std::size_t(i)].get();
    };
    if (m >= kRow) {
        Node* first = addRow(image, kSimpleTopRow, 0);
        record(first, 0);
        revealAt(first, addTen());
        sequenceTime += groupDelay;
        // Twenty stones come as two rows, one second apart. Between 11 and 19 the stones past the
        // first row come singly.
        if (m == 2 * kRow) {
            Node* second = addRow(image, kSimpleLowRow, kRow);
            record(second, kRow);
            revealAt(second, addTen());
        } else {
            for (int s = kRow; s < m; ++s) {
                Sprite* stone = addStone(image, {slotX(s), kSimpleLowRow});
                stoneSprites[std::size_t(s)] = stone;
                revealAt(stone, addOne());
                sequenceTime += simpleStoneDelay;
            }
        }
    } else {
        for (int s = 0; s < m; ++s) {
            Sprite* stone = addStone(image, {slotX(s), kSimpleOneRow});
            stoneSprites[std::size_t(s)] = stone;
            revealAt(stone, addOne());
            sequenceTime += simpleStoneDelay;
        }
    }
    sequenceTime += stoneDelay;
    // From here on this counts the stones still left, so the next one to go is in slot
    // accumulateCount - 1.
    accumulateCount = m;

    // Must give the same heights as the laying above, or the outlines would miss their stones.
    const auto yOf = [m](int slot) {
        return m < kRow ? kSimpleOneRow : slot < kRow ? kSimpleTopRow : kSimpleLowRow;
    };
    // Swaps ten stones for ten outlines at one moment. The outlines are built hidden now, and a
    // single node carries them so that one call shows them.
    const auto takeRow = [&](int first) {
        Node* outlines = sequenceNode->add(create<Node>(), {.visible = false});
        for (int i = 0; i < kRow; ++i) {
            addPlace(picture("wordwindow-stone-empty.png"), {slotX(i), yOf(first)}, outlines);
        }
        // The pointers are copied now, so the delayed step does not depend on what stoneSprites
        // holds by then.
        std::vector<Node*> hidden(stoneSprites.begin() + first,
                                  stoneSprites.begin() + first + kRow);
        outlines->run(sequence(wait(sequenceTime), [outlines, hidden] {
            outlines->setVisible(true);
            for (Node* stone : hidden) {
                if (stone) stone->setVisible(false);
            }
            takeTen().play();
        }));
    };
    // Takes stones from the highest slot downwards, so those left stay together from slot 0.
    const auto takeSingles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            simpleTakeAway(accumulateCount - 1, yOf(accumulateCount - 1));
            --accumulateCount;
            sequenceTime += simpleStoneDelay;
        }
    };
    for (int k = 1; k < kGroups; ++k) {
        const int n = p.objectCounts[std::size_t(k)];
        // While both rows are full, ten go as the whole lower row and the rest singly from the top
        // one. For 20 - 13, slots 10 to 19 go together, then 9, 8 and 7, and seven stones are
        // left.
        if (n >= kRow && accumulateCount == 2 * kRow) {
            takeRow(kRow);
            sequenceTime += simpleStoneDelay;
            accumulateCount -= kRow;
            takeSingles(n - kRow);
        } else if (k == p.getLastObjectCountIndex() && n >= kRow && p.getSubtractionResult() == 0) {
            // When the last group leaves nothing, the single stones go first and the full top row
            // at the end. For 14 - 14, slots 13 to 10 go one by one, then 0 to 9 together.
            takeSingles(n - kRow);
            takeRow(0);
            accumulateCount -= kRow;
        } else {
            takeSingles(n);
        }
        sequenceTime += groupDelay;
    }
}

void WordWindowScene::simpleTakeAway(int slot, float y) {
    // Taking more stones than are left brings slot below 0; nothing is drawn then, though the
    // caller still moves the time on.
    if (slot < 0) return;
    Sprite* outline = addPlace(picture("wordwindow-stone-empty.png"), {slotX(slot), y});
    Node* stone = stoneSprites[std::size_t(slot)];
    outline->setVisible(false);
    outline->run(sequence(wait(sequenceTime), [outline, stone] {
        outline->setVisible(true);
        if (stone) stone->setVisible(false);
        takeOne().play();
    }));
}

// Lays what both amounts have in common in pairs, then the difference on the larger side alone.
// For 12 and 8, eight pairs come first and then four stones above, in slots 8 to 11. With equal
// amounts the second part adds nothing.
void WordWindowScene::playHintSimpleSequenceComparison() {
    const Problem& p = currentProblem;
    sequenceNode->add(Sprite::create(picture("wordwindow-comparison-line-copy.png")),
                      {.at = compareLinePlace(currentProblem)});
    const int top = p.objectCounts[0], bottom = p.objectCounts[1];
    const bool topIsMore = bottom < top;
    playAddStoneAllComparisonSimple(0, std::min(top, bottom), topIsMore);
    sequenceTime += groupDelay;
    playAddStoneAllComparisonSimple(1, std::abs(top - bottom), topIsMore);
}

void WordWindowScene::playAddStoneAllComparisonSimple(int part, int count, bool topIsMore) {
    const Problem& p = currentProblem;
    const std::string topImage = picture(p.objectImages[0]);
    const std::string bottomImage = picture(p.objectImages[1]);
    const auto single = [&] {
        // One slot number serves both amounts, so partners stand at the same x. In part 0 the two
        // stones appear at the same moment, as the time moves on only once for the pair.
        const int c = accumulateCount;
        const float row = kRowPitch * float(c / kRow);
        if (part == 0 || topIsMore)
            revealAt(addStone(topImage, {slotX(c), kCompareTop - row}), addOne());
        if (part == 0 || !topIsMore) {
            revealAt(addStone(bottomImage, {slotX(c), kCompareBottom - row}), addOne());
        }
        ++accumulateCount;
        sequenceTime += simpleStoneDelay;
    };
    const Run run = splitAddition(count, accumulateCount);
    for (int i = 0; i < run.singles; ++i) single();
    for (int pack = 0; pack < run.packs; ++pack) {
        if (part == 0 || topIsMore) revealAt(addRow(topImage, kCompareTop, 0), addTen());
        if (part == 0 || !topIsMore) revealAt(addRow(bottomImage, kCompareBottom, 0), addTen());
        accumulateCount += kRow;
        sequenceTime += groupDelay;
    }
    for (int i = 0; i < run.rest; ++i) single();
}

namespace {

struct MultiplyLayout {
    float firstX, firstY;
    float caseWidth;
};

// Centres each row on x 1280. Four stones start at 470 + 180 * 3 = 1010 and end at 1550; for five,
// the odd count shifts the start half a step left, from 1010 to 920, and they end at 1640. The
// case is 50 wider than the stones' steps on either side: 820 for four.
MultiplyLayout multiplyLayout(int rows, int perRow) {
    float x0 = 470 + 180 * float(5 - perRow / 2);
    if (perRow % 2 == 1) x0 -= 90;
    // The height is set in the same way: two rows start at 1185, three at 1185 + 90 = 1275. The
    // caller steps down 200 a row, so three rows lie at 1275, 1075 and 875.
    float y0 = 1365 - 180 * float(2 - rows / 2);
    if (rows % 2 == 1) y0 += 90;
    return {x0, y0, 180 * float(perRow) + 100};
}

}  // namespace

void WordWindowScene::playHintSimpleSequenceMultiply() {
    selectCatType();
    const int rows = currentProblem.objectCounts[0], perRow = currentProblem.objectCounts[1];
    const MultiplyLayout layout = multiplyLayout(rows, perRow);
    Node* holder = sequenceNode->add(create<Node>());
    for (int r = 0; r < rows; ++r) {
        const float y = layout.firstY - 200 * float(r);
        // The stones and their case hang on one node, so a single reveal brings the whole row.
        // Each row takes one second.
        Node* row = holder->add(create<Node>());
        for (int j = 0; j < perRow; ++j) {
            addStone(picture(currentProblem.objectImages[0]), {layout.firstX + 180 * float(j), y},
                     row);
        }
        row->addIfAny(NineSlice::create(picture("wordwindow-stone-case.png")),
                      {.at = {1280, y + 5}, .size = {layout.caseWidth, 256}});
        revealAt(row, addTen());
        sequenceTime += groupDelay;
    }
}

// The dark marks of the whole stand there from the start, and a second later the addition hint
// begins to cover them. The first height and the row step must agree with that hint's;
// accumulateCount is still 0, so its first stone lands on the first mark.
void WordWindowScene::playHintSimpleSequenceInclusion() {
    const int total = currentProblem.getTotalObjectCount();
    Node* places = sequenceNode->add(create<Node>());
    const float top = total <= kRow ? kSimpleOneRow : kSimpleTopRow;
    for (int i = 0; i < total; ++i) {
        addPlace(picture("wordwindow-stone-black.png"),
                 {slotX(i), top - kRowPitch * float(i / kRow)}, places);
    }
    sequenceTime += groupDelay;
    playHintSimpleSequenceAddition();
}

// Builds one of five cards: 0, 2 and 4 hold the numbers, 1 the operator and 3 the equals sign.
// Without withStones the known numbers stay blank.
Node* WordWindowScene::addEquationCard(int index, Vec2 at, bool withStones) {
    const Equation e = equationOf(currentProblem);
    const bool isQuestion = index == e.unknownSlot;
    const bool isNumber = index % 2 == 0;
    const char* image = isQuestion ? "wordwindow-equationcard-x.png"
                        : isNumber ? "wordwindow-equationcard-number.png"
                                   : "wordwindow-equationcard-symbol.png";
    Sprite* card =
        sequenceNode->add(Sprite::create(picture(image)),
                          {.at = at, .scale = kEquationCardScale, .name = "equationCard"});
    const std::string& op = currentProblem.equationOperator;
    // Any operator other than these three gets the division sign.
    const char* sign = op == "+"   ? "wordwindow-sign-plus.png"
                       : op == "-" ? "wordwindow-sign-substraction.png"
                       : op == "*" ? "wordwindow-sign-multiplication.png"
                                   : "wordwindow-sign-division.png";
    // Tested before the other cases, so the unknown card shows no value. The tag lets
    // turnQuestionCard() find the mark again.
    if (isQuestion) {
        card->add(Sprite::create(picture("wordwindow-sign-question.png")),
                  {.at = kCardMiddle, .z = kSignZ, .tag = kQuestionTag});
    } else if (index == 1) {
        card->add(Sprite::create(picture(sign)), {.at = kCardMiddle, .z = kSignZ});
    } else if (index == 3) {
        card->add(Sprite::create(picture("wordwindow-sign-equal.png")),
                  {.at = kCardMiddle, .z = kSignZ});
    } else if (withStones) {
        addStoneAtCard(card, index == 0 ? e.left : index == 2 ? e.right : e.result);
    }
    return card;
}

// The places depend on the count as well as on the stone's number, so a card is filled in one go.
// A count of 0 leaves it empty.
void WordWindowScene::addStoneAtCard(Node* card, int count) {
    for (int j = 0; j < count; ++j) {
        card->add(Sprite::create(picture(getStoneName())),
                  {.at = cardStonePlace(j, count), .scale = kCardStoneScale, .name = "stone"});
    }
}

void WordWindowScene::turnQuestionCard(Node* card, int value) {
    if (Node* question = card->child(kQuestionTag)) question->setVisible(false);
    addStoneAtCard(card, value);
    // The contents are swapped while the card is squeezed to an eighth of its width; widening it
    // again within 0.1 s looks like the end of a turn. The height stays the same.
    card->setScale(kTurnedScale * kEquationCardScale, kEquationCardScale);
    card->run(scaleTo(cardFlipTime, kEquationCardScale, kEquationCardScale));
    addOne().play();
}

// The cards come half a second apart, at 0 to 2 s, and the unknown one turns at 2.5 + 1 = 3.5 s.
// unknownSlot must lie within 0 to 4, since otherwise no card is kept in question for the last
// step.
void WordWindowScene::playHintSimpleSequenceEquation() {
    const Equation e = equationOf(currentProblem);
    Node* question = nullptr;
    for (int i = 0; i < 5; ++i) {
        Node* card = addEquationCard(i, {equationCardX(i), kEquationCardY}, true);
        if (i == e.unknownSlot) question = card;
        revealAt(card, addOne());
        sequenceTime += simpleStoneDelay;
    }
    sequenceTime += groupDelay;
    const int value = e.unknownValue;
    // Runs on the card beside its own reveal, which is over by then. The value is captured now, so
    // the delayed step does not look the equation up again.
    question->run(sequence(wait(sequenceTime),
                           [this, question, value] { turnQuestionCard(question, value); }));
}
