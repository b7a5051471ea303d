// A plainer course scene, with nine large rooms and neither coins nor fish bowl. As it is entered
// it hatches the eggs whose placement quiz has been taken. No menu leads to it.
#pragma once

#include "menus/course/CourseScene.h"

class CoopScene2 : public CourseScene {
public:
    static Ref<Scene> createScene(CoopType type) { return sceneOf<CoopScene2>(type); }
    CoopScene2();

    void checkLight() override;
    void hatchEgg(Room* room) override;

protected:
    void onEntranceFinished() override;
    void onCreatureTouched(Room& room) override { room.creature().runTouchAnimation(); }
    void onCreatureReleased(Room& room) override { chooseRoom(room); }

private:
    void applyPlacementResult(Room& room);

    bool isHatchingOnEntry_ = false;  // the lamps wait for that to end
};
