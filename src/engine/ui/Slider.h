// A bar with a ball that a finger slides along it to set a value, for a developer's settings. The
// bar fills with its progress picture up to the ball. A slider of a delay in hundredths of a
// second:
//
//     auto* slider = add(ui::Slider::create(kBar, kBall, kBall, {}, kProgress),
//                        {.at = {2400, 1500}, .anchor = Anchor::TopRight, .scale = 0.2f, .tag =
//                        2});
//     slider->setPercent(50);
//     slider->setOnChange([label](ui::Slider& s) { label->setText(secondsText(s)); });
//
// It has the size of its bar and takes touches on the bar and on the ball.
#pragma once

#include <functional>
#include <string_view>

#include "engine/LoadingBar.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

namespace ui {

class Slider : public Widget {
public:
    using ChangeHandler = std::function<void(Slider&)>;

    using Widget::create;
    // Each picture is a file or the name of a frame in the frame cache. Null when the bar or the
    // ball is missing. Without a pressed ball the normal one shows, and without a disabled one the
    // normal one in grey.
    static Ref<Slider> create(std::string_view bar, std::string_view ball,
                              std::string_view ballPressed = {}, std::string_view ballDisabled = {},
                              std::string_view progress = {});

    Slider();

    bool setBarPicture(std::string_view picture);
    bool setBallPictures(std::string_view normal, std::string_view pressed = {},
                         std::string_view disabled = {});
    bool setProgressPicture(std::string_view picture);

    int percent() const { return percent_; }
    // Kept between 0 and the most. This is no change by a finger: the handler is not told.
    void setPercent(int percent);
    int maxPercent() const { return maxPercent_; }
    void setMaxPercent(int most);
    // Runs whenever a finger has changed the value.
    void setOnChange(ChangeHandler handler) { onChange_ = std::move(handler); }

    Sprite& ball() const { return *ball_; }
    void setContentSize(Size size) override;
    bool hitTest(Vec2 world) const override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void refreshLook() override;

private:
    void slideTo(Vec2 world);
    void layOut();

    Ref<Sprite> bar_;
    Ref<LoadingBar> progress_;
    Ref<Sprite> ball_;
    Ref<SpriteFrame> ballNormal_;
    Ref<SpriteFrame> ballPressed_;
    Ref<SpriteFrame> ballDisabled_;
    ChangeHandler onChange_;
    int percent_ = 0;
    int maxPercent_ = 100;
    bool held_ = false;
};

}  // namespace ui
