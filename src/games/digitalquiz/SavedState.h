// How far one test has come: the last problem that the child answered and the test clock then,
// kept in the store under a key of the test's context, so that a test can be taken up again.
#pragma once

#include <string>

namespace zavedorovu::digitalquiz {

struct SavedState {
    static constexpr int kNothingSaved = -1;

    // A placeholder that stands for no test.
    SavedState() = default;
    SavedState(const std::string& languageTag, int level, int worksheetID,
               const std::string& classroom, int studentNumber, const std::string& courseKind);

    std::string keyFromContext() const;

    void push() const;
    void pull();
    void updateProblemID(int id);
    void updateTestClock(float seconds);
    void clear();
    void deleteInstanceFromTheDatabase() const;

    // These read the store first.
    bool empty();
    int savedProblemID();
    float savedTestClock();

    bool hasContext = false;
    std::string languageTag;
    int level = 0;
    int worksheetID = 0;
    std::string classroom;
    int studentNumber = 0;
    std::string courseKind;

    int problemID = kNothingSaved;
    float testClock = 0;
};

}  // namespace zavedorovu::digitalquiz
