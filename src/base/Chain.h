// An observable value. Updating a chain passes the value on to every chain that follows it, each
// once, and runs each chain's callback after those of its followers.
#pragma once

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

template <class T>
class Chain {
public:
    using Visited = std::unordered_set<const Chain*>;

    // The arguments construct the value.
    template <class... Args>
    requires std::is_constructible_v<T, Args...>
    explicit Chain(Args&&... args) : value(std::forward<Args>(args)...) {}

    Chain() : value() {}
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    ~Chain() {
        for (Chain* source : sources) std::erase(source->followers, this);
        for (Chain* follower : followers) std::erase(follower->sources, this);
    }

    // Stores and announces `newValue`, even when it equals the old one.
    void update(const T& newValue) {
        Visited visited;
        updateUnvisited(newValue, visited);
    }

    // Runs the callbacks of this chain and those downstream with the values that they hold.
    void announce() {
        Visited visited;
        updateUnvisited(visited);
    }

    void updateUnvisited(const T& newValue, Visited& visited) { propagate(&newValue, visited); }
    void updateUnvisited(Visited& visited) { propagate(nullptr, visited); }

    // Takes the source's value now and at each of its updates, until either chain is destroyed.
    void follow(Chain& source) {
        if (std::ranges::find(sources, &source) == sources.end()) {
            sources.push_back(&source);
            source.followers.push_back(this);
        }
        update(source.value);
    }

    T value;
    std::function<void(const T&)> callback;

private:
    void propagate(const T* newValue, Visited& visited) {
        if (!visited.insert(this).second) return;
        if (newValue) value = *newValue;
        for (Chain* follower : std::vector(followers)) {
            // An earlier follower's callback may have destroyed this one.
            const bool isLinked = std::ranges::find(followers, follower) != followers.end();
            if (isLinked) follower->propagate(newValue, visited);
        }
        // A copy, so that a callback may replace itself.
        if (const auto run = callback) run(value);
    }

    std::vector<Chain*> sources;
    std::vector<Chain*> followers;
};
