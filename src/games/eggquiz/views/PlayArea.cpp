/*
 * Lays out one problem at a time and turns a finished row of dragged cards into an answer. Control
 * runs from show, which looks up a view that calls the add methods here, to checkAnswer, which
 * hands the text to the callback given to init. Slots have to be added before the cards that go
 * into them, because each card's setup takes a copy of the slot list. The methods freeze,
 * fadeOutAll and clear are separate steps that the caller has to time, since a fade runs on after
 * its call has returned.
 */
#include "games/eggquiz/views/PlayArea.h"

#include <set>

#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/bank/Patterns.h"
#include "games/eggquiz/views/Views.h"

namespace EggQuiz {
namespace {

// Longer than the 0.5 s fade, so that a speaker starts when the view is fully visible.
constexpr Seconds kSpeakerDelay = 0.7f;

void forNodeAndDescendants(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const Ref<Node>& child : node.children()) forNodeAndDescendants(*child, visit);
}

void fadeInAll(Node& root) {
    forNodeAndDescendants(root, [](Node& node) {
        node.setCascadeOpacity(true);
        node.setOpacity(0);
        node.run(fadeIn(PlayArea::kFadeTime));
    });
}

void setPressDisabledAll(Node& root) {
    forNodeAndDescendants(root, [](Node& node) {
        node.removeAllListeners();
        if (auto* speaker = dynamic_cast<Speaker*>(&node)) speaker->stopPlaying();
    });
}

std::string separatorOf(SlotType type) {
    // Digits make up one number: the cards 4 and 2 give 42, with nothing in between.
    if (type == SlotType::Digits) return {};
    return {type == SlotType::Sentences ? kOptionSeparator : kListSeparator};
}

}  // namespace

void PlayArea::init(OnAnswer onAnswer) {
    onAnswer_ = std::move(onAnswer);
    apply({.anchor = Anchor::Middle, .size = kGameSize});
}

void PlayArea::show(const Problem& problem) {
    // A type without a view adds nothing, and only what is already there fades in.
    if (const View view = viewOf(problem.type)) view(*this, problem);
    fadeInAll(*this);
}

void PlayArea::freeze() {
    // Listeners are removed, not paused, so these widgets stay dead until clear and the next show
    // replace them.
    setPressDisabledAll(*this);
    for (Slot* slot : slots_) {
        if (slot->button()) slot->button()->setActive();
    }
}

void PlayArea::fadeOutAll() {
    forNodeAndDescendants(*this, [](Node& node) { node.run(fadeOut(kFadeTime)); });
}

void PlayArea::clear() {
    // The list holds plain pointers to children, so it has to be emptied along with them.
    slots_.clear();
    removeAllChildren();
}

Node* PlayArea::addQuestionBox(const Rect& frame) {
    return add(partSlices("pretest-questionbox.png", frame.size), {.at = frame.middle()});
}

void PlayArea::addSpeaker(Node& holder, SpeakerSize size, const std::string& items,
                          const Placement& placement) {
    Speaker* speaker = holder.add(create<Speaker>(size), placement);
    speaker->setFileName(items);
    speaker->setPressed(kSpeakerDelay);
}

void PlayArea::createSmallSpeakerView(const std::string& items, Vec2 position) {
    addSpeaker(*this, SpeakerSize::Small, items, {.at = position, .anchor = Anchor::BottomRight});
}

void PlayArea::addLargeSpeaker(Node& box, const std::string& items) {
    addSpeaker(box, SpeakerSize::Large, items, {.at = box.middle()});
}

std::vector<PushButton*> PlayArea::addCards(const Texts& texts, const CardRow& row, float fontSize,
                                            PushButton::OnPress onPress) {
    // Each card gets its own copy of the callback, so init must have run before.
    if (!onPress) onPress = onAnswer_;
    std::vector<PushButton*> cards;
    for (const std::string& text : texts) {
        // The index is read before the push and so counts the cards made so far: with kThreeCards
        // the middles lie at x = 472, 1280 and 2088.
        cards.push_back(add(create<PushButton>(row.size, fontSize, text, onPress),
                            {.at = row.places.at(cards.size())}));
    }
    return cards;
}

Slot* PlayArea::addSlot(SlotSize size, const std::string& answer, Vec2 at) {
    Slot* slot = slots_.emplace_back(add(create<Slot>(size), {.at = at}));
    slot->setAnswer(answer);
    return slot;
}

void PlayArea::addDragCards(const Texts& texts, const CardRow& row, float fontSize, SlotType type) {
    const auto onDrop = [this, type] {
        checkDragButton();
        checkSlotFull(type);
    };
    const DragButton::Setup setup{.size = row.size,
                                  .fontSize = fontSize,
                                  .slots = slots_,
                                  .onMove = [this] { checkDragButtonOver(); },
                                  .onDrop = onDrop,
                                  .onCancel = [this] { checkDragButton(); }};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        DragButton* card = add(create<DragButton>(texts[i], setup));
        card->setOriginalPos(row.places.at(i));
        if (type != SlotType::Digits) card->disableDuplicate();
    }
}

std::vector<DragButton*> PlayArea::dragButtons() const {
    std::vector<DragButton*> buttons;
    for (const Ref<Node>& child : children()) {
        if (auto* button = dynamic_cast<DragButton*>(child.get())) buttons.push_back(button);
    }
    return buttons;
}

// Lights each empty slot that has the middle of a card above it.
void PlayArea::checkDragButtonOver() {
    const std::vector<DragButton*> buttons = dragButtons();
    for (Slot* slot : slots_) {
        const auto hovers = [slot](const DragButton* button) {
            // Card and slot are both children of this area, so the position and the box share one
            // coordinate space.
            return slot->boundingBox().contains(button->position());
        };
        if (!slot->button() && std::ranges::any_of(buttons, hovers)) {
            slot->enableOver();
        } else {
            slot->disableOver();
        }
    }
}

// Leaves one card of each text in the tray: the one that has been handled least recently.
void PlayArea::checkDragButton() {
    std::set<std::string> seen;
    // A picked card moves behind its siblings in this order, so the first card of a text is the
    // one to keep. When a 7 is dragged out and dropped beside the slots, the copy at home is met
    // first and the returning card fades out.
    for (DragButton* button : dragButtons()) {
        if (button->isInTray() && !seen.insert(button->text()).second) button->fadeOut();
    }
}

void PlayArea::checkSlotFull(SlotType type) {
    Texts texts;
    for (const Slot* slot : slots_) {
        // One empty slot means that the row is unfinished, and no answer is sent.
        if (!slot->button()) return;
        texts.push_back(slot->button()->text());
    }
    checkAnswer(getJoinString(texts, separatorOf(type)));
}

}  // namespace EggQuiz
