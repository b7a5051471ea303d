// A fresh engine with one scene on stage, and a diary that callbacks write into.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Stage.h"

class StageFixture : public testing::Test {
protected:
    using Diary = std::vector<std::string>;

    void SetUp() override {
        resetSingletons();
        const auto first = create<Scene>();
        scene = first.get();
        stage().run(first);
        // A change of scene waits for the next frame, so this step puts the scene on stage before
        // the test begins.
        stage().step();
    }

    void TearDown() override {
        stage().clear();
        resetSingletons();
        // After the clearing, an object that is still alive has been leaked.
        EXPECT_EQ(Object::liveCount(), 0);
    }

    static void play(Seconds time) {
        // Rounded, not cut, because 0.9f times 60 may fall just short of 54 and would lose a
        // frame.
        for (long frames = std::lround(time * 60); frames > 0; --frames) stage().step();
    }

    static void tap(Vec2 point, int finger = 0) {
        input().touch(TouchPhase::Began, finger, point);
        input().touch(TouchPhase::Ended, finger, point);
    }

    auto note(std::string entry) {
        return [this, entry](auto&&...) { diary.push_back(entry); };
    }

    // Empties the diary as it reads it, so each check sees only what came since the one before.
    Diary read() { return std::exchange(diary, {}); }

    Scene* scene = nullptr;
    Diary diary;
};
