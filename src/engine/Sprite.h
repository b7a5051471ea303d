// A node that shows a picture, anchored at its middle. Setting its content size stretches the
// picture. One made with `create<Sprite>()` has no picture yet and serves as a container.
#pragma once

#include <string>
#include <string_view>

#include "engine/Brush.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"

class Sprite : public Node {
public:
    // Null when the picture or frame is missing. `rect` is measured from the top-left corner.
    static Ref<Sprite> create(std::string_view path);
    static Ref<Sprite> create(std::string_view path, const Rect& rect);
    static Ref<Sprite> createFromFrame(std::string_view name);
    static Ref<Sprite> createFromFrame(const Ref<SpriteFrame>& frame);
    // Keeps the general `create<T>` within reach of subclasses.
    template <class T, class... Args>
    static Ref<T> create(Args&&... args) {
        return ::create<T>(std::forward<Args>(args)...);
    }

    Sprite();

    // The path or frame name of what is shown; empty without a picture.
    const std::string& picture() const;
    // The sprite takes the new picture's size. When that is missing, it stays as it is: false.
    bool setPicture(std::string_view path);
    bool setFrame(std::string_view name);
    bool setFrame(const Ref<SpriteFrame>& frame);
    const Ref<SpriteFrame>& frame() const { return frame_; }
    void clearPicture() { frame_ = nullptr; }

    // The part of the texture that is shown. Setting it also sets the sprite's size.
    Rect textureRect() const;
    void setTextureRect(const Rect& rect);

    // Flips mirror the picture only, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    const Brush& brush() const { return brush_; }
    void setBlend(Blend blend) { brush_.blend = blend; }
    void setGrey(bool grey) { brush_.grey = grey; }
    // Tiles the picture over a texture rectangle that is larger than it.
    void setRepeating(bool repeats) { brush_.repeats = repeats; }
    void setShader(std::shared_ptr<const Shader> shader) { brush_.shader = std::move(shader); }

    void paint(Painter& painter) const override;

protected:
    virtual void takePictureSize(Size size) { setContentSize(size); }
    // Draws `part` of the untrimmed picture (from its top-left corner) into `place` of the content.
    void paintPart(Painter& painter, const Rect& part, const Rect& place) const;

private:
    Ref<SpriteFrame> frame_;
    Brush brush_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};
