#include "base/Singleton.h"

#include <vector>

namespace {

using Destroyer = void (*)();

// Never freed, because threads may still make singletons while the process ends.
std::vector<Destroyer>& destroyers() {
    static auto* list = new std::vector<Destroyer>();
    return *list;
}

Destroyer takeNewestDestroyer() {
    const std::lock_guard lock(singleton_detail::creationLock());
    if (destroyers().empty()) return nullptr;
    const Destroyer newest = destroyers().back();
    destroyers().pop_back();
    return newest;
}

}  // namespace

std::recursive_mutex& singleton_detail::creationLock() {
    static std::recursive_mutex lock;
    return lock;
}

void singleton_detail::destroyAtReset(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void resetSingletons() {
    // Outside the lock: a destructor may wait for a thread that is making a singleton.
    while (const Destroyer destroy = takeNewestDestroyer()) destroy();
}
