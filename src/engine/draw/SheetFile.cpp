/*
 * Turns the property list of a sprite sheet into frames and a texture name. parseSheet walks the
 * frame dictionary and hands the value after each key to parseFrame, which finds its fields
 * through valueOf and reads their figures with numbersOf. A frame that fails is logged with its
 * line and skipped, while the others go on.
 */
#include "engine/draw/SheetFile.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "base/ContentError.h"

namespace {

using Keys = std::initializer_list<std::string_view>;

constexpr float kLargestNumber = 1 << 16;

// The formats differ mostly in what they call their keys.
pugi::xml_node valueOf(pugi::xml_node dictionary, Keys names) {
    // A plist dictionary is flat: each key element is followed by its value as the next sibling.
    // The first matching key in the document wins, whatever the order of `names`.
    for (pugi::xml_node key : dictionary.children("key")) {
        if (std::ranges::count(names, key.child_value())) return key.next_sibling();
    }
    // A null node may be searched in turn and has empty text, so lookups can be chained without
    // checks.
    return {};
}

// The numbers of a text like "{{2,2},{40,60}}", up to the first that is out of all proportion.
std::vector<float> numbersOf(pugi::xml_node value) {
    std::vector<float> numbers;
    for (const char* at = value.child_value(); *at;) {
        char* end = nullptr;
        const float number = std::strtof(at, &end);
        // No number starts here, so one character of punctuation is passed over.
        if (end == at) {
            ++at;
            continue;
        }
        // Written as a negation so that "nan", which strtof accepts, stops the reading too.
        if (!(std::abs(number) <= kLargestNumber)) break;
        numbers.push_back(number);
        at = end;
    }
    return numbers;
}

Ref<SpriteFrame> parseFrame(pugi::xml_node entry) {
    const auto rect = numbersOf(valueOf(entry, {"frame", "textureRect"}));
    const auto size = numbersOf(valueOf(entry, {"sourceSize", "spriteSourceSize"}));
    const auto offset = numbersOf(valueOf(entry, {"offset", "spriteOffset"}));
    // The count is tested first, as the minimum of an empty range is undefined.
    if (rect.size() != 4 || std::ranges::min(rect) < 0) return nullptr;

    const auto frame = create<SpriteFrame>();
    frame->rect = {rect[0], rect[1], rect[2], rect[3]};
    frame->size = size.size() == 2 ? Size(size[0], size[1]) : frame->rect.size;
    if (offset.size() == 2) frame->offset = {offset[0], offset[1]};
    // A plist boolean is an element named true or false, not a text.
    frame->rotated = valueOf(entry, {"rotated", "textureRotated"}).name() == std::string("true");
    return frame;
}

int lineOf(pugi::xml_node node, std::string_view text) {
    return 1 + int(std::ranges::count(text.substr(0, node.offset_debug()), '\n'));
}

}  // namespace

std::optional<SheetFile> parseSheet(const std::string& text, std::string_view fileName) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, {"frames"});
    if (!frames) return std::nullopt;

    SheetFile sheet{valueOf(valueOf(root, {"metadata"}), {"textureFileName"}).child_value()};
    for (pugi::xml_node key : frames.children("key")) {
        if (const auto frame = parseFrame(key.next_sibling())) {
            frame->name = key.child_value();
            sheet.frames.push_back(frame);
        } else {
            reportSkippedRow(fileName, lineOf(key, text), "a frame without a sound rectangle");
        }
    }
    return sheet;
}
