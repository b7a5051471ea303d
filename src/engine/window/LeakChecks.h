// Keeps the leak sanitizer's reports to this app's own memory. Without it this does nothing.
#pragma once

// Call it once a graphics context exists. The sanitizer can only tell the driver's leaks from ours
// while the driver is still loaded.
void keepDriverLoadedForLeakChecks();
