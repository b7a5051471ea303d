// All that the app did where it can be seen from outside, in order: one JSON object an entry, each
// with "t" (virtual seconds) and "kind".
#pragma once

#include <json/value.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Journal {
public:
    using Entries = std::vector<Json::Value>;
    using Texts = std::vector<std::string>;
    using Sink = std::function<void(const Json::Value&)>;

    // With a sink, entries go there as well.
    explicit Journal(Sink sink) : sink_(std::move(sink)) {}

    void setTime(double seconds) { time_ = seconds; }
    void add(const std::string& kind, Json::Value fields);
    // Forgets all so far, so that a test sees only what it causes next.
    void clear() { entries_.clear(); }

    Entries ofKind(std::string_view kind) const;
    // The event records whose ".func" is `name`; without a name, all but the touch trails.
    Entries records(std::string_view name = {}) const;
    // The same, each as a line such as "game_Begin(Counting, 2, )": its name and numbered fields.
    Texts recordLines(std::string_view name = {}) const;
    // The lines of the answers given in games, as `answerLine` writes them.
    Texts answerLines() const;
    // The argument lists of the calls of one host method.
    Entries hostCalls(std::string_view method) const;
    Texts sounds() const { return texts("sound", "file"); }
    // The sounds from the first that `first` names on, each as "FILE +N", N the frames after it.
    Texts soundsFrom(std::string_view first) const;
    Texts scenes() const { return texts("scene", "name"); }
    Texts spoken() const;
    // The host's alerts, each as "title: message".
    Texts alerts() const;

private:
    Texts texts(std::string_view kind, const char* field) const;

    Sink sink_;
    Entries entries_;
    double time_ = 0;
};

// The line of an answer given under /GAME/PLACE; `answers` is "the given one, the right one".
std::string answerLine(std::string_view game, std::string_view place, std::string_view answers);
// Compact, on one line, without a line feed.
std::string toLine(const Json::Value& value);
// Null when the text is not JSON.
Json::Value parseJson(const std::string& text);
