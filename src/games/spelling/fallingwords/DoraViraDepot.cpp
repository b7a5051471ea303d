/*
 * Turns short names into the game's pictures, sounds and level data. The numbered and named
 * effects are built in one place, and the preload list asks the same methods as the scene does, so
 * both name the same files. The voices of words come from CommonSound and are not in that list.
 */
#include "games/spelling/fallingwords/DoraViraDepot.h"

#include "base/Random.h"
#include "games/spelling/LeafyBackground.h"
#include "locale/CommonSound.h"
#include "toolkit/GameFrame.h"
#include "toolkit/JsonFile.h"

namespace zavedorovu::doravira {
namespace {

// Hit sounds are numbered from 0, so this makes six.
constexpr int kLastHitSound = 5;

}  // namespace

// The view hangs by its top, so what overflows the window is lost at the bottom or the sides.
Ref<Node> DoraViraDepot::createBackgroundNode() const {
    return LeafyBackground{.view = asset("/Background/night_sky.png"),
                           .leftLeaves = asset("/Background/leaf_left.png"),
                           .rightLeaves = asset("/Background/leaf_right.png"),
                           .viewAnchor = Anchor::MiddleTop}
        .createNode();
}

Ref<Node> DoraViraDepot::createGameNode() {
    return ::createGameNode(Anchor::MiddleBottom);
}

SymbolRows DoraViraDepot::defaultSymbolLayout() {
    return {{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
            {"a", "s", "d", "f", "g", "h", "j", "k", "l", "'"},
            {"z", "x", "c", "v", "b", "n", "m"}};
}

SymbolSet DoraViraDepot::defaultEnabledSymbolSet() {
    SymbolSet symbols;
    // Taken from the layout, so that the two cannot disagree: 10 + 10 + 7 makes 27 symbols.
    for (const auto& row : defaultSymbolLayout()) symbols.insert(row.begin(), row.end());
    return symbols;
}

SoundEffect DoraViraDepot::effect(std::string_view name) const {
    return SoundEffect(asset(fmt::format("/Sounds/{}.m4a", name)));
}

SoundEffect DoraViraDepot::soundForTextHit(int number) const {
    if (number < 0) number = randomInt(0, kLastHitSound);
    return effect(fmt::format("text_hit.{}", number));
}

SoundEffect DoraViraDepot::soundForWord(const std::string& word) {
    // The result can test false; the scene then plays a random hit sound instead.
    return CommonSound::soundForWord(word);
}

std::vector<SoundEffect> DoraViraDepot::soundEffectsToPreload() const {
    std::vector<SoundEffect> effects{soundForKeyInput()};
    // Each number is given outright, since a negative one would draw a random sound.
    for (int hit = 0; hit <= kLastHitSound; ++hit) effects.push_back(soundForTextHit(hit));
    effects.insert(effects.end(),
                   {soundForTextMiss(), soundForTargetBirth(), soundForTargetDeath()});
    return effects;
}

Json::Value DoraViraDepot::jsonForMainGameWork() const {
    Json::Value file;
    return jsonFromFile(levelFile(), file) && file.isObject() ? file : Json::Value();
}

}  // namespace zavedorovu::doravira
