// A widget that shows a picture and has its size; it takes touches once they are enabled.
#pragma once

#include <string_view>

#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

namespace ui {

class ImageView : public Widget {
public:
    using Widget::create;
    // Null when the picture is missing.
    static Ref<ImageView> create(std::string_view path);

    ImageView();

    // When the picture is missing the view stays as it is: false.
    bool setPicture(std::string_view path);
    const std::string& picture() const { return sprite_->picture(); }
    // Stretches the picture.
    void setContentSize(Size size) override;

private:
    Ref<Sprite> sprite_;
};

}  // namespace ui
