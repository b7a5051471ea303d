#include "games/spelling/DoraViraPlayer.h"

#include "toolkit/CompletePopup.h"

namespace doravira_player {
namespace {

void pressAWrongKey(Rig& rig, const DoraViraScene& game) {
    for (const std::string& symbol : game.EnabledSymbols.value) {
        if (judge(symbol, game.fallingWords()).kind == Verdict::Miss) return tapKeys(rig, symbol);
    }
}

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<DoraViraScene>();
    while (!CompletePopup::isUp()) {
        const std::string word = waitForWords(rig).back();
        if (manner == Manner::ErrFirst) pressAWrongKey(rig, game);

        const int hits = game.HitCount.value;
        tapKeys(rig, word);
        if (game.HitCount.value != hits + 1) throw Stuck("typing did not hit " + word);
    }
}

const Player player({.name = "DoraVira", .play = play});

}  // namespace

WordList waitForWords(Rig& rig, size_t count) {
    const auto& game = rig.waitFor<DoraViraScene>();
    rig.waitUntil([&] { return game.fallingWords().size() >= count; }, "a word to fall");
    return game.fallingWords();
}

void tapKeys(Rig& rig, const std::string& text) {
    for (const char symbol : text) rig.tap(find<KeyboardNode>()->KeyNodes.at({symbol}));
}

}  // namespace doravira_player
