// The popup that ends a course test: it shows the level's egg or creature and has one button. Give
// it exactly one variant, then show it. A course is 'L' for literacy, anything else for math.
#pragma once

#include <string>

#include "engine/Sprite.h"
#include "toolkit/PopupBase.h"

namespace EggQuiz {

// A level's pictures, placed for a popup of that size. Null for a level that has none.
Ref<Sprite> createEgg(char course, int level, Size size);
Ref<Sprite> createEggFailed(char course, int level, Size size);
Ref<Sprite> createBird(char course, int level, Size size, bool special);
Ref<Sprite> createBirdFailed(char course, int level, Size size, bool special);

class EggQuizPopup : public PopupBase {
public:
    // The test at a level's end.
    void setPostCompleted(char course, int level);
    void setPostFailed(char course, int level);
    // The placement test, which is about the egg of the level after `level`.
    void setPreCompleted(char course, int level);
    void setPreFailed(char course, int level);
    // Asks whether to leave the test, and quits the game if so.
    void setConfirmQuit(char course, int level);

    // Set before the variant: the title and the creature are then the special course's.
    bool isSpecialTest = false;

private:
    void setCommon(char course, int level);
    void addPhrase(const std::string& key, float fontSize, Color color, float depth);
    void addFailureTextAndButton();
};

}  // namespace EggQuiz
