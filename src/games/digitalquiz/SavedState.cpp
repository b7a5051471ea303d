/*
 * Keeps the progress of one test, its problem ID and clock, as a JSON record in the store. The
 * constructor's arguments form the key, so objects built with equal arguments share one record.
 * The query methods pull() first and so replace the members with what is stored, while the update
 * methods change one member and push() both. Load the record before updating a fresh object, or
 * the other stored value is overwritten by whatever the member holds.
 */
#include "games/digitalquiz/SavedState.h"

#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include "engine/Store.h"

namespace zavedorovu::digitalquiz {

SavedState::SavedState(const std::string& languageTag, int level, int worksheetID,
                       const std::string& classroom, int studentNumber,
                       const std::string& courseKind)
    : hasContext(true),
      languageTag(languageTag),
      level(level),
      worksheetID(worksheetID),
      classroom(classroom),
      studentNumber(studentNumber),
      courseKind(courseKind) {}

// Changing this format, or the order of its parts, leaves records saved under the old keys out of
// reach.
std::string SavedState::keyFromContext() const {
    return fmt::format("DigitalQuiz_SavedState_{}_{}_{}_{}_{}_{}", languageTag, level, worksheetID,
                       classroom, studentNumber, courseKind);
}

void SavedState::push() const {
    Json::Value record(Json::objectValue);
    record["ProblemID"] = problemID;
    record["TestClock"] = double(testClock);
    store::setString(keyFromContext(), Json::FastWriter().write(record));
}

void SavedState::pull() {
    Json::Value record;
    // What the reader made of a damaged text stands; only a value of another kind is thrown away.
    Json::Reader().parse(store::getString(keyFromContext()), record);
    // This must come before the lookups below, because JsonCpp does not allow a lookup by name on
    // a number, a string or an array.
    if (!record.isNull() && !record.isObject()) {
        deleteInstanceFromTheDatabase();
        record = Json::Value();
    }
    // A missing or non-numeric member falls back by itself: a record with only a clock keeps that
    // clock but counts as nothing saved.
    problemID = record.isObject() && record["ProblemID"].isNumeric() ? record["ProblemID"].asInt()
                                                                     : kNothingSaved;
    testClock =
        record.isObject() && record["TestClock"].isNumeric() ? record["TestClock"].asFloat() : 0;
}

void SavedState::updateProblemID(int id) {
    problemID = id;
    push();
}

void SavedState::updateTestClock(float seconds) {
    testClock = seconds;
    push();
}

void SavedState::clear() {
    problemID = kNothingSaved;
    testClock = 0;
    deleteInstanceFromTheDatabase();
}

void SavedState::deleteInstanceFromTheDatabase() const {
    store::remove(keyFromContext());
}

// Not const, since it reloads both members. The problem ID alone decides, whatever the clock says.
bool SavedState::empty() {
    pull();
    return problemID == kNothingSaved;
}

int SavedState::savedProblemID() {
    pull();
    return problemID;
}

float SavedState::savedTestClock() {
    pull();
    return testClock;
}

}  // namespace zavedorovu::digitalquiz
