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
        const WordList words = waitForWords(rig);
        if (manner == Manner::ErrFirst) pressAWrongKey(rig, game);

        // A hand may have begun a word, which the game keeps while it leads to one.
        const std::string& typed = game.ActiveText.value;
        const auto begun = std::ranges::find_if(
            words, [&](const std::string& word) { return word.starts_with(typed); });
        const std::string word = begun != words.end() ? *begun : words.back();
        const int hits = game.HitCount.value;
        tapKeys(rig, word.substr(begun != words.end() ? typed.size() : 0));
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

// A child reads a word before typing it: a bubble that still swells into the sky is waited for.
void tapKeys(Rig& rig, const std::string& text) {
    const auto isSwelling = [] {
        return std::ranges::any_of(findAll<TargetTextNode>(), [](const TargetTextNode* bubble) {
            return bubble->isSwelling();
        });
    };
    for (const char symbol : text) {
        rig.waitUntil([&] { return !isSwelling(); }, "a bubble to come whole into the sky");
        rig.tap(find<KeyboardNode>()->KeyNodes.at({symbol}));
    }
}

}  // namespace doravira_player
