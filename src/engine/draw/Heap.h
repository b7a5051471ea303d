// Keeps the C library from holding on to the memory of pictures that are gone.
#pragma once

namespace heap {

// Call it before any picture is decoded.
void tune();
// Gives the system the free stretches between what is still in use. It takes a few milliseconds.
void returnFreeMemory();

}  // namespace heap
