// Builds the developer's chooser of one game's levels. The scene that it builds stands by itself:
// it neither holds the selector nor needs it afterwards.
#pragma once

#include <string>
#include <vector>

#include "core/GameCatalog.h"

class GradeSelector : public Node {
public:
    // A scene that holds an empty selector.
    static Ref<Scene> createScene();
    // The chooser of those levels.
    static Ref<Scene> createChooser(const std::string& gameName,
                                    const std::vector<GameLevel>& levels);
    static void handleSelection(const std::string& gameName, int level);
    static void handleSelection(const std::string& gameName, const std::string& level);

    void init();

    void setGameName(std::string name) { gameName_ = std::move(name); }
    // Each replaces the choices of either kind.
    void setChoices(const std::vector<int>& levels);
    void setChoices(std::vector<std::string> levels);

    Ref<Scene> minimalSceneByWrapping();

private:
    void clearInternals() {}
    void refreshChildNodes() { removeAllChildren(); }
    void addLevelButtons(Scene& scene) const;
    bool addWholeGrid(Scene& scene, const Ref<Node>& grid, float top) const;
    void addScrolledGrid(Scene& scene, const Ref<Node>& grid, float top) const;

    std::string gameName_;
    std::vector<std::string> levelTexts_;
    bool levelsAreNumbers_ = false;
};
