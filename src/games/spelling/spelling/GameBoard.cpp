/*
 * Builds a row of slots for the current problem and counts down the missing letters as slots
 * report that they are filled. A new problem rebuilds all children and restarts the count. The
 * three actions only describe the entrance, the fall of the balls and the exit; the caller has to
 * run them, and each ends with the caller's callback.
 */
#include "games/spelling/spelling/GameBoard.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/spelling/spelling/Layout.h"
#include "games/spelling/spelling/MainDepot.h"
#include "games/spelling/spelling/WordImage.h"

namespace zavedorovu::spelling {
namespace {

constexpr char kFramePicture[] = "/GameBoard/spelling_frame.png";

constexpr Size kSize{1327, 1316};
constexpr Vec2 kImageCorner{110, kSize.height - 80};
constexpr float kSlotY = 220;
constexpr float kSlotGap = 18;

// With the anchor in the middle of the board, either wing leaves half a board's width between the
// board and the edge of the game: on the left, its right side is at -1327 + 663.5 = -663.5.
constexpr Vec2 kRightWing{kGameSize.width + kSize.width, GameBoard::kRestingPlace.y};
constexpr Vec2 kLeftWing{-kSize.width, GameBoard::kRestingPlace.y};
constexpr Seconds kSlideTime = 0.4f;
constexpr float kSlideRate = 2;
constexpr Seconds kLingerTime = 0.8f;
constexpr Seconds kEjectionPace = 0.1f;  // from slot to slot

constexpr bool kFades = MainDepot::allowFadeInOutForGameBoard();

}  // namespace

void GameBoard::init(BallSize size) {
    size_ = size;
    clearInternals();
    refreshChildNodes();
}

void GameBoard::clearInternals() {
    setContentSize(kSize);
    setCascadeOpacity(true);
    CurrentProblem.callback = [this](const Problem&) { refreshChildNodes(); };
}

void GameBoard::refreshChildNodes() {
    removeAllChildren();
    // These point to the children just removed, so they must go too before addSlot fills the list
    // again.
    Slots.clear();
    missingLetters_ = int(CurrentProblem.value.choiceLetters().size());

    add(Sprite::create(MainDepot().asset(kFramePicture)), {.at = middle()});
    WordImage* image = add(create<WordImage>(), {.at = kImageCorner, .anchor = Anchor::TopLeft});
    image->CurrentProblem.follow(CurrentProblem);
    for (size_t index = 0; index < CurrentProblem.value.Word.size(); ++index) addSlot(index);
}

void GameBoard::addSlot(size_t index) {
    const std::string& word = CurrentProblem.value.Word;
    const float pitch = BallSlot::defaultSize(size_).width + kSlotGap;
    const Vec2 centre{placeInRow(*this, index, word.size(), pitch), kSlotY};

    BallSlot* slot = add(create<BallSlot>(size_), {.at = centre, .anchor = Anchor::Middle});
    slot->Letter.update(word.substr(index, 1));
    slot->OnSlotFilled = [this] { handleSlotFilled(); };
    Slots.push_back(slot);
}

void GameBoard::handleSlotFilled() {
    // Zero is passed once per problem, so a further report would take the count below it and not
    // call again.
    if (--missingLetters_ == 0 && OnAllSlotsFilled) OnAllSlotsFilled();
}

Action GameBoard::actionForEnter(std::function<void()> callback) const {
    const Action slide = easeIn(moveTo(kSlideTime, kRestingPlace), kSlideRate);
    // The board may come in with opacity 0, so it has to be made visible at once when it does not
    // fade.
    return sequence(together(place(kRightWing), kFades ? fadeOut(0) : fadeIn(0)),
                    kFades ? together(slide, fadeIn(kSlideTime)) : slide, std::move(callback));
}

Action GameBoard::actionForEjectBalls(std::function<void()> callback) const {
    std::vector<Action> steps;
    for (size_t index = 0; index < size(); ++index) {
        if (CurrentProblem.value.letterBecomesChoice(index)) {
            // The Ref holds on to the slot until its turn comes.
            steps.push_back([slot = Ref(Slots[index])] { slot->ejectBall(); });
        }
        // Kept letters take their time as well, so a word of four letters calls back after 0.4 s
        // however many balls fall.
        steps.push_back(wait(kEjectionPace));
    }
    steps.push_back(std::move(callback));
    return sequence(std::move(steps));
}

Action GameBoard::actionForExit(std::function<void()> callback) const {
    const Action slide = easeOut(moveTo(kSlideTime, kLeftWing), kSlideRate);
    return sequence(wait(kLingerTime), kFades ? together(slide, fadeOut(kSlideTime)) : slide,
                    std::move(callback));
}

}  // namespace zavedorovu::spelling
