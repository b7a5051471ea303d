// The engine keeps what it reads of the pack, so that a screen that asks again waits for nothing:
// pictures and their textures, sprite sheets, laid-out texts and pictures read into memory. A
// screen that is left lets go of its share through this one call.
#pragma once

// Lets go of every cached picture, sheet and text that nothing uses any more. What a scene on the
// stage shows, and what is still being decoded, stays.
void dropUnusedCaches();
