/*
 * Holds the course as a fixed table and turns a problem number into its stroke pictures, asset
 * names and a ready field. The names come from a few small functions built on each other, so
 * preloading and field setup ask for the same files. A problem number counts from 1 and is checked
 * before it indexes the table; the functions that only build names do no such check. The order of
 * the strokes in a table entry matters, since the field matches pictures to path strokes by the
 * order in which they are appended.
 */
#include "games/tracing/tutorialtrace/Problems.h"

#include <fmt/format.h>

#include <array>

#include "base/ContentError.h"
#include "games/tracing/tutorialtrace/MainDepot.h"
#include "games/tracing/tutorialtrace/ScratchField.h"

namespace zavedorovu::tutorialtrace {
namespace {

using Strokes = std::vector<StrokePictures>;

// Problem 5's figure of two lines, at each corner of the field.
Strokes fourFigures(std::initializer_list<Vec2> corners) {
    // Both lines of a figure come before the next corner, so four corners give eight strokes: 0
    // and 1 at the first corner, 2 and 3 at the second, and so on. The order of the corners is
    // thus part of the tracing order.
    Strokes strokes;
    for (const Vec2 corner : corners) {
        strokes.push_back({corner, "line1top", "line1bottom"});
        strokes.push_back({corner, "line2top", "line2bottom"});
    }
    return strokes;
}

// The table is built on the first call and lives as long as the program, so references into it
// stay valid. Entry 0 is problem 1.
const std::array<Strokes, kProblemCount>& problems() {
    static const std::array<Strokes, kProblemCount> table{{
        // 1 to 13 stand lower than the paths of the first course, and 3, 5 and 6 further left,
        // spread over the room below the back arrow and the dots, which they left bare below.
        // 1 to 6: straight lines and a first curve
        {{{195, 931}, "line1top", "line1bottom"}, {{195, 344}, "line2top", "line2bottom"}},
        {{{195, 931}, "line1-4top", "line1bottom"},
         {{1396, 931}, "line1-4top", "line2bottom"},
         {{195, 344}, "line1-4top", "line3bottom"},
         {{1396, 344}, "line1-4top", "line4bottom"}},
        {{{319, 212}, "line1-3top", "line1bottom"},
         {{1010, 212}, "line1-3top", "line2bottom"},
         {{1701, 212}, "line1-3top", "line3bottom"}},
        {{{424, 338}, "linetop", "linebottom"}},
        fourFigures({{366, 831}, {1434, 831}, {366, 104}, {1434, 104}}),
        {{{351, 138}, "line1-3top", "line1bottom"},
         {{1000, 138}, "line1-3top", "line2bottom"},
         {{1649, 138}, "line1-3top", "line3bottom"}},
        // 7 to 13: two lines each, waves and zigzags
        {{{341, 891}, "line1top", "line1bottom"}, {{341, 225}, "line2top", "line2bottom"}},
        {{{256, 871}, "line1top", "line1bottom"}, {{256, 185}, "line2top", "line2bottom"}},
        {{{193, 901}, "line1top", "line1bottom"}, {{193, 244}, "line2top", "line2bottom"}},
        {{{200, 884}, "line1top", "line1bottom"}, {{200, 211}, "line2top", "line2bottom"}},
        {{{195, 871}, "line1top", "line1bottom"}, {{195, 185}, "line2top", "line2bottom"}},
        {{{228, 857}, "line1top", "line1bottom"}, {{228, 158}, "line2top", "line2bottom"}},
        {{{157, 837}, "line1top", "line1bottom"}, {{157, 118}, "line2top", "line2bottom"}},
        // 14 to 19: shapes
        {{{200, 305}, "linetop", "linebottom"}},
        {{{216, 296}, "linetop_rectangle.pelgrov", "linebottom_rectangle"},
         {{216, 296}, "linetop_horizontal", "linebottom_horizontal"},
         {{216, 296}, "linetop_vertical", "linebottom_vertical"}},
        {{{345, 285}, "line1top", "line1bottom"}, {{1350, 800}, "line2top", "line2bottom"}},
        {{{321, 800}, "circle1top", "circle1bottom"},
         {{590, 224}, "circle2top", "circle2bottom"},
         {{1134, 194}, "circle3top", "circle3bottom"}},
        {{{574, 230}, "startop", "starbottom"}},
        {{{277, 260}, "star1top", "star1bottom"}, {{1125, 465}, "star2top", "star2bottom"}},
    }};
    return table;
}

bool isProblem(int problem) {
    return problem >= 1 && problem <= kProblemCount;
}

std::string folderOfProblem(int problem) {
    return MainDepot().asset("/Images/" + itos(problem));
}

}  // namespace

// Problem 19 reads entry 18. Other numbers get a shared empty list rather than a temporary,
// because the result is a reference.
const std::vector<StrokePictures>& strokesOfProblem(int problem) {
    static const Strokes none;
    return isProblem(problem) ? problems()[std::size_t(problem - 1)] : none;
}

std::string strokesFileOfProblem(int problem) {
    return fmt::format("TutorialTrace/Strokes/Custom.TutorialTracing.{}.json", problem);
}

std::string pictureOfProblem(int problem, const std::string& name) {
    return fmt::format("{}/tutorialtracing{}_{}.png", folderOfProblem(problem), problem, name);
}

std::string backgroundOfProblem(int problem) {
    return pictureOfProblem(problem, "background");
}

// Strokes may share a picture, and the search keeps the second use out of the list. Problem 2 has
// four strokes with one common cover, which makes six pictures: the background, that cover and
// four bottoms. A number outside the table still yields its background name.
std::vector<std::string> picturesOfProblem(int problem) {
    std::vector<std::string> pictures{backgroundOfProblem(problem)};
    for (const StrokePictures& stroke : strokesOfProblem(problem)) {
        for (const char* name : {stroke.top, stroke.bottom}) {
            std::string picture = pictureOfProblem(problem, name);
            if (std::ranges::find(pictures, picture) == pictures.end()) {
                pictures.push_back(std::move(picture));
            }
        }
    }
    return pictures;
}

// The list is never empty, whatever the level; createScene depends on that when it takes the first
// element.
std::vector<int> problemsOfLevel(int level) {
    switch (level) {
        case 1:
            return {1, 2, 3, 4, 5, 6};
        case 2:
            return {7, 8, 9, 10, 11, 12, 13};
        case 3:
            return {14, 15, 16, 17, 18, 19};
        default:
            return {5};
    }
}

void setupFieldForProblem(ScratchField* field, int problem) {
    if (!isProblem(problem)) return;
    const std::string file = strokesFileOfProblem(problem);
    // Setting the name rebuilds the path through the field's callback, so the check that follows
    // already sees the new strokes. An exception leaves here before any picture has been added.
    field->strokesFile.update(file);
    // A path without strokes could never be finished.
    if (field->traceWorkFinished()) throw ContentError("{} holds nothing to trace", file);
    // appendStroke numbers the strokes by the order of the calls, so the pair at position k of the
    // table covers stroke k of the path.
    for (const StrokePictures& stroke : strokesOfProblem(problem)) {
        field->appendStroke(stroke.corner, pictureOfProblem(problem, stroke.top),
                            pictureOfProblem(problem, stroke.bottom));
    }
}

}  // namespace zavedorovu::tutorialtrace
