// The "Please wait..." screen in front of every play. It builds the next scene once its own
// entrance is over, and fades to it when it has been up for a given time.
#pragma once

#include <functional>

#include "engine/Scene.h"

class MavoLoadingScene : public Layer {
public:
    using Creator = std::function<Ref<Scene>()>;

    // What every start uses, both as the delay and as the length of the fade.
    static constexpr Seconds kUsualTime = 0.5f;

    static Ref<Scene> createScene(Creator creator, Seconds delay = kUsualTime,
                                  Seconds fadeDuration = kUsualTime);

    void init(Creator creator, Seconds delay, Seconds fadeDuration);

protected:
    void onEnter() override;
    // Throws `ContentError` when there is no scene to go on to.
    void onEntranceFinished() override;

private:
    void addMessage();
    void update(Seconds frameTime);

    Creator creator_;
    Ref<Scene> nextScene_;
    Seconds delay_ = 0;
    Seconds fadeDuration_ = 0;
    Seconds elapsed_ = 0;
};
