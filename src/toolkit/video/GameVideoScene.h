// A video lesson: it plays one video with its subtitles, and then ends like a game.
#pragma once

#include <string>

#include "engine/Scene.h"

class GameVideoScene : public Layer {
public:
    static Ref<Scene> createScene(const std::string& videoName);

    // The file in the companion app's folder, when that app has filled it; else the bare name.
    static std::string getVideoFile(const std::string& videoName);
    static bool videoExists(const std::string& videoName);

    void init(const std::string& videoName);

protected:
    void onEntranceFinished() override;

private:
    void logProgress(const std::string& reached) const;

    std::string videoName_;
    Node* holder_ = nullptr;
};
