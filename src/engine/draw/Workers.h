// A few background threads that work through a queue. Tasks that have not started when it is
// destroyed are dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Workers {
public:
    enum class Turn { Next, Last };

    // Each thread calls `atEnd` as the last thing that it does.
    explicit Workers(int count, const std::function<void()>& atEnd = {});

    void add(std::function<void()> task, Turn turn);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any taskAdded_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::jthread> threads_;  // last, so that they end before the rest goes
};
