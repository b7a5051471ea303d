// A part of the app that is gone through with damaged content: a game, or the menus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Rig;

enum class Outcome { Finished, WonUntouched, ErrorScreen, Stuck };

class Subject {
public:
    virtual ~Subject() = default;

    // Called once, with the whole pack, at the title.
    virtual void choose() {}
    // Whether the files that are used before `goThrough` count as this subject's.
    virtual bool includesStartUp() const = 0;
    virtual Outcome goThrough(Rig& rig) = 0;
    // Whether the subject saves this key as it goes, whatever becomes of the rest.
    virtual bool savesAsItGoes(const std::string& /*key*/) const { return false; }
};

std::vector<std::string> subjectNames();
// The seed picks the level.
std::unique_ptr<Subject> subjectNamed(const std::string& name, std::uint32_t seed);
