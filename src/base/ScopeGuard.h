// Runs an action when a scope ends, however it ends.
#pragma once

#include <functional>
#include <utility>

class ScopeGuard {
public:
    using Step = std::function<void()>;

    [[nodiscard]] explicit ScopeGuard(Step exit) : exitAction(std::move(exit)) {}

    // Runs `enter` at once. If that throws, `exit` never runs.
    [[nodiscard]] ScopeGuard(const Step& enter, Step exit) : exitAction(std::move(exit)) {
        enter();
    }

    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard() {
        if (exitAction) exitAction();
    }

    // Drops the exit action without running it.
    void dismiss() { exitAction = nullptr; }

private:
    Step exitAction;
};
