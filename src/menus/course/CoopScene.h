// The course scene that the title opens: twelve rooms, of which the last two hold the special
// course and the fish bowl, and the coins that pay for the fish bowl's quiz.
#pragma once

#include "menus/course/CourseScene.h"

class CoopScene : public CourseScene {
public:
    static Ref<Scene> createScene(CoopType type) { return sceneOf<CoopScene>(type); }
    CoopScene();

    // Leaves the rooms in the order of their levels.
    void setupCoop() override;
    void checkLight() override;
    void hatchEgg(Room* room) override;

protected:
    void onEnter() override;
    void onEntranceFinished() override;
    void onCreatureTouched(Room& room) override;
    void onCreatureReleased(Room& room) override;
    void visitOpenLevel(Room& room) override;

private:
    // Null in a course of fewer than twelve rooms.
    Room* fishBowlRoom() const;
    void prepareFishBowl(Room& room);
    void onLightChanged(Room& room);
    void offerFishQuiz(const std::string& levelID);
    void startFishQuiz();

    const Room* touchedRoom_ = nullptr;  // while a finger is on its creature, no other reacts
    bool mayLightFishBowl_ = true;
};
