// The speaker of the levelled comprehension pages: a tap has the host say its text and shows it
// pressed for as long as the durations sheet says that takes. Large for a story, small for a
// question. Every button made is listed, so that a new tap, a closed story or a turned page can
// set them all back.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

class LRSoundButton : public Node {
public:
    static constexpr char kDurationsFile[] = "lrcomprehension/sounds/durations.tsv";

    static Ref<LRSoundButton> createLarge(const std::string& soundText);
    static Ref<LRSoundButton> createSmall(const std::string& soundText);

    // Those made since the list was last emptied; gone ones are passed over.
    static std::vector<Weak<LRSoundButton>>& soundButtons();
    // Every listed button idle.
    static void releaseAll();

    bool init(bool isLarge, const std::string& soundText);
    void playSound();
    void setPressed(bool pressed);
    bool isPlaying() const { return pressed; }

private:
    void initData();
    void listenForTaps();

    std::string soundText;
    float duration = 0;  // of the text, as spoken
    bool pressed = false;
    Sprite* normalSprite = nullptr;
    Sprite* activeSprite = nullptr;
};

// A story to listen to: its large speaker with an ear above it, the two centred together in the
// holder, so that neither its top nor its foot is left bare. Without the ear's picture in the pack
// the speaker stands alone in the middle.
struct ListeningStory {
    LRSoundButton* speaker = nullptr;
    Node* picture = nullptr;
};
ListeningStory addListeningStory(Node& holder, const std::string& soundText);
