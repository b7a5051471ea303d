#include "tracing/TraceFieldStyle.h"

namespace zavedorovu::tracefield {
namespace {

constexpr float kLineWidth = 144;
constexpr Color kComing{125, 63, 34};
constexpr Color kCurrent{161, 90, 50};
constexpr Color kTraced{247, 244, 242};

}  // namespace

TraceFieldStyle TraceFieldStyle::defaultStyle() {
    using enum TraceLineStyle::Type;
    return {.padding = kLineWidth,
            .lineStyles = {{FutureStrokes, kLineWidth, kComing},
                           {PastStrokes, kLineWidth, kTraced},
                           {CurrentRemainder, kLineWidth, kCurrent},
                           {CurrentTraced, kLineWidth, kTraced}}};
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
