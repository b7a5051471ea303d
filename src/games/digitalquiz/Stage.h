// The stage on which one problem of the quiz is shown: the frame that all problems share (the back
// button, the problem's label, the child's identifier and the test clock), the question sound that
// plays just after the stage comes on, and the path by which an answer goes to the scene. Each kind
// of problem has a stage of its own that adds its answers; a plain stage has none.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/Label.h"
#include "engine/Placement.h"
#include "games/digitalquiz/Buttons.h"
#include "games/digitalquiz/LevelData.h"
#include "locale/SoundEffect.h"
#include "toolkit/DeviceSpec.h"

namespace zavedorovu::digitalquiz {

class Stage : public Node {
public:
    void init();

    // Passes the child's answer on to the scene.
    void handleAnswer(const std::string& answer);

    // What of the stage the window shows, all of it and below the band of the back arrow, in
    // the stage's units; the scene sets them before the first problem.
    Rect windowArea{{}, kGameSize};
    Rect windowFreeArea{{}, kGameSize};

    Label* problemLabelView = nullptr;
    Label* studentIDView = nullptr;
    Label* testClockView = nullptr;
    Chain<Problem> problem;
    Chain<std::string> studentID;
    Chain<double> testClock;
    SoundEffect questionEffect;
    std::function<void(const std::string&)> onAnswer;

protected:
    virtual void clearInternals();
    // Removes every child and builds them again from the problem.
    virtual void refreshChildNodes();

    void onEnter() override;
    void onExit() override;

    // The answers that the child taps, in a row along the bottom. They take taps once the
    // problem's `choiceDelay` has passed.
    void addTextAnswers(const std::vector<std::string>& answers, RowStyle style);
    void addImageAnswers(const std::vector<std::string>& pictures);
    // The problem's choices in their order, or the ten digits, on buttons that shrink as there
    // are more of them.
    void addNumberRow();
    // The speaker that plays the problem's button sound. With `stopsQuestion` a tap on it cuts
    // the question sound off.
    SoundButton* addSoundButton(SoundButton::SizeKind kind, const Placement& placement,
                                bool stopsQuestion);

private:
    // The frame's label, on a tag of its own that fits it.
    Label* addFrameLabel(const std::string& text, Vec2 at, Vec2 anchor);

    template <class Button>
    void addToRow(const Ref<Button>& button, int index, int count, float gap);
};

// Closes a part of the quiz: a picture, and ">>" to go on.
class FunStage : public Stage {
protected:
    void refreshChildNodes() override;
};

}  // namespace zavedorovu::digitalquiz
