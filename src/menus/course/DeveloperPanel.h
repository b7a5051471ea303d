// The band of switches across the top of a course scene in debug mode.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ColorLayer.h"
#include "engine/ui/Button.h"

class CourseScene;

// The middles of a row of items of these widths, from left to right, spread over [left, right]
// with equal gaps: the first starts at `left` and the last ends at `right`. A row too long for the
// span has no gaps, and still ends at `right`.
std::vector<float> spreadInRow(const std::vector<float>& widths, float left, float right);

class DeveloperPanel : public ColorLayer {
public:
    static constexpr float kHeight = 200;

    DeveloperPanel();
    // `scene` is the one that the panel is added to. Its texts and buttons keep to the part of the
    // top edge between `freeLeft` and `freeRight` (in the scene), where nothing else stands.
    void init(CourseScene* scene, float freeLeft, float freeRight);
    // Lays the buttons out clear of the course's sign, which moves with the coop (a box in the
    // world, or none): in one row where they fit with room between them, else in two.
    void arrange(std::optional<Rect> sign);

private:
    struct Span {
        float left, right;
    };

    std::vector<std::size_t> fill(const std::vector<Span>& spans, std::size_t first) const;
    void placeRow(const std::vector<Span>& spans, const std::vector<std::size_t>& counts,
                  std::size_t first, float y);
    // The title is asked for again after each press.
    ui::Button* addSwitch(std::function<std::string()> title, std::function<void()> action);
    ui::Button* addButton(std::string title, std::function<void()> action);

    std::vector<ui::Button*> buttons_;
    float start_ = 0;  // where the buttons may begin and end, in the panel
    float right_ = 0;
};
