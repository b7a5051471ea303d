/*
 * Runs queued tasks on threads that start in the constructor. add puts a task at either end of the
 * queue and wakes one thread, which runs it outside the lock.
 */
#include "engine/draw/Workers.h"

#include <SDL_thread.h>

Workers::Workers(int count, const std::function<void()>& atEnd) {
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([this, atEnd](const std::stop_token& stop) {
            work(stop);
            if (atEnd) atEnd();
            SDL_TLSCleanup();  // SDL frees its error text by itself only on threads of its own
        });
    }
}

void Workers::add(std::function<void()> task, Turn turn) {
    const std::lock_guard lock(mutex_);
    tasks_.insert(turn == Turn::Next ? tasks_.begin() : tasks_.end(), std::move(task));
    taskAdded_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop the wait still returns true if tasks are queued, so the second test is what drops
    // them.
    while (taskAdded_.wait(lock, stop, [this] { return !tasks_.empty(); }) &&
           !stop.stop_requested()) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        // Destroys the task and its captures before the lock is taken again.
        std::exchange(task, nullptr)();
        lock.lock();
    }
}
