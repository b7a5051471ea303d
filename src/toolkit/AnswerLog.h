// Records a child's answers under the work path of the problem that they belong to.
//
//     answerLog = {.game = "Counting", .level = 2, .sheet = 3};
//     answerLog.record(problemID, answer, problem.count);  // under /Counting/level-2-3/work-4
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// "/<game>/level-<level>-<sheet>/work-<work>".
std::string workPath(std::string_view game, int level, int sheet, int work);

struct AnswerLog {
    std::string game;
    int level = 0;
    int sheet = 0;         // stays 0 in a game without worksheets
    std::string pathWord;  // where the work path names the game otherwise than the record does

    std::string path(int work) const;

    // Each answer is a text or a number.
    template <class Given, class Correct>
    void record(int work, const Given& given, const Correct& correct) const {
        send(work, fmt::to_string(given), fmt::to_string(correct));
    }

private:
    void send(int work, const std::string& given, const std::string& correct) const;
};
