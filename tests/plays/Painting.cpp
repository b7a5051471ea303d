#include "plays/Painting.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <tuple>

#include "engine/ClippingNode.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Window.h"
#include "engine/draw/DrawList.h"
#include "plays/OnScreen.h"

namespace {

// Of 255: a pixel of a picture that is no more opaque is see-through, as a clear margin is.
constexpr int kSeeThrough = 8;
// Pictures decoded to read their pixels, kept for the next frames of the same sheet.
constexpr std::size_t kDecodedKept = 4;

// In the world, at one pixel a unit, all that a command may touch before any clip cuts it.
Rect reachOfCommand(const DrawCommand& command, const DrawList& list) {
    PixelRect pixels;
    if (command.isMesh()) {
        std::vector<glm::vec3> points;
        for (const MeshVertex& vertex : list.verticesOf(command)) points.push_back(vertex.pixel);
        pixels = pixelsAround(points);
    } else {
        pixels = pixelsAround(command.toPixels, command.source);
    }
    return {pixels.left, pixels.bottom, pixels.width(), pixels.height()};
}

void walk(Node& node, Painter& painter, DrawList& list, std::vector<Painting::Mark>& marks,
          std::map<const Node*, std::vector<Painting::Picture>>& pictures) {
    if (!node.isVisible()) return;
    if (const auto* clipping = dynamic_cast<const ClippingNode*>(node.parent());
        clipping && clipping->stencil() == &node) {
        return;  // not drawn
    }
    node.beforePaint(painter);
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child) {
        walk(**child, painter, list, marks, pictures);
    }
    const std::size_t first = list.commands.size();
    node.paint(painter);
    const bool isSprite = dynamic_cast<const Sprite*>(&node) != nullptr;
    for (std::size_t index = first; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (!command.stencil.colours()) continue;
        marks.push_back({&node, command.layer, index});
        // A mesh, or a shape, is weighed by the sprite's box.
        const bool isPicture = command.image && !command.isMesh();
        if (isSprite)
            pictures[&node].push_back(
                {isPicture ? command.image : nullptr, command.source, command.toPixels, index});
    }
    for (; child != node.children().end(); ++child) walk(**child, painter, list, marks, pictures);
    node.afterPaint(painter);
}

// The pixels of a picture file, at one to a unit, for a while.
class Decoded {
public:
    const Bitmap& of(const std::shared_ptr<Image>& image) {
        const auto kept = std::ranges::find_if(
            pictures_, [&](const auto& picture) { return picture.first.lock() == image; });
        if (kept != pictures_.end()) return kept->second;
        if (pictures_.size() == kDecodedKept) pictures_.pop_front();
        return pictures_.emplace_back(image, image->render(1)).second;
    }

private:
    std::deque<std::pair<std::weak_ptr<Image>, Bitmap>> pictures_;
};

// The box, in the image's space, of the pixels of `source` that are not see-through.
Rect shownPartOf(const Bitmap& bitmap, const Rect& source) {
    if (bitmap.width == 0 || bitmap.height == 0) return {};
    // The bitmap holds only the part of the image that shows, at its own density.
    const Rect& area = bitmap.area;
    const float across = float(bitmap.width) / area.size.width;
    const float down = float(bitmap.height) / area.size.height;
    const Rect within = source.overlap(area);
    if (within.size.width <= 0 || within.size.height <= 0) return {};
    const int left = int(std::floor((within.minX() - area.minX()) * across));
    const int top = int(std::floor((within.minY() - area.minY()) * down));
    const int right =
        std::min(bitmap.width, int(std::ceil((within.maxX() - area.minX()) * across)));
    const int bottom =
        std::min(bitmap.height, int(std::ceil((within.maxY() - area.minY()) * down)));
    int shownLeft = right;
    int shownTop = bottom;
    int shownRight = left;
    int shownBottom = top;
    for (int y = top; y < bottom; ++y) {
        const Color* row = &bitmap.pixels[std::size_t(y) * std::size_t(bitmap.width)];
        for (int x = left; x < right; ++x) {
            if (row[x].a <= kSeeThrough) continue;
            shownLeft = std::min(shownLeft, x);
            shownRight = std::max(shownRight, x + 1);
            shownTop = std::min(shownTop, y);
            shownBottom = std::max(shownBottom, y + 1);
        }
    }
    if (shownRight <= shownLeft) return {};
    const Rect shown{area.minX() + float(shownLeft) / across, area.minY() + float(shownTop) / down,
                     float(shownRight - shownLeft) / across, float(shownBottom - shownTop) / down};
    return shown.overlap(source);
}

// What each part of a picture file shows, measured once: by the name of its file and its size,
// which give the same pixels in every play, though each play may load the picture anew.
Rect shownPartOf(const std::string& name, const std::shared_ptr<Image>& image, const Rect& source) {
    if (image->kind() != Image::Kind::File) return source;
    using Part = std::tuple<std::string, float, float, std::array<float, 4>>;
    static std::map<Part, Rect> known;
    static Decoded decoded;
    if (name.empty()) return shownPartOf(decoded.of(image), source);
    const Part part{name,
                    image->size().width,
                    image->size().height,
                    {source.minX(), source.minY(), source.size.width, source.size.height}};
    if (const auto shown = known.find(part); shown != known.end()) return shown->second;
    return known[part] = shownPartOf(decoded.of(image), source);
}

Rect inTheWorld(const glm::mat3& toWorld, const Rect& part) {
    std::optional<Rect> box;
    for (const Vec2 corner : cornersOf(part)) {
        const glm::vec3 point = project(toWorld, corner);
        const Rect at = Rect::around({point.x / point.z, point.y / point.z}, {});
        box = box ? box->united(at) : at;
    }
    return *box;
}

}  // namespace

Painting::Painting() {
    DrawList& list = list_;
    const Size window = winSize();
    // One pixel a unit, so that the painter's pixels are the world's places.
    Painter painter(list,
                    {.window = {0, 0, int(window.width), int(window.height)}, .scene = window});
    walk(*stage().runningScene(), painter, list, marks_, pictures_);
    std::ranges::stable_sort(marks_, {}, &Mark::layer);
}

std::vector<Node*> Painting::order() const {
    std::vector<Node*> nodes;
    for (const Mark& mark : marks_) {
        std::erase(nodes, mark.node);
        nodes.push_back(mark.node);
    }
    return nodes;
}

std::ptrdiff_t Painting::lastMarkOf(Node& node) const {
    std::ptrdiff_t last = -1;
    for (std::size_t index = 0; index < marks_.size(); ++index) {
        if (isWithin(*marks_[index].node, node)) last = std::ptrdiff_t(index);
    }
    return last;
}

Rect Painting::drawnBoxOf(Node& node) const {
    const auto painted = pictures_.find(&node);
    const Rect nothing(node.worldBox().middle(), {});
    if (painted == pictures_.end()) {
        // A sprite that holds a picture and left no mark draws nothing, as one that is clear.
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && !sprite->picture().empty() ? nothing : node.worldBox();
    }
    const std::string& name = static_cast<const Sprite&>(node).picture();
    std::optional<Rect> box;
    for (const Picture& picture : painted->second) {
        if (!picture.image) return node.worldBox();
        const Rect shown = shownPartOf(name, picture.image, picture.source);
        if (shown.size.width <= 0 || shown.size.height <= 0) continue;
        const Rect part = inTheWorld(picture.toWorld, shown);
        box = box ? box->united(part) : part;
    }
    return box.value_or(nothing);
}

std::optional<Rect> Painting::reachOf(Node& node, bool byPixels) const {
    std::optional<Rect> reach;
    const auto unite = [&](const Rect& part) { reach = reach ? reach->united(part) : part; };
    const auto painted = pictures_.find(&node);
    if (!byPixels || painted == pictures_.end()) {
        if (!reaches_) {
            reaches_.emplace();
            for (const Mark& mark : marks_) {
                const Rect reach = reachOfCommand(list_.commands[mark.command], list_);
                const auto [own, isFirst] = reaches_->try_emplace(mark.node, reach);
                if (!isFirst) own->second = own->second.united(reach);
            }
        }
        const auto own = reaches_->find(&node);
        if (own == reaches_->end()) return std::nullopt;
        return own->second;
    }
    const std::string& name = static_cast<const Sprite&>(node).picture();
    for (const Picture& picture : painted->second) {
        if (!picture.image) {
            unite(reachOfCommand(list_.commands[picture.command], list_));
            continue;
        }
        const Rect shown = shownPartOf(name, picture.image, picture.source);
        if (shown.size.width > 0 && shown.size.height > 0)
            unite(inTheWorld(picture.toWorld, shown));
    }
    return reach;
}

std::vector<Node*> inPaintingOrder() {
    return Painting().order();
}
