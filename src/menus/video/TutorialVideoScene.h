// Plays a game's tutorial, and then gives its place on the stack to the game.
#pragma once

#include <string>

#include "core/GameCatalog.h"
#include "engine/Scene.h"

class TutorialVideoScene : public Layer {
public:
    using Text = const std::string&;

    static std::string getTutorialFile(Text gameName);
    static std::string getTutorialFileWithCustomName(Text fileName);
    static bool tutorialExists(Text gameName);
    static bool tutorialExistsWithCustomName(Text fileName);

    // `creator` builds the game. A tutorial that is not closable must be watched to its end.
    static Ref<Scene> createScene(Text gameName, SceneCreator creator, bool closable);
    static Ref<Scene> createSceneWithCustomFileName(Text fileName, SceneCreator creator,
                                                    bool closable);

    void init(std::string file, SceneCreator creator, bool closable);

protected:
    void onEntranceFinished() override;

private:
    void goToGame();

    std::string file_;
    SceneCreator creator_;
    Node* videoHolder_ = nullptr;
};
