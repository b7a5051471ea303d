// The nineteen hand-made problems of the tutorial and the levels that play them. A problem names
// the knot file of its path and lays one pair of pictures, a cover and what lies beneath, under
// each stroke of that path, in the order in which the strokes are traced.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::tutorialtrace {

class ScratchField;

inline constexpr int kProblemCount = 19;

// One stroke's pictures, by the part of their file names that tells them apart.
struct StrokePictures {
    Vec2 corner;  // lower left, in the field's coordinates
    const char* top;
    const char* bottom;
};

// Empty for a number outside 1 to 19.
const std::vector<StrokePictures>& strokesOfProblem(int problem);
// "TutorialTrace/Strokes/Custom.TutorialTracing.<n>.json".
std::string strokesFileOfProblem(int problem);
// "TutorialTrace/Images/<n>/tutorialtracing<n>_<name>.png".
std::string pictureOfProblem(int problem, const std::string& name);
// "TutorialTrace/Images/<n>/tutorialtracing<n>_background.png".
std::string backgroundOfProblem(int problem);
// The background and every stroke picture, each once.
std::vector<std::string> picturesOfProblem(int problem);

// The problems of a level in their order: 1 to 6, 7 to 13, 14 to 19, and problem 5 alone for
// any other level.
std::vector<int> problemsOfLevel(int level);
inline const std::vector<int> kLevelIDs{1, 2, 3};

// Gives a fresh field the problem's path and pictures; any other number leaves it as it was.
// Throws ContentError when the knot file leaves nothing to trace.
void setupFieldForProblem(ScratchField* field, int problem);

}  // namespace zavedorovu::tutorialtrace
