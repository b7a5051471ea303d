// A book as it lies open or closed on the table: the paper, boards and binding of each layout, in
// two halves that fold towards the spine. These functions build one in a node of `kGameSize`.
#pragma once

#include <string>

#include "engine/Node.h"
#include "games/books/reader/MavoBook.h"

// The nodes belong to the one that the opening was built in.
struct Opening {
    // Holds what is printed on it, and turns about the spine.
    struct Half {
        Node* node = nullptr;
        // The board beneath the paper, which does not turn with an inner page.
        Node* background = nullptr;
    };

    Half left;
    Half right;
    // Boxes for the picture and the text; null where the opening has none.
    Node* imageView = nullptr;
    Node* textView = nullptr;
};

// Texts are set no smaller than `leastTextSize`, the least size of the school's texts at the scale
// at which the page is shown.

// A page of the story, with its number and two empty boxes.
Opening buildStoryOpening(Node& table, MVBookLayout layout, int pageNum, float leastTextSize);
// The front cover with the title, and an empty box for the picture.
Opening buildCover(Node& table, MVBookLayout layout, const std::string& title, float leastTextSize);
// The back cover with the credits. Its text box holds them all, tightly.
Opening buildCredits(Node& table, MVBookLayout layout, const MavoPage& creditPage,
                     float leastTextSize);
