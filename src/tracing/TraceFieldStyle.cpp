#include "tracing/TraceFieldStyle.h"

namespace zavedorovu::tracefield {
namespace {

constexpr float kLineWidth = 144;
constexpr Color kComing{125, 63, 34};
constexpr Color kCurrent{161, 90, 50};
constexpr Color kTraced{247, 244, 242};
// What is traced is worn pale down its middle, within the brown of the road: pale from edge to
// edge, a traced number stood at 1.9:1 on the board, and so did the number the child had written.
constexpr float kWornWidth = 56;

}  // namespace

TraceFieldStyle TraceFieldStyle::defaultStyle() {
    using enum TraceLineStyle::Type;
    return {.padding = kLineWidth,
            .lineStyles = {{FutureStrokes, kLineWidth, kComing},
                           {PastStrokes, kLineWidth, kComing},
                           {CurrentRemainder, kLineWidth, kCurrent},
                           {CurrentTraced, kLineWidth, kComing},
                           {PastStrokes, kWornWidth, kTraced},
                           {CurrentTraced, kWornWidth, kTraced}}};
}

TraceFieldStyle TraceFieldStyle::guided(const GuidedPen& pen) {
    using enum TraceLineStyle::Type;
    return {.padding = kUsualPadding,
            .lineStyles = {{FutureStrokes, pen.width, pen.coming},
                           {PastStrokes, pen.width, pen.ink},
                           {CurrentRemainder, pen.width, pen.current},
                           {CurrentTraced, pen.width, pen.ink},
                           {CurrentRemainder, pen.guideWidth, pen.guide}}};
}

}  // namespace zavedorovu::tracefield
