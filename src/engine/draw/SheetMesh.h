// Bends a part of the window's picture, as a page is bent.
#pragma once

#include "engine/Painter.h"
#include "engine/draw/DrawList.h"

// Triangles that show `pixels` of a window-sized texture, shaded by their slope, the lowest first.
std::vector<MeshVertex> sheetMesh(const PixelRect& pixels, const Viewport& viewport,
                                  const Painter::Warp& warp);
