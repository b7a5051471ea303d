#include "plays/Marks.h"

#include "engine/NineSlice.h"
#include "games/eggquiz/widgets/PushButton.h"
#include "games/wordquiz/whatisthis/WhatIsThisCard.h"
#include "rig/Search.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/quiz/AnswerItems.h"

namespace {

constexpr char kCurrentDot = 'c';
constexpr char kDotToCome = '-';

// What the games' own looks mark.
constexpr std::string_view kPressedCard = "the pressed card's light";
constexpr std::string_view kChosenWrongAnswer = "the chosen wrong answer's background";
constexpr std::string_view kAnswerCard = "the answer's card";
constexpr std::string_view kChosenWrongCard = "the chosen wrong card";

template <typename T>
std::vector<T*> shownOnScreen() {
    std::vector<T*> nodes = findAll<T>();
    std::erase_if(nodes, [](T* node) { return !isShown(*node); });
    return nodes;
}

// The dot of the current problem, against a dot still to come.
void addCurrentDots(std::vector<MarkedLook>& looks) {
    for (ProgressIndicator* dots : shownOnScreen<ProgressIndicator>()) {
        const std::string status = dots->status();
        const std::size_t current = status.find(kCurrentDot);
        if (current == std::string::npos || current >= dots->children().size()) continue;
        std::string unmarked = status;
        unmarked[current] = kDotToCome;
        looks.push_back({.node = dots->children()[current].get(),
                         .mark = fmt::format("the current dot {}", current + 1),
                         .unmarked = "a dot to come",
                         .unmark = [dots, unmarked] { dots->setStatus(unmarked); },
                         .remark = [dots, status] { dots->setStatus(status); },
                         .kind = "the current dot"});
    }
}

// A chosen answer's right or wrong look, against its look before it was chosen.
void addChosenAnswers(std::vector<MarkedLook>& looks) {
    for (quiz::AnswerItem* item : shownOnScreen<quiz::AnswerItem>()) {
        const quiz::AnswerState state = item->state();
        if (state == quiz::AnswerState::Normal) continue;
        looks.push_back({.node = item,
                         .mark = state == quiz::AnswerState::Right ? "the right answer's look"
                                                                   : "the wrong answer's look",
                         .unmarked = "the answer before it was chosen",
                         .unmark = [item] { item->showLook(quiz::AnswerState::Normal); },
                         .remark = [item, state] { item->showLook(state); }});
    }
}

// The course quiz's answer card lights up as it is pressed, until the next problem comes.
void addPressedCards(std::vector<MarkedLook>& looks) {
    for (EggQuiz::PushButton* card : shownOnScreen<EggQuiz::PushButton>()) {
        if (!card->isActive()) continue;
        looks.push_back({.node = card,
                         .mark = std::string(kPressedCard),
                         .unmarked = "the card unpressed",
                         .unmark = [card] { card->setDeactive(); },
                         .remark = [card] { card->setActive(); }});
    }
}

// The picture quiz's large card shows the wrong answer that was chosen on its wrong background.
void addChosenWrongCards(std::vector<MarkedLook>& looks) {
    for (STTopCard* card : shownOnScreen<STTopCard>()) {
        Node* face =
            card->child(card->cardType() == WhatIsThisCard::kPicture ? "ImageNode" : "textNode");
        Node* wrong = face ? face->child("BGWrong") : nullptr;
        if (!wrong || !wrong->isVisible()) continue;
        looks.push_back({.node = card,
                         .mark = std::string(kChosenWrongAnswer),
                         .unmarked = "the card's usual one",
                         .unmark = [card] { card->SetFail(false); },
                         .remark = [card] { card->SetFail(true); }});
    }
}

// The word kicker's answer cards: once the ball is kicked, the card of the answer shows pressed
// and the others turn off; a wrong card that was chosen turns off while the others stay on.
void addKickedCards(std::vector<MarkedLook>& looks) {
    static constexpr std::string_view kOn = "card_on.png";
    static constexpr std::string_view kAnswer = "card_on_down.png";
    static constexpr std::string_view kOff = "card_off.png";
    std::vector<NineSlice*> cards = shownOnScreen<NineSlice>();
    std::erase_if(cards, [](NineSlice* card) { return card->name() != "card"; });
    const auto shows = [](const NineSlice* card, std::string_view look) {
        return card->picture().ends_with(look);
    };
    const auto count = [&](std::string_view look) {
        return std::ranges::count_if(cards, [&](NineSlice* card) { return shows(card, look); });
    };
    const auto add = [&](NineSlice* card, std::string_view from, std::string_view to,
                         std::string mark, std::string unmarked) {
        std::string picture = card->picture();
        const std::string plain = picture.replace(picture.size() - from.size(), from.size(), to);
        looks.push_back({.node = card,
                         .mark = std::move(mark),
                         .unmarked = std::move(unmarked),
                         .unmark = [card, plain] { card->setPicture(plain); },
                         .remark = [card, was = card->picture()] { card->setPicture(was); }});
    };
    for (NineSlice* card : cards) {
        // Pressed while the others are on is a finger on it, not an answer.
        if (shows(card, kAnswer) && count(kOff) > 0)
            add(card, kAnswer, kOff, std::string(kAnswerCard), "a card turned off");
        if (shows(card, kOff) && count(kOn) > 0)
            add(card, kOff, kOn, std::string(kChosenWrongCard), "a card still on");
    }
}

using LookFinder = void (*)(std::vector<MarkedLook>&);

// A game's own look, and what finds it on screen; one finder may find several looks.
struct GameLook {
    std::string_view game;
    std::string_view mark;
    LookFinder find;
};

constexpr GameLook kGameLooks[] = {
    {"EggQuizLiteracy", kPressedCard, addPressedCards},
    {"EggQuizMath", kPressedCard, addPressedCards},
    {"VuzuZarira", kAnswerCard, addKickedCards},
    {"VuzuZarira", kChosenWrongCard, addKickedCards},
    {"WhatIsThis", kChosenWrongAnswer, addChosenWrongCards},
    {"WordKicker", kAnswerCard, addKickedCards},
    {"WordKicker", kChosenWrongCard, addKickedCards},
};

}  // namespace

std::vector<MarkedLook> markedLooks(std::string_view game) {
    std::vector<MarkedLook> looks;
    addCurrentDots(looks);
    addChosenAnswers(looks);
    std::vector<LookFinder> finders;
    for (const GameLook& own : kGameLooks) {
        if (own.game == game && std::ranges::find(finders, own.find) == finders.end())
            finders.push_back(own.find);
    }
    for (const LookFinder find : finders) find(looks);
    return looks;
}

std::vector<std::string_view> lookedForIn(std::string_view game) {
    std::vector<std::string_view> marks;
    for (const GameLook& own : kGameLooks) {
        if (own.game == game) marks.push_back(own.mark);
    }
    return marks;
}
