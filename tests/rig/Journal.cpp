/*
 * Stores what the rig reports as JSON entries and answers questions about them. Entries come in
 * through add(), which stamps them with the current time and kind; the queries filter by kind
 * first and then pick out a record, an argument list or a single field. Results are copies, so
 * they outlive a later clear(). The line helpers turn records into short texts that tests can
 * compare with answerLine().
 */
#include "rig/Journal.h"

#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "engine/Stage.h"

namespace {

constexpr auto kAnswerRecord = "game_Peek_Answer";

std::string lineOf(const Json::Value& record) {
    // Keyed by number, because the member names come sorted as texts, which would put "10" before
    // "2".
    std::map<int, std::string> fields;
    for (const std::string& key : record.getMemberNames()) {
        // The cast matters: isdigit() is undefined for a negative char, as the bytes of a
        // non-ASCII letter can be.
        if (!std::isdigit(static_cast<unsigned char>(key[0]))) continue;
        fields[std::stoi(key)] =
            record[key].isString() ? record[key].asString() : toLine(record[key]);
    }
    std::vector<std::string> values;
    for (const auto& [number, value] : fields) values.push_back(value);
    if (!record.isMember(".func")) return toLine(record);
    return fmt::format("{}({})", record[".func"].asString(), fmt::join(values, ", "));
}

}  // namespace

void Journal::add(const std::string& kind, Json::Value fields) {
    // Set after the caller's fields, so "t" and "kind" are reserved names that get overwritten
    // here.
    fields["t"] = time_;
    fields["kind"] = kind;
    if (sink_) sink_(fields);
    entries_.push_back(std::move(fields));
}

Journal::Entries Journal::ofKind(std::string_view kind) const {
    Entries found;
    for (const auto& entry : entries_) {
        if (entry["kind"].asString() == kind) found.push_back(entry);
    }
    return found;
}

Journal::Entries Journal::records(std::string_view name) const {
    Entries found;
    for (const auto& entry : ofKind("event")) {
        const std::string func = entry["record"][".func"].asString();
        // A given name must match exactly; without one, what starts with "touchEvent" is left out.
        if (name.empty() ? !func.starts_with("touchEvent") : func == name) {
            found.push_back(entry["record"]);
        }
    }
    return found;
}

Journal::Texts Journal::recordLines(std::string_view name) const {
    Texts lines;
    for (const auto& record : records(name)) lines.push_back(lineOf(record));
    return lines;
}

Journal::Texts Journal::answerLines() const {
    return recordLines(kAnswerRecord);
}

Journal::Entries Journal::hostCalls(std::string_view method) const {
    Entries found;
    for (const auto& entry : ofKind("host")) {
        if (entry["method"].asString() == method) found.push_back(entry["args"]);
    }
    return found;
}

Journal::Texts Journal::spoken() const {
    Texts found;
    for (const auto& args : hostCalls("speak")) found.push_back(args[0].asString());
    return found;
}

Journal::Texts Journal::alerts() const {
    Texts found;
    for (const auto& args : hostCalls("showNativeAlert")) {
        found.push_back(args[0].asString() + ": " + args[1].asString());
    }
    return found;
}

// If `first` is heard at frame 40 and another sound at frame 52, the lines end in "+0" and "+12".
// Hearing `first` again does not restart the count, and if it is never heard the result is empty.
Journal::Texts Journal::soundsFrom(std::string_view first) const {
    Texts found;
    std::optional<double> start;
    for (const auto& entry : ofKind("sound")) {
        const std::string file = entry["file"].asString();
        if (!start && file == first) start = entry["t"].asDouble();
        if (!start) continue;
        const double time = entry["t"].asDouble() - *start;
        // Rounded, because times in floating point may put 3 frames at 2.9999, which truncation
        // would make 2.
        found.push_back(fmt::format("{} +{}", file, std::lround(time / Stage::kFrameTime)));
    }
    return found;
}

Journal::Texts Journal::texts(std::string_view kind, const char* field) const {
    Texts found;
    for (const auto& entry : ofKind(kind)) found.push_back(entry[field].asString());
    return found;
}

// Must give the same text as lineOf(), separators included: "Counting", "2" and "3, 4" become
// "game_Peek_Answer(Counting, /Counting/2, 3, 4)".
std::string answerLine(std::string_view game, std::string_view place, std::string_view answers) {
    return fmt::format("{0}({1}, /{1}/{2}, {3})", kAnswerRecord, game, place, answers);
}

std::string toLine(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    // Three decimals at most, so 0.123456 is written as 0.123.
    writer["precision"] = 3;
    writer["precisionType"] = "decimal";
    return Json::writeString(writer, value);
}

Json::Value parseJson(const std::string& text) {
    Json::Value value;
    // A failed parse may leave part of the text in `value`, so a fresh null is returned instead.
    return Json::Reader().parse(text, value) ? value : Json::Value();
}
