// What the test of every screen finds on the main line today, until each menu is mended: the
// screen, its part, the window shape (such as "1280x900"), the node by its class and name, and the
// fault. Whoever mends a menu takes its lines out; a line that no longer fails fails the test. A
// line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kScreenKnownFailures{};
