// Where one quiz keeps its files. The quizzes share their cards, slots and answer boxes, and the
// names of those pictures, but each has folders of its own. Every folder ends in "/".
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace quiz {

// The tray's top lies where it would if it sank `depth` below the screen's edge. Rather than run
// off the screen like a drawer, it ends a little above its edge, so that it shows whole with its
// cards, unless they wait down to that edge. It is no wider than `mostWidth`.
struct TrayPlace {
    float depth = 0;
    // How much higher than its picture's top the tray reaches, to hold what waits higher.
    float rise = 0;
    bool runsOffTheEdge = false;
    float mostWidth = std::numeric_limits<float>::infinity();
};

// Where something lies up the screen, from its lower edge.
struct Heights {
    float bottom = 0;
    float top = 0;
};

struct TrayFelt : Heights {
    float shadowed = 0;  // below the top, in the shadow of the upper rim
};

// Where a tray stands, and the sentences to put in order in it.
struct TrayRoom {
    float floor = 16;  // between the tray's lower rim and the screen's edge
    // Up to four sentences wait one above the other, the highest with its top here and the lowest
    // a little above the floor, at least `sentenceGap` apart.
    float sentencesTop = 624;
    float sentenceGap = 8;
};

struct Assets {
    std::string cardFolder;    // the tray and the word card
    std::string orderFolder;   // the picture card, and the signs between slots
    std::string choiceFolder;  // the answer boxes and cards, and the question's frame
    std::string missSound;
    // For the files that problems name, in the order in which they are tried.
    std::vector<std::string> problemFolders;
    TrayRoom trayRoom;

    // The path of a file that a problem names; empty when no folder has it.
    std::string find(const std::string& name) const;
    // A picture that a problem names, or null.
    Ref<Sprite> pictureIfAny(const std::string& name) const;
    // The same, with an alert when it is missing.
    Ref<Sprite> picture(const std::string& name) const;
    // Adds the tray to a window-sized layer (`TrayPlace`), named "tray".
    void addTray(Node& layer, const TrayPlace& place) const;
    // How high the felt of a tray shown whole lies above the screen's edge, within its rims, and
    // where the shadow that its upper rim casts on it ends.
    TrayFelt trayFelt(const TrayPlace& place) const;
};

}  // namespace quiz
