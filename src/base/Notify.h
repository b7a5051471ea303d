// Runs a callback that its owner may have left empty.
#pragma once

#include <functional>
#include <utility>

// A copy of the callback runs, so that it may replace itself.
template <class Signature, class... Args>
void notify(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}
