/*
 * Builds event records as JSON and hands each to the host as one line of text. The four-argument
 * logEvent and tagScreen fill a record and pass it to logEventJson, which sets the action, writes
 * the compact form and adds the line feed before the one-argument logEvent calls the host. Nothing
 * is kept between calls.
 */
#include "core/LogManager.h"

#include <fmt/format.h>
#include <json/writer.h>

#include <cmath>

#include "base/Singleton.h"
#include "host/Host.h"

namespace {

// The library's compact form, except that a whole double is written "3" and not "3.0".
std::string compact(const Json::Value& value) {
    // Seventeen digits let a double be read back exactly: 3.0 gives "3" and 0.1 gives
    // "0.10000000000000001". Infinity and NaN fall through to the library's writer.
    if (value.type() == Json::realValue && std::isfinite(value.asDouble())) {
        return fmt::format("{:.17g}", value.asDouble());
    }
    if (!value.isObject() && !value.isArray()) {
        Json::FastWriter writer;
        writer.omitEndingLineFeed();
        return writer.write(value);
    }
    std::string items;
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (!items.empty()) items += ',';
        // A key goes through the same function, so the library quotes and escapes it.
        if (value.isObject()) items += compact(item.key()) + ':';
        items += compact(*item);
    }
    return value.isObject() ? '{' + items + '}' : '[' + items + ']';
}

}  // namespace

LogManager& LogManager::getInstance() {
    return singleton<LogManager>();
}

bool LogManager::logEvent(const std::string& text) {
    return host().logEvent(text);
}

bool LogManager::logEvent(const std::string& category, const std::string& action,
                          const std::string& label, double value) {
    Json::Value record;
    record["category"] = category;
    record["label"] = label;
    record["value"] = value;
    return logEventJson(action, std::move(record));
}

bool LogManager::logEventJson(const std::string& action, Json::Value record) {
    record["action"] = action;
    return logEvent(compact(record) + '\n');
}

bool LogManager::tagScreen(const std::string& screen) {
    Json::Value record;
    record["category"] = screen;
    return logEventJson("tagScreen", std::move(record));
}
