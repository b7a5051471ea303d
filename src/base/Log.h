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
// The same, but a message that has been said before in this run of the app is not said again.
void logMessageOnce(LogLevel level, std::string message);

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

// For what every visit of a screen would repeat.
template <class... Args>
void logWarningOnce(fmt::format_string<Args...> format, Args&&... args) {
    logMessageOnce(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
