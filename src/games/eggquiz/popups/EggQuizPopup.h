// The popup that ends a course test: it shows the level's egg or creature and has one button. Give
// it exactly one variant, then show it. A course is 'L' for literacy, anything else for math.
#pragma once

#include <string>

#include "toolkit/PopupBase.h"

namespace EggQuiz {

class EggQuizPopup : public PopupBase {
public:
    // The test at a level's end.
    void setPostCompleted(char course, int level);
    void setPostFailed(char course, int level);
    // The placement test, which is about the egg of the level after `level`.
    void setPreCompleted(char course, int level);
    void setPreFailed(char course, int level);
    /// Asks whether to leave the test, and quits the game if so.
    void setConfirmQuit(char course, int level);

    /// Set before the variant: the title and the creature are then the special course's.
    bool isSpecialTest = false;

private:
    void setCommon(char course, int level);
    int shownLevel(int level) const;
    /// A level that has no picture shows none.
    Node* addPicture(const std::string& name, float depth);
    Node* addEgg(char course, int level);
    void addPhrase(const std::string& key, float fontSize, Color color, float depth);
    void addFailureTextAndButton();
};

}  // namespace EggQuiz
