// The band of keys and switches across the top of a course scene in debug mode.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "toolkit/ToolKey.h"

class CourseScene;

// The middles of a row of items of these widths, from left to right, spread over [left, right]
// with equal gaps: the first starts at `left` and the last ends at `right`. A row too long for the
// span has no gaps, and still ends at `right`.
std::vector<float> spreadInRow(const std::vector<float>& widths, float left, float right);

class DeveloperPanel : public ColorLayer {
public:
    DeveloperPanel();
    // `scene` is the one that the panel is added to. The band lies along the top edge between
    // `freeLeft` and `freeRight` (in the scene), where nothing else stands: the back arrow and the
    // coin tab stay uncovered.
    void init(CourseScene* scene, float freeLeft, float freeRight);
    // Lays the keys out in their order, row under row, as many in a row as fit with room between
    // them, and clear of the course's sign where a row lies beside it (a box in the world, or
    // none). The band grows down to hold the rows.
    void arrange(std::optional<Rect> sign);

private:
    struct Span {
        float left, right;
    };

    // The free spans of a row whose middle stands at `middleY` in the world.
    std::vector<Span> spansOfRow(float middleY, bool isFirst,
                                 const std::optional<Rect>& sign) const;
    std::vector<std::size_t> fill(const std::vector<Span>& spans, std::size_t first) const;
    void placeRow(const std::vector<Span>& spans, const std::vector<std::size_t>& counts,
                  std::size_t first, float y);
    // The title is asked for again after each press.
    ToolKey* addSwitch(std::function<std::string()> title, std::function<void()> action);
    ToolKey* addButton(std::string title, std::function<void()> action);

    Label* version_ = nullptr;
    std::vector<ToolKey*> buttons_;
    float start_ = 0;  // where the keys may begin and end, in the panel: after the version
    float right_ = 0;
};
