// One method for each event of a child's use of the app. A record carries the method's name, its
// arguments as numbered fields, the time and the user. The host's analysis relies on every name
// here; docs/formats/records.md shows the form. Durations are in seconds.
#pragma once

#include <string>

class StrictLogManager {
public:
    using Text = const std::string&;

    static StrictLogManager& shared();

    // The title and the course scenes
    void curriculumChoice_Begin();
    void curriculumChoice_End();
    void curriculumChoice_TouchCoop();
    void courseChoice_Begin();
    void courseChoice_End();
    void courseChoice_ShowNewAnimal(Text levelID);
    void courseChoice_TouchAnimal(Text levelID);

    // The day board
    void dayChoice_Begin(Text levelID);
    void dayChoice_End_Quit(Text levelID);
    void dayChoice_End_Complete(Text levelID);
    void dayChoice_OpenFreeChoiceMenu();
    void dayChoice_CloseFreeChoiceMenu();
    void dayChoice_OpenFreeChoiceLevelPopup(Text gameName, int openCount, int targetCount);
    void dayChoice_CloseFreeChoiceLevelPopup();
    void dayChoice_ChooseFreeChoiceGame(Text gameName, int gameLevel);

    // The game-select board
    void dailyGameChoice_Begin(Text levelID, int dayID);
    void dailyGameChoice_End_Quit(Text levelID, int dayID);
    void dailyGameChoice_End_Complete(Text levelID, int dayID);
    void dailyGameChoice_ChooseDailyGame(Text levelID, int dayID, int choiceIndex);

    // Games
    void game_Begin(Text gameName, int gameLevel, Text param);
    void game_End_Quit(Text gameName, int gameLevel, double duration);
    void game_End_Complete(Text gameName, int gameLevel, double duration, int result);
    void game_Peek_Answer(Text gameName, Text workPath, Text userAnswer, Text correctAnswer);
    void gameTutorialVideo_Begin();
    void gameTutorialVideo_End();
    void eggQuiz_CorrectAnswer(int problemIndex, Text answer, int answerIndex);
    void eggQuiz_WrongAnswer(int problemIndex, Text correctAnswer, Text myAnswer, int answerIndex);

    // Videos, books and their quizzes
    void video_Begin(Text videoName);
    void video_End_Quit(Text videoName, double duration);
    void video_End_Complete(Text videoName, double duration, int result);
    void book_Begin(Text bookName);
    void book_End_Quit(Text bookName, double duration);
    void book_End_Complete(Text bookName, double duration, int result);
    void BookWithQuiz_Begin(Text bookName);
    void BookWithQuiz_End_Quit(Text bookName);
    void BookWithQuiz_End_Complete(Text bookName, int result);
    void comprehension_Begin(Text bookName, int problemSet);
    void comprehension_End_Quit(Text bookName, int problemSet, double duration);
    void comprehension_End_Complete(Text bookName, int problemSet, double duration, int result);
    void comprehension_Solve(Text bookName, int problemSet, int problemIndex);

    // Coins
    void starStat_UpdateStarsInVorVinSchool(int oldStars, int newStars);

    // Touches, in design units. All fingers share one trail, which is sent when a touch ends or
    // another node is touched.
    void touchEvent_Begin(Text nodeName, float x, float y);
    void touchEvent_Move(Text nodeName, float x, float y);
    void touchEvent_End(Text nodeName, float x, float y);
    void touchEvent_Cancel(Text nodeName, float x, float y);

private:
    void enterTrailOf(Text nodeName, const char* flushEvent);
    void _touchEvent_Append(float x, float y);
    void _touchEvent_Flush(const char* eventName);

    std::string trailNodeName;
    std::string trailData;
};

// Short for `StrictLogManager::shared()`.
StrictLogManager& eventLog();
