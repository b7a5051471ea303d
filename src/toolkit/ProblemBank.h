// The frame of the games that draw their problems from a bank. A bank turns a level into a set of
// parameters; the game's layer takes that set, plays its problems one after another, records each
// answer and ends through the launcher. The launcher assembles such a game in one call:
//
//     numbered("DoubleDigit", createProblemBankScene<DoubleDigitScene, DoubleDigit_ProblemBank>,
//              [] { return DoubleDigit_ProblemBank().getCandidateLevelIDs(); }),
#pragma once

#include <json/value.h>

#include <string>

#include "engine/Scene.h"

class ProblemBank {
public:
    virtual ~ProblemBank() = default;

    virtual Json::Value generateParameters(int level) = 0;
};

// What the launcher asks of the layer of a problem-bank game. A game overrides what it uses; the
// others do nothing.
class ProblemBankGame {
public:
    virtual ~ProblemBankGame() = default;

    virtual void prepareNewGameWithLevel(Json::Value parameters) = 0;
    virtual void handleStart() {}
    virtual void handlePause() {}
    virtual void handleQuit() {}
    virtual void handleResume() {}
    virtual void handleAnswerEntered(std::string& answer) { (void)answer; }
    virtual void showHint() {}
    virtual void hideHint() {}
};

// A new scene with the game's layer, which has been handed its level's set and started. The bank
// lives only for this call.
template <class GameLayer, class Bank>
Ref<Scene> createProblemBankScene(int level) {
    const Ref<GameLayer> layer = create<GameLayer>();
    Bank bank;
    layer->prepareNewGameWithLevel(bank.generateParameters(level));
    layer->handleStart();
    return sceneWith(layer);
}

// A play with nothing to show ends on the error screen: throws `ContentError` when `count` is 0.
// `source` names the file that the problems come from.
void requireProblems(int count, const std::string& game, int level, const std::string& source);
