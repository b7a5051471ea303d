// The 2560 x 1800 area in which one problem after another is laid out. It offers the views their
// common pieces, keeps the tray and slots of a drag problem in order, and passes the answer on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/eggquiz/bank/Problem.h"
#include "games/eggquiz/widgets/DragButton.h"
#include "games/eggquiz/widgets/PushButton.h"
#include "games/eggquiz/widgets/Speaker.h"
#include "toolkit/DeviceSpec.h"

namespace EggQuiz {

// Evenly spaced places.
struct Row {
    Vec2 first;
    Vec2 step;

    constexpr Vec2 at(std::size_t index) const { return first + step * float(index); }
};

// Cards of one size along a row.
struct CardRow {
    Size size;
    Row places;
};

inline constexpr float kMiddleX = kGameSize.width / 2;

// The question boxes and cards that both courses use.
inline constexpr Rect kWideBox{100, 680, 2360, 800};
inline constexpr Rect kLeftBox{100, 100, 1136, 1380};
inline constexpr CardRow kThreeCards{{744, 516}, {{472, 350}, {808, 0}}};

inline const std::string kArrowPicture = "pretest_arrow.png";

class PlayArea : public Node {
public:
    using OnAnswer = std::function<void(const std::string& text)>;

    static constexpr Seconds kFadeTime = 0.5f;
    // Of the small speaker's lower right corner: in the upper left of a question box.
    static constexpr Vec2 kSmallSpeakerPlace{380, 1195};

    void init(OnAnswer onAnswer);

    // The life of a problem

    // Builds the problem's view and fades it in.
    void show(const Problem& problem);
    void checkAnswer(const std::string& text) { onAnswer_(text); }
    // Takes no more touches, says no more, and lights the cards in the slots.
    void freeze();
    void fadeOutAll();
    void clear();

    // Pieces for the views. Speakers start by themselves.

    Node* addQuestionBox(const Rect& frame);
    void addSpeaker(Node& holder, SpeakerSize size, const std::string& items,
                    const Placement& placement);
    void createSmallSpeakerView(const std::string& items, Vec2 position = kSmallSpeakerPlace);
    void addLargeSpeaker(Node& box, const std::string& items);
    // Without `onPress` a card's text is the answer.
    std::vector<PushButton*> addCards(const Texts& texts, const CardRow& row, float fontSize,
                                      PushButton::OnPress onPress = {});
    Slot* addSlot(SlotSize size, const std::string& answer, Vec2 at);
    // They can be dropped into the slots added so far. Only digits can be used more than once.
    void addDragCards(const Texts& texts, const CardRow& row, float fontSize, SlotType type);

    // In reading order.
    const std::vector<Slot*>& slots() const { return slots_; }

private:
    std::vector<DragButton*> dragButtons() const;
    void checkDragButtonOver();
    void checkDragButton();
    void checkSlotFull(SlotType type);

    OnAnswer onAnswer_;
    std::vector<Slot*> slots_;
};

}  // namespace EggQuiz
