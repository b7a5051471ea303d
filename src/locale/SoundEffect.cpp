/*
 * Plays one stored path through the shared sound manager and keeps the id of the last play for
 * stop.
 */
#include "locale/SoundEffect.h"

#include "engine/Files.h"
#include "locale/GameSoundManager.h"

// The member path is set first, as the check reads it; an empty path does not count as missing.
SoundEffect::SoundEffect(std::string path)
    : path(std::move(path)), isMissing(!empty() && !files::exists(effectPath())) {}

void SoundEffect::preload() const {
    sounds().preloadEffect(path);
}

SoundEffect SoundEffect::preloaded() const {
    preload();
    return *this;
}

void SoundEffect::play() const {
    lastPlay = sounds().playEffectSound(path);
}

void SoundEffect::playLoop() const {
    lastPlay = sounds().playEffectSound(path, /*loop=*/true);
}

void SoundEffect::stop() const {
    sounds().stopEffectSound(lastPlay);
}
