// Dims the quiz when the child's test was begun before: it names the class, the number and the
// problem where the test stopped, or says that it was finished, and offers to erase it and begin
// again, to go on from there, or to leave.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/Node.h"
#include "toolkit/DeviceSpec.h"

namespace zavedorovu::digitalquiz {

// The message, line by line.
std::string eraseMessage(const std::string& classroom, int studentNumber,
                         const std::string& lastProblemLabel, bool finished);

class EraseDataConfirmPopup : public Node {
public:
    static constexpr char kEraseTitle[] = "[Erase and restart]";
    static constexpr char kResumeTitle[] = "[Resume]";
    static constexpr char kCancelTitle[] = "[Cancel]";

    void init();

    // What of the popup the window shows, in its units: its dimming covers that. The scene sets
    // it before the popup is first built.
    Rect windowArea{{}, kGameSize};

    Chain<std::string> classroom;
    Chain<int> studentNumber;
    Chain<std::string> lastProblemLabel;
    Chain<bool> finished;
    std::function<void()> onEraseAndRestart;
    std::function<void()> onResume;
    std::function<void()> onCancel;

private:
    void clearInternals();
    void refreshChildNodes();
    void addChoice(const std::string& title, bool isSmall, float heightShare,
                   std::function<void()>& callback);
};

}  // namespace zavedorovu::digitalquiz
