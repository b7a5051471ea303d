// The front of the audio engine that all screens use. It keeps running music from restarting,
// remembers the effects so that they can be unloaded together, and names the number voices.
#pragma once

#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/Scheduler.h"

class GameSoundManager {
public:
    using EffectId = audio::EffectId;

    enum class Voice { Number, Plus, Minus, Equals, EqualsE, EqualsN, Times };
    using eAdultVoice = Voice;
    using eChildVoice = Voice;

    static GameSoundManager& getInstance();
    GameSoundManager();

    // Does nothing when `path` is the music that was started last and has not been stopped.
    void playBGM(const std::string& path, bool loop = true);
    void stopBGM();
    void pauseBGM() { audio::pauseMusic(); }
    void resumeBGM() { audio::resumeMusic(); }
    float getBGMSoundVolume() const { return audio::musicVolume(); }
    void setBGMSoundVolume(float volume) { audio::setMusicVolume(volume); }
    // Lowers whatever plays on the music channel by a full volume a second, then stops it. The
    // duration only sets the size of the steps.
    void fadeOutBGM(Seconds duration);
    // Plays `path` once on the music channel, so it cuts off the music and the last such voice.
    void playEffectSoundVoiceOnly(const std::string& path);

    // An empty path plays nothing and answers 0.
    EffectId playEffectSound(const std::string& path, bool loop = false, float pitch = 1,
                             float pan = 0, float gain = 1);
    // Loads the effect at the file-path prefix and `path`, by a silent play.
    void preloadEffect(const std::string& path);
    bool hasLoadedEffect(const std::string& path) const {
        return loadedEffects.contains(filePathPrefix + path);
    }
    // Preloads the effect and plays it a moment later.
    void playEffectSoundForAutoStart(const std::string& path);
    // Also empties the file-path prefix.
    void unloadAllEffect();
    void pauseEffect(EffectId id) { audio::pauseEffect(id); }
    void resumeEffect(EffectId id) { audio::resumeEffect(id); }
    void stopEffectSound(EffectId id) { audio::stopEffect(id); }
    void stopAllEffects() { audio::stopAllEffects(); }
    float getEffectSoundVolume() const { return audio::effectsVolume(); }
    void setEffectSoundVolume(float volume) { audio::setEffectsVolume(volume); }
    void setFilePath(std::string prefix) { filePathPrefix = std::move(prefix); }

    // Only `Voice::Number` uses the number.
    static std::string getAdultVoiceName(int number, eAdultVoice kind = Voice::Number);
    static std::string getChildVoiceName(int number, eChildVoice kind = Voice::Number);
    EffectId playAdultVoice(int number, eAdultVoice kind = Voice::Number);
    EffectId playChildVoiceWithType(int number, eChildVoice kind);
    EffectId playChildVoice(int number) { return playChildVoiceWithType(number, Voice::Number); }
    void preloadAdultVoice() { preloadOperatorVoices(); }
    void preloadChildVoice() { preloadOperatorVoices(); }

private:
    void stepFade(Seconds frameTime);
    void preloadOperatorVoices();

    std::set<std::string> loadedEffects;
    std::string filePathPrefix;
    std::string musicPath;
    Seconds fadeInterval = 0;
    Seconds sinceFadeStep = 0;
    Timers timers;
};

// Short for `GameSoundManager::getInstance()`.
GameSoundManager& sounds();
