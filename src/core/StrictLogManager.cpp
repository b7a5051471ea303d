/*
 * Turns each event of the app into a record and sends it through LogManager. The event methods do
 * no more than name their arguments and call `send`, which adds the time and the user. Touches are
 * the exception: their points gather as text in one trail on the shared instance, and a single
 * record goes out when a touch ends, is cancelled or moves on to another node. The order of the
 * fields in a call is part of the record, because each field's name begins with its position.
 */
#include "core/StrictLogManager.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "base/PlayTimer.h"
#include "base/Singleton.h"
#include "core/LogManager.h"
#include "core/UserManager.h"

namespace {

// A character's index is its value, from 0 for "A" to 63 for "/", so the order must not change or
// recorded trails would decode to other points.
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr float kLargestCoordinate = 4095;  // what two Base64 characters hold

using Fields = std::initializer_list<std::pair<const char*, Json::Value>>;

// Takes the fields as name and value pairs in argument order. The clock is read once, so the
// readable time and the numeric timestamp describe the same moment.
void send(const char* eventName, Fields fields = {}) {
    const double now = PlayTimer::getCurrentTimeOfDouble();
    Json::Value record;
    // UTC, with the fraction of the second cut off; `_localTimestamp` keeps the fraction.
    record["!datetime"] = fmt::format("{:%FT%TZ}", fmt::gmtime(static_cast<std::time_t>(now)));
    record[".func"] = eventName;
    record["_localTimestamp"] = now;
    record["_userName"] = UserManager::getInstance().getCurrentUsername();
    int position = 0;
    // For levelID and dayID this gives "0.levelID" and "1.dayID". JsonCpp orders an object's
    // members by key, so the number keeps up to ten arguments in their order.
    for (const auto& [name, value] : fields) record[fmt::format("{}.{}", position++, name)] = value;
    // Here the action is the same for all these events; what tells them apart is ".func".
    LogManager::getInstance().logEventJson("StrictLogManager", std::move(record));
}

// Writes a coordinate as two Base64 digits, the high one first, after cutting off the fraction.
// 200.6 becomes 200, which is 3 * 64 + 8, so "DI". Negative values and NaN fail the test and give
// "AA"; anything above 4095 gives "//".
std::string encodeCoordinate(float coordinate) {
    const size_t value = coordinate > 0 ? std::min(coordinate, kLargestCoordinate) : 0;
    return {kBase64[value / kBase64.size()], kBase64[value % kBase64.size()]};
}

}  // namespace

StrictLogManager& StrictLogManager::shared() {
    return singleton<StrictLogManager>();
}

StrictLogManager& eventLog() {
    return StrictLogManager::shared();
}

void StrictLogManager::curriculumChoice_Begin() {
    // `__func__` is the bare method name without its class, so renaming a method also renames its
    // event in the records.
    send(__func__);
}

void StrictLogManager::curriculumChoice_End() {
    send(__func__);
}

void StrictLogManager::curriculumChoice_TouchCoop() {
    send(__func__);
}

void StrictLogManager::courseChoice_Begin() {
    send(__func__);
}

void StrictLogManager::courseChoice_End() {
    send(__func__);
}

void StrictLogManager::courseChoice_ShowNewAnimal(Text levelID) {
    send(__func__, {{"levelID", levelID}});
}

void StrictLogManager::courseChoice_TouchAnimal(Text levelID) {
    send(__func__, {{"levelID", levelID}});
}

void StrictLogManager::dayChoice_Begin(Text levelID) {
    send(__func__, {{"levelID", levelID}});
}

void StrictLogManager::dayChoice_End_Quit(Text levelID) {
    // Quit and complete are separate events with the same field, so only the name tells how the
    // visit ended.
    send(__func__, {{"levelID", levelID}});
}

void StrictLogManager::dayChoice_End_Complete(Text levelID) {
    send(__func__, {{"levelID", levelID}});
}

void StrictLogManager::dayChoice_OpenFreeChoiceMenu() {
    send(__func__);
}

void StrictLogManager::dayChoice_CloseFreeChoiceMenu() {
    send(__func__);
}

void StrictLogManager::dayChoice_OpenFreeChoiceLevelPopup(Text gameName, int openCount,
                                                          int targetCount) {
    // Moving a pair within such a list changes the number in its field name, as from "1.openCount"
    // to "2.openCount".
    send(__func__,
         {{"gameName", gameName}, {"openCount", openCount}, {"targetCount", targetCount}});
}

void StrictLogManager::dayChoice_CloseFreeChoiceLevelPopup() {
    send(__func__);
}

void StrictLogManager::dayChoice_ChooseFreeChoiceGame(Text gameName, int gameLevel) {
    send(__func__, {{"gameName", gameName}, {"gameLevel", gameLevel}});
}

void StrictLogManager::dailyGameChoice_Begin(Text levelID, int dayID) {
    send(__func__, {{"levelID", levelID}, {"dayID", dayID}});
}

void StrictLogManager::dailyGameChoice_End_Quit(Text levelID, int dayID) {
    send(__func__, {{"levelID", levelID}, {"dayID", dayID}});
}

void StrictLogManager::dailyGameChoice_End_Complete(Text levelID, int dayID) {
    send(__func__, {{"levelID", levelID}, {"dayID", dayID}});
}

void StrictLogManager::dailyGameChoice_ChooseDailyGame(Text levelID, int dayID, int choiceIndex) {
    send(__func__, {{"levelID", levelID}, {"dayID", dayID}, {"choiceIndex", choiceIndex}});
}

// A record has no number for the sitting, so a begin and its end can be paired only by name, level
// and time. Play sends the end with its own `game` and `level`, which should therefore equal what
// is passed here.
void StrictLogManager::game_Begin(Text gameName, int gameLevel, Text param) {
    send(__func__, {{"gameName", gameName}, {"gameLevel", gameLevel}, {"param", param}});
}

void StrictLogManager::game_End_Quit(Text gameName, int gameLevel, double duration) {
    // A duration of 12.0 leaves as "12", because LogManager's writer drops the decimals of a whole
    // double; a reader cannot tell it from an integer field.
    send(__func__, {{"gameName", gameName}, {"gameLevel", gameLevel}, {"duration", duration}});
}

void StrictLogManager::game_End_Complete(Text gameName, int gameLevel, double duration,
                                         int result) {
    send(__func__, {{"gameName", gameName},
                    {"gameLevel", gameLevel},
                    {"duration", duration},
                    {"result", result}});
}

void StrictLogManager::game_Peek_Answer(Text gameName, Text workPath, Text userAnswer,
                                        Text correctAnswer) {
    send(__func__, {{"gameName", gameName},
                    {"workPath", workPath},
                    {"userAnswer", userAnswer},
                    {"correctAnswer", correctAnswer}});
}

void StrictLogManager::gameTutorialVideo_Begin() {
    send(__func__);
}

void StrictLogManager::gameTutorialVideo_End() {
    send(__func__);
}

void StrictLogManager::eggQuiz_CorrectAnswer(int problemIndex, Text answer, int answerIndex) {
    send(__func__,
         {{"problemIndex", problemIndex}, {"answer", answer}, {"answerIndex", answerIndex}});
}

void StrictLogManager::eggQuiz_WrongAnswer(int problemIndex, Text correctAnswer, Text myAnswer,
                                           int answerIndex) {
    // The correct answer comes before the child's own, and both are strings: swapping them would
    // compile and reverse the record's meaning.
    send(__func__, {{"problemIndex", problemIndex},
                    {"correctAnswer", correctAnswer},
                    {"myAnswer", myAnswer},
                    {"answerIndex", answerIndex}});
}

void StrictLogManager::video_Begin(Text videoName) {
    send(__func__, {{"videoName", videoName}});
}

void StrictLogManager::video_End_Quit(Text videoName, double duration) {
    send(__func__, {{"videoName", videoName}, {"duration", duration}});
}

void StrictLogManager::video_End_Complete(Text videoName, double duration, int result) {
    send(__func__, {{"videoName", videoName}, {"duration", duration}, {"result", result}});
}

void StrictLogManager::book_Begin(Text bookName) {
    send(__func__, {{"bookName", bookName}});
}

void StrictLogManager::book_End_Quit(Text bookName, double duration) {
    send(__func__, {{"bookName", bookName}, {"duration", duration}});
}

void StrictLogManager::book_End_Complete(Text bookName, double duration, int result) {
    send(__func__, {{"bookName", bookName}, {"duration", duration}, {"result", result}});
}

void StrictLogManager::BookWithQuiz_Begin(Text bookName) {
    // The capital B goes into the record too, unlike the other event names.
    send(__func__, {{"bookName", bookName}});
}

void StrictLogManager::BookWithQuiz_End_Quit(Text bookName) {
    send(__func__, {{"bookName", bookName}});
}

void StrictLogManager::BookWithQuiz_End_Complete(Text bookName, int result) {
    send(__func__, {{"bookName", bookName}, {"result", result}});
}

void StrictLogManager::comprehension_Begin(Text bookName, int problemSet) {
    send(__func__, {{"bookName", bookName}, {"problemSet", problemSet}});
}

void StrictLogManager::comprehension_End_Quit(Text bookName, int problemSet, double duration) {
    // `problemSet` is what Play holds as `level`.
    send(__func__, {{"bookName", bookName}, {"problemSet", problemSet}, {"duration", duration}});
}

void StrictLogManager::comprehension_End_Complete(Text bookName, int problemSet, double duration,
                                                  int result) {
    send(__func__, {{"bookName", bookName},
                    {"problemSet", problemSet},
                    {"duration", duration},
                    {"result", result}});
}

void StrictLogManager::comprehension_Solve(Text bookName, int problemSet, int problemIndex) {
    send(__func__,
         {{"bookName", bookName}, {"problemSet", problemSet}, {"problemIndex", problemIndex}});
}

void StrictLogManager::starStat_UpdateStarsInVorVinSchool(int oldStars, int newStars) {
    // The record says "Star" where the method says "Stars".
    send("starStat_UpdateStarInVorVinSchool", {{"oldStars", oldStars}, {"newStars", newStars}});
}

// Starts or continues the trail on this node. If the trail belongs to another node, that one is
// sent first under the event name given here, still with its own node's name.
void StrictLogManager::touchEvent_Begin(Text nodeName, float x, float y) {
    enterTrailOf(nodeName, "touchEvent_Begin_Begin");
    _touchEvent_Append(x, y);
}

void StrictLogManager::touchEvent_Move(Text nodeName, float x, float y) {
    enterTrailOf(nodeName, "touchEvent_Begin_Move");
    // The point is added after the change of node, or it would end up in the former node's record.
    _touchEvent_Append(x, y);
}

// The node passed in is not used: the record bears the name of the node that owns the trail. The
// last point is added before the flush so that the record includes it.
void StrictLogManager::touchEvent_End(Text, float x, float y) {
    _touchEvent_Append(x, y);
    _touchEvent_Flush("touchEvent_Begin_End");
}

void StrictLogManager::touchEvent_Cancel(Text, float x, float y) {
    _touchEvent_Append(x, y);
    _touchEvent_Flush("touchEvent_Begin_Cancel");
}

// Makes `nodeName` the owner of the trail. After a flush the owner is empty, so the next touch
// flushes again, which sends nothing because there are no points.
void StrictLogManager::enterTrailOf(Text nodeName, const char* flushEvent) {
    if (nodeName != trailNodeName) _touchEvent_Flush(flushEvent);
    trailNodeName = nodeName;
}

// Adds four characters for each point, x and then y, with no separator: (200, 5) adds "DIAF". A
// reader splits the data by that fixed width.
void StrictLogManager::_touchEvent_Append(float x, float y) {
    trailData += encodeCoordinate(x) + encodeCoordinate(y);
}

// Sends the trail, if it has points, and empties it. `eventName` tells what ended the trail, not
// what the touches in it were. Both members are cleared only after the record has been made from
// them.
void StrictLogManager::_touchEvent_Flush(const char* eventName) {
    if (!trailData.empty()) send(eventName, {{"nodeName", trailNodeName}, {"data", trailData}});
    trailNodeName.clear();
    trailData.clear();
}
