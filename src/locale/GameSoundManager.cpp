/*
 * Plays music and effects through the audio engine and builds the file names of the spoken
 * numbers. Starting music sets musicPath and stopping it empties it; a fade runs as a frame timer
 * that ends in stopBGM. Effects go through playEffectSound, which records their paths in
 * loadedEffects; preloading checks that set and unloading empties it.
 */
#include "locale/GameSoundManager.h"

#include <fmt/format.h>

#include "base/Singleton.h"
#include "locale/LanguageManager.h"

namespace {

using Voice = GameSoundManager::Voice;

constexpr float kFullVolume = 1;
constexpr float kFadePerSecond = 1;
constexpr int kFadeSteps = 100;
constexpr auto kFadeTimer = "fadeScheduler";
constexpr Seconds kAutoStartDelay = 0.1f;

// Number has no file here and would fall to Minus, so the two name methods test for it first.
std::string operatorVoiceName(Voice kind) {
    switch (kind) {
        case Voice::Plus:
            return "Plus.m4a";
        case Voice::Equals:
            return "Equals.m4a";
        case Voice::EqualsE:
            return "equalsE.m4a";
        case Voice::EqualsN:
            return "equalsN.m4a";
        case Voice::Times:
            return "Times.m4a";
        default:
            return "Minus.m4a";
    }
}

}  // namespace

GameSoundManager& GameSoundManager::getInstance() {
    return singleton<GameSoundManager>();
}

GameSoundManager& sounds() {
    return GameSoundManager::getInstance();
}

GameSoundManager::GameSoundManager() {
    setBGMSoundVolume(kFullVolume);
    setEffectSoundVolume(kFullVolume);
}

void GameSoundManager::playBGM(const std::string& path, bool loop) {
    if (path == musicPath) return;
    musicPath = path;
    audio::playMusic(path, loop);
}

void GameSoundManager::stopBGM() {
    musicPath.clear();
    audio::stopMusic();
}

void GameSoundManager::fadeOutBGM(Seconds duration) {
    // A fade of 2 seconds gives steps of 0.02. While a fade runs, a new call changes the step size
    // alone and keeps its timer.
    fadeInterval = duration / kFadeSteps;
    if (timers.hasTimer(kFadeTimer)) return;
    sinceFadeStep = 0;
    timers.everyFrame([this](Seconds frameTime) { stepFade(frameTime); }, kFadeTimer);
}

void GameSoundManager::stepFade(Seconds frameTime) {
    sinceFadeStep += frameTime;
    if (sinceFadeStep < fadeInterval) return;
    // The drop follows the time really gone, not the interval: at 60 frames a second, an interval
    // of 0.02 passes on the second frame and the volume falls by about 0.033. The exchange also
    // restarts the count.
    const float volume = getBGMSoundVolume() - kFadePerSecond * std::exchange(sinceFadeStep, 0);
    if (volume > 0) {
        setBGMSoundVolume(volume);
        return;
    }
    timers.cancelTimer(kFadeTimer);
    stopBGM();
    // Restored after the stop, so that the faded music does not sound at full again and the next
    // does not start silent.
    setBGMSoundVolume(kFullVolume);
}

void GameSoundManager::playEffectSoundVoiceOnly(const std::string& path) {
    // This empties musicPath, so a later playBGM starts the same music anew.
    stopBGM();
    audio::playMusic(path);
}

audio::EffectId GameSoundManager::playEffectSound(const std::string& path, bool loop, float pitch,
                                                  float pan, float gain) {
    if (path.empty()) return 0;
    loadedEffects.insert(path);
    return audio::playEffect(path, {.loop = loop, .pitch = pitch, .pan = pan, .gain = gain});
}

void GameSoundManager::preloadEffect(const std::string& path) {
    const std::string key = filePathPrefix + path;
    // The path is tested for emptiness, not the key, which a prefix alone would fill.
    if (path.empty() || loadedEffects.contains(key)) return;
    playEffectSound(key, /*loop=*/false, /*pitch=*/1, /*pan=*/0, /*gain=*/0);
}

void GameSoundManager::playEffectSoundForAutoStart(const std::string& path) {
    preloadEffect(path);
    // The path names the timer, so a repeat within the delay adds no second play.
    if (timers.hasTimer(path)) return;
    timers.after(
        kAutoStartDelay, [this, path] { playEffectSound(path); }, path);
}

void GameSoundManager::unloadAllEffect() {
    for (const std::string& path : loadedEffects) audio::unloadEffect(path);
    loadedEffects.clear();
    filePathPrefix.clear();
}

std::string GameSoundManager::getAdultVoiceName(int number, eAdultVoice kind) {
    return kind == Voice::Number ? fmt::format("D_{}.m4a", number) : operatorVoiceName(kind);
}

std::string GameSoundManager::getChildVoiceName(int number, eChildVoice kind) {
    // Padded to three digits: 7 gives "C_007.m4a", where the adult name is "D_7.m4a".
    return kind == Voice::Number ? fmt::format("C_{:03}.m4a", number) : operatorVoiceName(kind);
}

audio::EffectId GameSoundManager::playAdultVoice(int number, eAdultVoice kind) {
    const std::string path = "NumberVoice/" + getAdultVoiceName(number, kind);
    return playEffectSound(LanguageManager::getInstance().findLocalizedResource(path));
}

audio::EffectId GameSoundManager::playChildVoiceWithType(int number, eChildVoice kind) {
    return playEffectSound(getChildVoiceName(number, kind));
}

void GameSoundManager::preloadOperatorVoices() {
    for (const Voice kind : {Voice::Plus, Voice::Minus, Voice::Equals, Voice::Times}) {
        preloadEffect(operatorVoiceName(kind));
    }
}
