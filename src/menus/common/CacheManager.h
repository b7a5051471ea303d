// Has the pictures of the next menus decoded in the background. The textures are kept by the
// engine's cache, and a picture that is missing is passed over.
#pragma once

#include <functional>

class CacheManager {
public:
    static CacheManager& getInstance();

    // The title and the creatures of the open levels. `callback` runs once, when the last creature
    // sheet is decoded or has failed, and at once when there is none.
    void loadBirdCache(std::function<void()> callback);
    void loadCoopCache();
    void loadDailyCache();
};
