// Kills a writer in the middle of its work, as a flat battery or an impatient adult would.
#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

// A writer stores here the number of each step that it has been told is saved.
using SavedStep = std::atomic<int>;

// Runs the endless `writer` in a child process and sends it SIGKILL after `delay`, counted from
// its first saved step or, to catch it opening its files, from its start.
// Answers the last step saved, 0 for none, or -1 when the writer ended by itself.
inline int killWhileWriting(const std::function<void(SavedStep&)>& writer,
                            std::chrono::microseconds delay, bool waitForFirstStep) {
    void* shared =
        mmap(nullptr, sizeof(SavedStep), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    SavedStep& saved = *new (shared) SavedStep(0);
    const pid_t child = fork();
    if (child == 0) {
        writer(saved);
        _exit(1);
    }

    int status = 0;
    bool hasEnded = child < 0;
    while (waitForFirstStep && saved == 0 && !hasEnded) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        hasEnded = waitpid(child, &status, WNOHANG) != 0;
    }
    if (!hasEnded) {
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    const int lastStep = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? saved.load() : -1;
    munmap(shared, sizeof(SavedStep));
    return lastStep;
}
