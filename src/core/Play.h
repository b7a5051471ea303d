// The launcher's record of what is being played, and the events that tell the host of its end.
#pragma once

#include <string>

struct Play {
    // What stands in place of a game's name for the other kinds of play.
    static constexpr auto kBook = "__BookView__";
    static constexpr auto kBookWithQuiz = "__BookViewWithComprehension__";
    static constexpr auto kComprehension = "__Comprehension__";
    static constexpr auto kVideo = "__GameVideo__";

    // Empty when nothing is being played.
    std::string game;
    // The book's folder or the video's name.
    std::string subName;
    // The game level, or the problem set of a comprehension quiz.
    int level = 0;

    void logCompletion(double duration, int result) const;
    void logQuit(double duration) const;
};
