/*
 * Holds the constant data of the insects and turns it into file patterns and names. A type's
 * number is its row in the table, so lookups by type and by name both rest on the two orders
 * staying alike.
 */
#include "games/counting/countfield/InsectKind.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zavedorovu::countfield {
namespace {

// In the order of `InsectType`.
constexpr auto kKinds = std::to_array<InsectKind>({
    {"Ant", "Ant", "ant", 32, 13, {460, 570}, 0.75f},
    {"Bee", "Bee", "bee", 19, 2, {400, 338}},
    {"Beetle", "Beetle", "beetle", 35, 16, {430, 442}},
    {"BlueButterfly", "Blue_Butterfly", "BF2", 30, 9, {400, 298}},
    {"Cockroach", "Cockroach", "cockroach", 37, 9, {678, 784}, 2.0f / 3},
    {"Ladybug", "Ladybug", "ladybug", 50, 13, {438, 426}, 0.75f},
    {"Moth", "Moth", "moth", 23, 10, {400, 289}},
    {"Spider", "Spider", "spider", 16, 13, {440, 485}},
    {"StagBeetle", "Stag_Beetle", "SB", 36, 13, {440, 470}},
    {"YellowButterfly", "Yellow_Butterfly", "BF", 29, 9, {420, 290}},
});

std::string patternOf(const InsectKind& kind, Variant variant, std::string_view animation) {
    const std::string_view suffix = variant == Variant::Prime ? "_Prime" : "";
    // Only the braces are filled in here, and %04d stays for the frame number. A prime bee that
    // walks gives "/Objects/Bee_Prime/bee_out_%04d.png".
    return fmt::format("/Objects/{}{}/{}_{}_%04d.png", kind.folder, suffix, kind.stem, animation);
}

}  // namespace

std::string InsectKind::restPattern(Variant variant) const {
    return patternOf(*this, variant, "normal");
}

std::string InsectKind::walkPattern(Variant variant) const {
    return patternOf(*this, variant, "out");
}

const InsectKind& kindOf(InsectType type) {
    // A number outside the table throws std::out_of_range. The reference stays valid for good, so
    // an Insect can keep it.
    return kKinds.at(std::size_t(type));
}

InsectType insectTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(kKinds, name, &InsectKind::name);
    // The offset in the table is the type: "Moth" is found at 6, which is InsectType::Moth.
    return found == kKinds.end() ? InsectType::Ant : InsectType(found - kKinds.begin());
}

std::string nameOf(InsectType type) {
    return std::string(std::size_t(type) < kKinds.size() ? kindOf(type).name : "");
}

}  // namespace zavedorovu::countfield
