// When the tanks hold the answer: the plates pour into the answer box, the answer is read digit by
// digit and whole, and the board slides on to the next.
#include <algorithm>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/placevalue/placevalue/PlaceValueScene.h"
#include "games/placevalue/placevalue/PlaceValueSpace.h"
#include "toolkit/ShiningParticles.h"

using namespace PlaceValueSceneSpace;
using namespace zavedorovu::placevalue;

namespace {

constexpr Seconds kSinkTime = 0.5f;
constexpr Seconds kPlatesStopShining = 2;
// Each pour takes two steps of kPourStep, one second in all, so the plates follow one another:
// hundreds from 2 to 3, tens from 3 to 4, ones from 4 to 5. Each digit is read as its plate
// arrives, so change these together with the reading times below.
constexpr Seconds kHundredsPour = 2, kTensPour = 3, kOnesPour = 4;
constexpr float kHundredsInlet = -30, kTensInlet = 30, kOnesInlet = 90;
constexpr Seconds kPourStep = 0.5f;
constexpr float kPouredDigitScale = 2;
// Counted from the moment the board is cleared. The reading waits for the differences between
// them, so they must stay in rising order.
constexpr Seconds kHundredsRead = 3, kTensRead = 4, kOnesRead = 5, kWholeRead = 6.5f;
constexpr Seconds kTintTime = 0.5f;
constexpr Color kAnswerColour{61, 178, 255};
constexpr Seconds kBeforeSlide = 1;
constexpr Seconds kSlideTime = 1;
// Runs from the start of the slide, so it must not be shorter than kSlideTime, or the next board
// would be shown while the nodes still move.
constexpr Seconds kAfterSlide = 1;
constexpr Seconds kPopupDelay = 1.5f;

constexpr const char* kSlidingNodes[] = {
    "land",          "brush1",          "brush2",         "tank100",          "tank100Title",
    "tank100Text",   "tank10",          "tank10Title",    "tank10Text",       "tank1",
    "tank1Title",    "tank1Text",       "answerPipe",     "answer",           "nextLand",
    "nextBrush1",    "nextBrush2",      "nextTank100",    "nextTank100Title", "nextTank100Text",
    "nextTank10",    "nextTank10Title", "nextTank10Text", "nextTank1",        "nextTank1Title",
    "nextTank1Text", "nextAnswerPipe",  "nextAnswer"};

}  // namespace

void PlaceValueScene::onStageClear() {
    // A second call while the board is already cleared must not start the pours and the reading
    // again.
    if (std::exchange(cleared_, true)) return;
    if (held_) held_->letGo();
    // The land drops leave below the board, and below the screen where it reaches lower.
    const float screenBottom = visibleArea(*_gameNode).minY();
    for (const Kind kind : kKinds) {
        for (WaterDropTankPiece* drop : pieces(kind)) drop->setTouchable(false);
        if (WaterDropLandPiece* drop = landDropOf(kind)) {
            drop->setTouchable(false);
            // For a drop placed by its middle, the extra half height brings its top edge down to
            // the lower bottom: with the screen ending at -100 and a drop 80 high, y is -140.
            const float gone = std::min(0.0f, screenBottom) - drop->height() / 2;
            drop->run(moveTo(kSinkTime, {drop->position().x, gone}));
        }
    }
    solveEffect().play();

    const Counts& tanks = counts_;
    const bool hasHundreds = tanks.hundreds != 0;
    // Only leading zeros are dropped. 305 keeps its tens plate and has its zero read, 45 loses the
    // hundreds, and 0 still shows and reads its ones.
    const bool hasTens = hasHundreds || tanks.tens != 0;
    if (hasHundreds) {
        startShining(*_tank100Particle);
    } else {
        _gameNode->child("tank100Text")->setVisible(false);
    }
    if (hasTens) {
        startShining(*_tank10Particle);
    } else {
        _gameNode->child("tank10Text")->setVisible(false);
    }
    startShining(*_tank1Particle);

    _gameNode->run(sequence(wait(kPlatesStopShining), [this] {
        for (Node* shine : {_tank100Particle, _tank10Particle, _tank1Particle}) stopShining(*shine);
    }));
    pourPlate(Kind::Hundreds, kHundredsPour, kHundredsInlet);
    pourPlate(Kind::Tens, kTensPour, kTensInlet);
    pourPlate(Kind::Ones, kOnesPour, kOnesInlet);

    // The answer is read, digit by digit and then whole.
    const ReadAnswer whole = readAnswer(tanks);
    // Zero hundreds or a negative rest marks a part that is not spoken, and its wait then shrinks
    // to nothing.
    const Seconds hundredsLength = whole.hundreds ? voiceLength(whole.hundreds) : 0;
    const Seconds restLength = whole.rest >= 0 ? voiceLength(whole.rest) : 0;
    // One timeline for the whole reading. The waits are added even when a digit is skipped, so the
    // ones are read at 5 seconds for any answer. With voices of 1 and 1.5 seconds, the whole
    // answer runs from 6.5 to 9, the slide starts at 10 and the next board comes at 11.
    std::vector<Action> reading{wait(kHundredsRead)};
    if (hasHundreds)
        reading.push_back(readDigit("text1", 100 * tanks.hundreds, colourOf(Kind::Hundreds)));
    reading.push_back(wait(kTensRead - kHundredsRead));
    if (hasTens) reading.push_back(readDigit("text2", 10 * tanks.tens, colourOf(Kind::Tens)));
    reading.push_back(wait(kOnesRead - kTensRead));
    reading.push_back(readDigit("text3", tanks.ones, colourOf(Kind::Ones)));
    reading.push_back(wait(kWholeRead - kOnesRead));
    // Holds its own copy of the answer's parts, because it runs long after this method has
    // returned.
    reading.push_back([this, whole] {
        for (const char* digit : {"text1", "text2", "text3"}) {
            _gameNode->child("answer")->child(digit)->setColor(kAnswerColour);
        }
        startShining(*_answerParticle);
        if (whole.hundreds) sayNumber(whole.hundreds);
    });
    reading.push_back(wait(hundredsLength));
    reading.push_back([this, whole] {
        if (whole.rest >= 0) sayNumber(whole.rest);
    });
    reading.push_back(wait(restLength));
    reading.push_back([this] { stopShining(*_answerParticle); });
    reading.push_back(wait(kBeforeSlide));
    reading.push_back([this] { slide(); });
    reading.push_back(wait(kAfterSlide));
    // isLast is taken now, because on the last board slide() calls onLevelComplete(), which raises
    // _currentProblem before this step runs. Asking only then could complete the board twice.
    reading.push_back([this, isLast = isLastProblem()] {
        if (isLast) return;  // the slide has ended the play
        correctEffect().play();
        onLevelComplete();
    });
    _gameNode->run(sequence(reading));
}

// The plate rises to the pipe and runs along it into the answer box.
void PlaceValueScene::pourPlate(Kind kind, Seconds at, float inlet) {
    Node* plate = _gameNode->child("tank" + numberOf(kind) + "Text");
    const Node* pipe = _gameNode->child("answerPipe");
    const float y = pipe->position().y + plate->height() / 2;
    plate->run(
        sequence(wait(at), moveTo(kPourStep, {plate->position().x, y}),
                 together(moveTo(kPourStep, {pipe->position().x + inlet, y}), fadeOut(kPourStep))));
    // The digit grows while its plate fades along the pipe, then is hidden; the zeros beside it,
    // where a plate has them, fade in the same half second.
    if (Node* number = plate->child("text")) {
        number->run(sequence(wait(at + kPourStep), scaleTo(kPourStep, kPouredDigitScale), hide()));
    }
    for (const char* zero : {"text2", "text3"}) {
        if (Node* dim = plate->child(zero)) {
            dim->run(sequence(wait(at + kPourStep), fadeOut(kPourStep)));
        }
    }
}

// Gives back a step that only starts things: the tint runs on the digit itself and takes no time
// from the reading. The shine ends with the tint after half a second, before the next digit starts
// it again. `said` is the place's value, such as 300 for a 3 in the hundreds.
Action PlaceValueScene::readDigit(const std::string& label, int said, Color tint) {
    return [this, label, said, tint] {
        startShining(*_answerParticle);
        sayNumber(said);
        Node* digit = _gameNode->child("answer")->child(label);
        digit->run(sequence(tintTo(kTintTime, tint), [this] { stopShining(*_answerParticle); }));
    };
}

void PlaceValueScene::slide() {
    // After the last board nothing slides in, so the play is completed here instead.
    if (isLastProblem()) return onLevelComplete();
    const Vec2 away(-slideDistance(), 0);
    for (const char* name : kSlidingNodes) {
        if (Node* node = _gameNode->child(name)) node->run(moveBy(kSlideTime, away));
    }
    // The drops in the tanks are not among the named nodes, so they are moved separately by the
    // same distance and time.
    for (const Kind kind : kKinds) {
        for (WaterDropTankPiece* drop : pieces(kind)) drop->run(moveBy(kSlideTime, away));
    }
}

void PlaceValueScene::onLevelComplete() {
    frame_.progress->setCurrent(_currentProblem + 1, true);
    // After the last problem the index stands one past the end: with five problems it goes from 4
    // to 5, no board is shown, and the game completes after kPopupDelay.
    ++_currentProblem;
    if (_currentProblem < int(_problems.size())) {
        showBoard(_currentProblem);
    } else {
        completeGameAfter(kPopupDelay);
    }
}

// Looked up by the voice's file name, such as d_300.m4a for 300. The reading relies on this length
// to keep the hundreds and the rest from overlapping.
Seconds PlaceValueScene::voiceLength(int number) const {
    return _durations.getDuration(fmt::format("d_{}.m4a", number));
}
