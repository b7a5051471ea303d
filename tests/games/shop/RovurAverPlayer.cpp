#include "games/shop/RovurAverPlayer.h"

#include "engine/Input.h"
#include "rig/Player.h"
#include "toolkit/CompletePopup.h"

namespace rovuraver_player {
namespace {

void play(Rig& rig, Manner manner) {
    RovurAverScene* game = &rig.waitFor<RovurAverScene>();
    while (!CompletePopup::isUp()) {
        waitForCards(rig);
        BlankSlot* blank = firstEmptyBlank(*game);
        if (!blank) break;
        const int problem = game->problemIndex();
        if (manner == Manner::ErrFirst && blank == game->blanks().front()) {
            const std::string wrong = blank->answer == "9" ? "8" : "9";
            carry(rig, cardOf(*game, wrong), *blank);
            waitForCards(rig);
        }
        carry(rig, cardOf(*game, blank->answer), *blank);
        if (!firstEmptyBlank(*game)) {
            rig.waitUntil([&] { return CompletePopup::isUp() || game->problemIndex() != problem; },
                          "the next problem");
        }
    }
}

// The mangoes are what the child counts; a closed crate's lid says "10" in a picture whose 160
// units hold letters of 140. (The ten in the place for a ten is part of that place's outline, a
// picture of the whole crate, and is not read as a text of its own.)
const Player player({.name = "RovurAver",
                     .play = play,
                     .piecesToSee = {"RovurAver::Mango"},
                     .picturesThatRead = {
                         {"RovurAver/mango-shop_image_box_horizontal-cover-", 0.875f}}});

}  // namespace

RovurAverScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<RovurAverScene>();
    const auto isReady = [&] {
        return CompletePopup::isUp() ||
               (input().isEnabled() && !game.isSolving() && !game.turn().isTaken() &&
                !game.cards().empty() &&
                std::ranges::none_of(
                    game.cards(), [](const NumberCard* card) { return card->actionCount() > 0; }));
    };
    rig.waitUntil(isReady, "a card to pick up");
    return game;
}

NumberCard& cardOf(const RovurAverScene& game, const std::string& digit) {
    for (NumberCard* card : game.cards()) {
        if (card->getNumberString() == digit) return *card;
    }
    throw Stuck("no card holds " + digit);
}

BlankSlot* firstEmptyBlank(const RovurAverScene& game) {
    for (BlankSlot* blank : game.blanks()) {
        if (!blank->isFilled) return blank;
    }
    return nullptr;
}

void carry(Rig& rig, const Node& piece, const Node& place) {
    rig.trace({piece.worldBox().middle(), place.worldBox().middle()});
}

}  // namespace rovuraver_player
