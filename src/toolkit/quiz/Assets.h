// Where one quiz keeps its files. The quizzes share their cards, slots and answer boxes, and the
// names of those pictures, but each has folders of its own. Every folder ends in "/".
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace quiz {

struct Assets {
    std::string cardFolder;    // the tray and the word card
    std::string orderFolder;   // the picture card, and the signs between slots
    std::string choiceFolder;  // the answer boxes and cards, and the question's frame
    std::string missSound;
    // For the files that problems name, in the order in which they are tried.
    std::vector<std::string> problemFolders;

    // The path of a file that a problem names; empty when no folder has it.
    std::string find(const std::string& name) const;
    // A picture that a problem names, or null.
    Ref<Sprite> pictureIfAny(const std::string& name) const;
    // The same, with an alert when it is missing.
    Ref<Sprite> picture(const std::string& name) const;
    // Adds the tray to a window-sized layer, `depth` below its lower edge.
    void addTray(Node& layer, float depth) const;
};

}  // namespace quiz
