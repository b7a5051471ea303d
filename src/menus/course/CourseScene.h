// The inside of a course's coop, with a room for each level: what `CoopScene` and `CoopScene2` have
// in common. They differ in their style, in which lamps they light and in what a touch may do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "menus/course/Hatching.h"
#include "menus/course/LevelOpenPopup.h"
#include "menus/course/Room.h"
#include "toolkit/CoinTab.h"
#include "toolkit/ZaveDorovuBackButton.h"

struct CoopStyle {
    const char* background;
    const char* roof;
    float roofOverlap;  // with the top of the background
    int columns;
    float floor;  // the height at which the third row of rooms stands
    RoomStyle room;
    int firstFreeLevel;  // from this one up to level 0, levels open by themselves
    // The guide's close-up of level 0: where the coop's middle goes, from the window's lower
    // middle.
    Vec2 closeUpPosition;
    float closeUpScale;
    bool panelUnlocksPlacement;
    bool hasCoinTab;
};

class DeveloperPanel;

class CourseScene : public Layer {
public:
    enum class CoopType { Literacy = 0, Math = 1 };
    enum class View { WholeCoop = 0, CloseUp = 1 };

    virtual void initWithType(CoopType type);
    // Builds the coop anew from the stored progress, with only the cleared levels lit.
    virtual void setupCoop();
    // Lights the rooms that are due.
    virtual void checkLight() = 0;
    virtual void hatchEgg(Room* room) = 0;

    void zoomIn(View target, Seconds duration);
    void showDailyScene(const std::string& levelID);
    void confirmReset();
    // For the developer's panel: opens the course's levels and may clear all their days too.
    void openEveryLevel(bool clearsDays);

    const std::vector<Room*>& rooms() const { return rooms_; }

protected:
    static constexpr int kOverlayZ = 100;

    // `style` must outlive the scene.
    explicit CourseScene(const CoopStyle& style) : style_(style) {}

    template <class Coop>
    static Ref<Scene> sceneOf(CoopType type) {
        const Ref<Coop> coop = create<Coop>();
        coop->initWithType(type);
        return sceneWith(coop);
    }

    void onEnter() override;
    void onEntranceFinished() override;

    // A touch on the creature of a lit room, while the scene takes touches.
    virtual void onCreatureTouched(Room& room) = 0;
    virtual void onCreatureReleased(Room& room) = 0;
    // Acts on a tap, and leaves the scene deaf until what that started is over.
    void chooseRoom(Room& room);
    virtual void visitOpenLevel(Room& room);
    LevelOpenPopup* showLevelPopup(const std::string& levelID);
    void showNewAnimal(const Room& room);
    void runHatching(Room& room, const Hatching& hatching);

    // The level up to which lamps are due, judged by the levels up to `highestCounted`.
    int lightLimit(int highestCounted) const;
    void lightRoomsIf(const std::function<bool(const Room&)>& isDue);

    char course_ = kLiteracyCourse;
    std::vector<Room*> rooms_;
    CoinTab* coinTab_ = nullptr;  // with `hasCoinTab`
    bool takesTouches_ = true;

private:
    std::vector<const LevelCurriculum*> levels() const;
    void fillEdges();
    void setupDebug();
    void standBelowPanel();
    void keepTextsAtTheirSize();
    void keepClearOfSides();
    void keepClearOfTopAndFoot();
    void keepClearOfBackArrow();
    void arrangePanel();
    void addBuilding();
    void mirrorSceneryBeyondSides(const Sprite& scenery, const std::string& picture);
    void addRoom(const LevelCurriculum& level);
    void offerPlacementQuiz(const LevelCurriculum& level);
    void zoomSoon(View target);
    void showSign(bool shown, Seconds duration);

    const CoopStyle& style_;
    Node* coop_ = nullptr;
    Node* titleBoard_ = nullptr;  // the course's sign, in the coop
    DeveloperPanel* developerPanel_ = nullptr;
    ZaveDorovuBackButton* backButton_ = nullptr;
    float coopScale_ = 1;  // the coop fitted to the window
    // The whole coop's middle and scale: lower and smaller below a developer's band.
    struct {
        Vec2 at;
        float scale = 1;
    } home_;
    View view_ = View::WholeCoop;
};
