/*
 * Builds the work path of an answer and passes the answer to the event log.
 */
#include "toolkit/AnswerLog.h"

#include "core/StrictLogManager.h"

std::string workPath(std::string_view game, int level, int sheet, int work) {
    return fmt::format("/{}/level-{}-{}/work-{}", game, level, sheet, work);
}

// pathWord changes the path alone; the event still carries game.
std::string AnswerLog::path(int work) const {
    return workPath(pathWord.empty() ? game : pathWord, level, sheet, work);
}

void AnswerLog::send(int work, const std::string& given, const std::string& correct) const {
    eventLog().game_Peek_Answer(game, path(work), given, correct);
}
