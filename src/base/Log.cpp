#include "base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_set>

#include "base/Singleton.h"

namespace {

struct LogState {
    std::recursive_mutex lock;
    LogSink sink;
    std::unordered_set<std::string> saidOnce;
};

const char* nameOf(LogLevel level) {
    if (level == LogLevel::Info) return "info";
    return level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace

void setLogSink(LogSink sink) {
    LogState& state = singleton<LogState>();
    const std::lock_guard lock(state.lock);
    state.sink = std::move(sink);
}

void logMessageOnce(LogLevel level, std::string message) {
    LogState& state = singleton<LogState>();
    const std::lock_guard lock(state.lock);
    if (state.saidOnce.insert(message).second) logMessage(level, std::move(message));
}

void logMessage(LogLevel level, std::string message) {
    std::ranges::replace_if(
        message, [](char c) { return c == '\n' || c == '\r'; }, ' ');

    LogState& state = singleton<LogState>();
    const std::lock_guard lock(state.lock);
    if (state.sink) {
        state.sink(level, message);
    } else {
        std::fprintf(stderr, "%s: %s\n", nameOf(level), message.c_str());
    }
}
