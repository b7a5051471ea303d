// A value that names one effect file and plays it. It knows whether the file is there, so
// `first || second` chooses the first sound that can be heard.
#pragma once

#include <string>

class SoundEffect {
public:
    SoundEffect() = default;
    explicit SoundEffect(std::string path);

    void setPath(std::string newPath) { *this = SoundEffect(std::move(newPath)); }
    const std::string& effectPath() const { return path; }

    bool empty() const { return path.empty(); }
    // Whether the named file was missing when the path was set.
    bool bad() const { return isMissing; }
    explicit operator bool() const { return !empty() && !bad(); }

    void preload() const;
    SoundEffect preloaded() const;
    void play() const;
    void playLoop() const;
    // Stops the last play of this value, or of the one it was copied from.
    void stop() const;

    const SoundEffect& operator&&(const SoundEffect& other) const { return *this ? other : *this; }
    const SoundEffect& operator||(const SoundEffect& other) const { return *this ? *this : other; }

private:
    std::string path;
    bool isMissing = false;
    mutable unsigned lastPlay = 0;
};
