// The home of all process-wide mutable state. Keeping it here, and not in statics, lets tests run
// the whole app several times in one process.
#pragma once

#include <atomic>
#include <mutex>

namespace singleton_detail {

std::recursive_mutex& creationLock();
void destroyAtReset(void (*destroy)());

template <class T>
inline std::atomic<T*> instance = nullptr;

}  // namespace singleton_detail

// The one T, made on first use from any thread. It is not destroyed when the process ends. A class
// with a private constructor declares `friend T& singleton<T>();`.
template <class T>
T& singleton() {
    using singleton_detail::instance;
    if (T* existing = instance<T>.load(std::memory_order_acquire)) return *existing;

    const std::lock_guard lock(singleton_detail::creationLock());
    if (!instance<T>) {
        instance<T> = new T();
        singleton_detail::destroyAtReset([] {
            delete instance<T>.load();
            instance<T> = nullptr;
        });
    }
    return *instance<T>;
}

// The one T if it has been made, else null: for destructors that must not bring it back.
template <class T>
T* existingSingleton() {
    return singleton_detail::instance<T>.load(std::memory_order_acquire);
}

// Destroys every singleton, the newest first. Each stays reachable while its destructor runs.
void resetSingletons();
