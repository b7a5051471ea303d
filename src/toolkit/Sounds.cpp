/*
 * Wraps a sound's path in an action that owns it and plays it when run.
 */
#include "toolkit/Sounds.h"

#include "locale/GameSoundManager.h"

Action playing(std::string path) {
    return [path = std::move(path)] { sounds().playEffectSound(path); };
}

void preloadAll(const std::vector<SoundEffect>& effects) {
    for (const SoundEffect& effect : effects) effect.preload();
}
