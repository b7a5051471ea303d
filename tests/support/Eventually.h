// Waiting in real time, for tests of other threads and processes.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Whether `condition` comes true within a time that even a very busy machine keeps.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}
