#include "engine/Caches.h"

#include "engine/PixelImage.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

void dropUnusedCaches() {
    // Sheets first, for their frames hold the textures.
    frameCache().removeUnused();
    textureCache().removeUnused();
    PixelImage::forgetUnused();
}
