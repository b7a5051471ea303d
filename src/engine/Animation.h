// Frame animations, as actions for sprites:
//
//     bird->run(forever(animate(framesFromSheets("hop_{:04}.png", 1, 12), 1.0f / 30)));
#pragma once

#include <string_view>

#include "engine/Action.h"
#include "engine/SpriteFrame.h"

enum class AfterAnimation { KeepLastFrame, RestorePicture };

// Shows each frame for `frameTime`. A null frame takes its time and leaves the picture as it is.
Action animate(SpriteFrames frames, Seconds frameTime,
               AfterAnimation after = AfterAnimation::KeepLastFrame);

// The frames numbered from `first` to `last`, named by a format with one field for the number:
// picture files, or entries of the frame cache. Those that are missing are reported and left out.
SpriteFrames framesFromFiles(std::string_view pathFormat, int first, int last);
SpriteFrames framesFromSheets(std::string_view nameFormat, int first, int last);
