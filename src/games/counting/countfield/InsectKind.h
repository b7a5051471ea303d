// The ten kinds of insect, which differ only in their pictures.
#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"

namespace zavedorovu::countfield {

enum class InsectType {
    Ant,
    Bee,
    Beetle,
    BlueButterfly,
    Cockroach,
    Ladybug,
    Moth,
    Spider,
    StagBeetle,
    YellowButterfly,
};

// Each kind has two looks, so that two groups of it can be told apart.
enum class Variant { Plain, Prime };

struct InsectKind {
    // The room that one of them takes.
    Size defaultSize() const { return frameSize * spriteScale; }
    // The printf patterns of the frames' files, within the count field's folder.
    std::string restPattern(Variant variant) const;
    std::string walkPattern(Variant variant) const;

    std::string_view name;
    std::string_view folder;
    std::string_view stem;  // with which its files' names begin
    int restFrames = 0;
    int walkFrames = 0;
    Size frameSize;
    float spriteScale = 1;
};

const InsectKind& kindOf(InsectType type);
// Letter case matters, and a name that is no kind's means an ant.
InsectType insectTypeNamed(std::string_view name);
// Empty for a value that is no kind's.
std::string nameOf(InsectType type);

}  // namespace zavedorovu::countfield
