// The one channel through which records leave the app: each is a line of compact JSON, handed to
// the host at once. Every function answers whether the host took the record.
#pragma once

#include <json/value.h>

#include <string>

class LogManager {
public:
    static LogManager& getInstance();

    // Sends `text` as it is.
    bool logEvent(const std::string& text);
    bool logEvent(const std::string& category, const std::string& action, const std::string& label,
                  double value);
    // Sends `record` with its member "action" set.
    bool logEventJson(const std::string& action, Json::Value record);
    bool tagScreen(const std::string& screen);
};
