// The two views of the levelled comprehension pages that are not questions: the story panel, which
// tells or shows the story and slides aside, and the title page.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

class LRComprehensionScene;
class LRSoundButton;

class LRGuideView : public Node {
public:
    static Ref<LRGuideView> createWithSound(const std::string& soundText);
    static Ref<LRGuideView> createWithText(const std::string& text);

    void init(bool isSound, const std::string& soundText, const std::string& text);
    // The close button while it is open, else the open button.
    void showPanel(bool shown);

    LRSoundButton* speakerButton = nullptr;
    Label* textLabel = nullptr;
    Node* listeningPicture = nullptr;
    bool isSound = false;
    std::string soundText;
    std::string text;
    std::function<void()> onOpen;
    std::function<void()> onClose;
    ui::Button* openButton = nullptr;
    ui::Button* closeButton = nullptr;
};

class LRTitlePageView : public Layer {
public:
    static Ref<LRTitlePageView> create(const std::string& title, LRComprehensionScene* scene);

    void init(const std::string& title, LRComprehensionScene* scene);

    std::string title;
    Node* contentNode = nullptr;
    LRComprehensionScene* scene = nullptr;

protected:
    void onEnter() override;
};
