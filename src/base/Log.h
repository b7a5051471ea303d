// Messages for developers and content authors: one line each on standard error, from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string& message)>;

// Sends messages to `sink` until the singletons are reset; null means standard error again.
void setLogSink(LogSink sink);

void logMessage(LogLevel level, std::string message);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logMessage(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
