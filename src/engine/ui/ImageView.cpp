/*
 * Keeps a widget and the sprite inside it at one size: a new picture passes its size on to the
 * widget, and a size set from outside stretches the sprite.
 */
#include "engine/ui/ImageView.h"

namespace ui {

Ref<ImageView> ImageView::create(std::string_view path) {
    const auto view = create<ImageView>();
    return view->setPicture(path) ? view : nullptr;
}

ImageView::ImageView() : sprite_(create<Sprite>()) {
    add(sprite_, {.anchor = Anchor::BottomLeft, .z = -1});
}

bool ImageView::setPicture(std::string_view path) {
    if (!sprite_->setPicture(path)) return false;
    setContentSize(sprite_->contentSize());
    return true;
}

void ImageView::setContentSize(Size size) {
    Widget::setContentSize(size);
    sprite_->setContentSize(size);
}

}  // namespace ui
