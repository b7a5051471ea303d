// Loads a batch of pictures in the background and calls back when the last one has arrived.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/Node.h"

class AsyncLoader : public Node {
public:
    // Ignores a path unless all from its first "." on is ".png" or ".jpg".
    void AddAsyncLoadFile(const std::string& path);
    // Calls `callback` at once when nothing is pending.
    void SetCompleteCallBack(std::function<void()> callback);
    void RunCompleteCallBack();
    // Forgets what is pending, and the callback.
    void Reset();

private:
    void noteArrival(const std::string& path);

    std::set<std::string> pending_;
    std::function<void()> onComplete_;
};
