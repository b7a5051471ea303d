/*
 * Each byte of the text picks a cell by its distance from the first code, and painting copies that
 * cell out of the picture into the byte's place in the row. The content size is one cell per byte,
 * so it is set anew with the text.
 */
#include "engine/CharMapLabel.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/Painter.h"

Ref<CharMapLabel> CharMapLabel::create(std::string text, std::string_view picture, Size cell,
                                       char first) {
    Ref<SpriteFrame> frame = SpriteFrame::create(picture);
    if (!frame) return nullptr;
    const auto label = ::create<CharMapLabel>(std::move(frame), cell, first);
    label->setText(std::move(text));
    return label;
}

CharMapLabel::CharMapLabel(Ref<SpriteFrame> picture, Size cell, char first)
    : picture_(std::move(picture)), cell_(cell), first_(first) {
    setAnchor(Anchor::Middle);
    setContentSize({0, cell_.height});
}

void CharMapLabel::setText(std::string text) {
    text_ = std::move(text);
    setContentSize({cell_.width * float(text_.size()), cell_.height});
}

std::optional<Rect> CharMapLabel::cellOf(char character) const {
    const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(first_);
    const Size whole = picture_->rect.size;
    const int columns = cell_.width > 0 ? int(std::floor(whole.width / cell_.width)) : 0;
    // Without a whole column the division below would be by zero.
    if (index < 0 || columns == 0) return std::nullopt;
    // With cells of 144 by 126 in a picture 720 wide there are 5 columns, so '7' counted from '1'
    // has index 6 and lies at 144, 126.
    const Rect cell{cell_.width * float(index % columns), cell_.height * float(index / columns),
                    cell_.width, cell_.height};
    if (cell.maxY() > whole.height) return std::nullopt;
    return cell;
}

void CharMapLabel::paint(Painter& painter) const {
    const auto& image = picture_->texture->image();
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const std::optional<Rect> cell = cellOf(text_[i]);
        if (!cell) continue;
        const Rect place{cell_.width * float(i), 0, cell_.width, cell_.height};
        const Rect source{picture_->rect.origin + cell->origin, cell->size};
        painter.drawImage(*this, image, {.source = source, .place = place});
    }
}

void setAnchorInPlace(Node& node, Vec2 anchor) {
    const Vec2 point = node.contentSize().at(anchor);
    // Taken while the old anchor still shapes the transform; after setAnchor the same point would
    // land elsewhere.
    const glm::vec4 inParent = node.transform() * glm::vec4(point.x, point.y, 0, 1);
    node.setAnchor(anchor);
    node.setPosition({inParent.x, inParent.y});
}
