/*
 * Turns parsed JSON into typed knots, keeping the array's order; a knot that cannot be converted
 * throws out of the constructor and through `extend`.
 */
#include "tracing/TraceKnotList.h"

#include <stdexcept>

namespace zavedorovu::tracefield {

// A missing coordinate reads as null and becomes 0, while a missing type becomes an empty name and
// throws.
TraceKnotPoint::TraceKnotPoint(const Json::Value& knot)
    : TraceKnotPoint(knot["x"].asFloat(), knot["y"].asFloat(),
                     createTypeWithString(knot["type"].asString())) {}

TraceKnotPoint::TraceKnotPointType TraceKnotPoint::createTypeWithString(const std::string& name) {
    if (name == "Point") return TraceKnotPointType::Point;
    if (name == "Separator") return TraceKnotPointType::Separator;
    throw std::domain_error("Not Implemented: TraceKnotPoint::Type: " + name);
}

void TraceKnotList::extend(const Json::Value& array) {
    if (!array.isArray()) return;
    for (const Json::Value& knot : array) knots_.emplace_back(knot);
}

void TraceKnotList::extend(const TraceKnotList& other) {
    const auto added = other.knots_;  // `other` may be this list
    knots_.insert(knots_.end(), added.begin(), added.end());
}

}  // namespace zavedorovu::tracefield
