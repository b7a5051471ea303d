/*
 * Sends the event for the end of a play, completed or quit, choosing it by comparing `game` with
 * the marker texts. Any other text counts as a game's own name, even an empty one, so call these
 * only while something is being played.
 */
#include "core/Play.h"

#include "core/StrictLogManager.h"

void Play::logCompletion(double duration, int result) const {
    if (game == kBook) {
        eventLog().book_End_Complete(subName, duration, result);
    } else if (game == kBookWithQuiz) {
        // The events for a book with a quiz have no duration field, so it is dropped here.
        eventLog().BookWithQuiz_End_Complete(subName, result);
    } else if (game == kComprehension) {
        eventLog().comprehension_End_Complete(subName, level, duration, result);
    } else if (game == kVideo) {
        eventLog().video_End_Complete(subName, duration, result);
    } else {
        eventLog().game_End_Complete(game, level, duration, result);
    }
}

void Play::logQuit(double duration) const {
    if (game == kBook) {
        eventLog().book_End_Quit(subName, duration);
    } else if (game == kBookWithQuiz) {
        eventLog().BookWithQuiz_End_Quit(subName);
    } else if (game == kComprehension) {
        eventLog().comprehension_End_Quit(subName, level, duration);
    } else if (game == kVideo) {
        eventLog().video_End_Quit(subName, duration);
    } else {
        eventLog().game_End_Quit(game, level, duration);
    }
}
