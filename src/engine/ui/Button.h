// A widget with a picture for each of its states and a title. It has the size of its normal picture
// or, without one, of its title. Both are children of the button, behind any that are added to it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

namespace ui {

class Button : public Widget {
public:
    using Widget::create;
    // Each picture is a file or the name of a frame in the frame cache. Null when a normal picture
    // is named and missing.
    static Ref<Button> create(std::string_view normal, std::string_view pressed = {},
                              std::string_view disabled = {});
    static Ref<Button> createWithTitle(std::string title, TextStyle style = {});

    Button();

    // False when a normal picture is named and missing.
    bool setPictures(std::string_view normal, std::string_view pressed = {},
                     std::string_view disabled = {});
    bool setNormalPicture(std::string_view picture);
    // Without a disabled picture, a button that is not bright shows its normal one in grey.
    void setDisabledPicture(std::string_view picture);
    const std::string& normalPicture() const { return normal_.name; }
    // Without a pressed picture, a press grows the face and title by this fraction. At first 0.1.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }

    void setTitle(std::string title);
    void setTitle(std::string title, TextStyle style);
    std::string title() const { return title_ ? title_->text() : std::string(); }
    void setTitleColor(Color color) { titleLabel().setTextColor(color); }
    Label& titleLabel();
    Sprite& face() const { return *face_; }

    // Stretches the pictures to `size`, whichever they are from now on.
    void setContentSize(Size size) override;

protected:
    void refreshLook() override;

private:
    struct Picture {
        std::string name;
        Ref<SpriteFrame> frame;
    };

    static Picture load(std::string_view name);
    void layOut();

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    Ref<Sprite> face_;
    Ref<Label> title_;
    float pressZoom_ = 0.1f;
    bool hasOwnSize_ = false;
};

}  // namespace ui
