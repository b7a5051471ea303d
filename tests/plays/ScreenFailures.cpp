// What the test of every screen finds on the main line today, until each menu is mended: the
// screen, its part, the window shape, the node by its class and name, and the fault. Whoever mends
// a menu takes its lines out; a line that no longer fails fails the test. A line that turns out to
// be meant moves to the test's exceptions, with its reason. The heights are those of the letters'
// em; the counting game's smallest label is 35 pixels at 1280 x 900, 28 at 1024 x 768 and 42 at
// 1920 x 1080.
#include "plays/WholePlayFailures.h"

namespace {

constexpr std::string_view k1280 = "1280x900";
constexpr std::string_view k1024 = "1024x768";
constexpr std::string_view k1920 = "1920x1080";

}  // namespace

const std::vector<KnownFailure> kScreenKnownFailures{};
