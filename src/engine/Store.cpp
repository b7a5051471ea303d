/*
 * Holds the values in one map in memory and mirrors that map to an SQLite table. Getters read the
 * map alone; setters, remove() and clear() change it and note the keys they touched. flush() then
 * writes the noted keys in a single transaction and forgets them only once that has gone through.
 * All of this works on one shared State, which open() and openInMemory() start afresh.
 */
#include "engine/Store.h"

#include <optional>
#include <set>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/storage/Database.h"

namespace store {
namespace {

// changedKeys also names keys that are gone from values; save() tells the two cases apart by
// looking there. Without a database the store lives in memory only.
struct State {
    Values values;
    std::set<std::string> changedKeys;
    std::optional<Database> database;
    bool lastFlushFailed = false;
};

State& state() {
    return singleton<State>();
}

// SQLite has no truth values of its own, so a column marks the integers that stand for one.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value, is_bool INTEGER) "
    "WITHOUT ROWID";

Database::Cell toCell(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return std::int64_t{*flag};
    if (const auto* number = std::get_if<int>(&value)) return std::int64_t{*number};
    if (const auto* fraction = std::get_if<double>(&value)) return *fraction;
    return std::get<std::string>(value);
}

// Undoes toCell(), where a bool and an int both become an integer: a 1 comes back as true if its
// row is marked is_bool, otherwise as the int 1.
Value toValue(const Database::Cell& cell, bool isBool) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    if (const auto* fraction = std::get_if<double>(&cell)) return *fraction;
    const auto number = static_cast<int>(cellAs<std::int64_t>(cell));
    return isBool ? Value(number != 0) : Value(number);
}

// Fills the map directly rather than through set(), so that what was just read does not count as
// changed. The columns are checked because CREATE TABLE IF NOT EXISTS leaves an existing table as
// it is, whatever its columns.
void load(Database& database) {
    database.run(kCreateTable);
    database.requireColumns("entries", {"key", "value", "is_bool"});
    for (const auto& row : database.run("SELECT key, value, is_bool FROM entries")) {
        state().values[cellAs<std::string>(row[0])] = toValue(row[1], cellAs<std::int64_t>(row[2]));
    }
}

// Writes the key's present state, however often it changed since the last flush. A key that was
// set and removed in between has no row, and the DELETE then does nothing.
void save(Database& database, const std::string& key) {
    const auto entry = state().values.find(key);
    if (entry == state().values.end()) {
        database.run("DELETE FROM entries WHERE key = ?", {key});
        return;
    }
    const std::int64_t isBool = std::holds_alternative<bool>(entry->second);
    database.run("REPLACE INTO entries VALUES (?, ?, ?)", {key, toCell(entry->second), isBool});
}

// The type must match exactly: a stored string read as an int gives the fallback.
template <class T>
T get(std::string_view key, T fallback) {
    const auto entry = state().values.find(key);
    const T* value = entry == state().values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
    const auto entry = state().values.find(key);
    // Variants are equal only if their types match too, so replacing the int 1 by true is a change
    // and is saved.
    if (entry != state().values.end() && entry->second == value) return;
    state().values[std::string(key)] = std::move(value);
    state().changedKeys.emplace(key);
}

}  // namespace

void open(const std::string& file) {
    // Comes first because load() fills the map while the database opens. It also drops changes
    // that were not flushed.
    openInMemory();
    state().database = Database::open(file, load);
}

void openInMemory() {
    state() = {};
}

bool getBool(std::string_view key, bool fallback) {
    return get(key, fallback);
}

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

float getFloat(std::string_view key, float fallback) {
    return static_cast<float>(getDouble(key, fallback));
}

double getDouble(std::string_view key, double fallback) {
    const auto entry = state().values.find(key);
    if (entry == state().values.end()) return fallback;
    // An int 5 reads as 5.0, while a bool or a string falls through to get() and gives the
    // fallback. The reverse does not hold: getInt() does not read a double.
    const int* whole = std::get_if<int>(&entry->second);
    return whole ? *whole : get(key, fallback);
}

std::string getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}

bool contains(std::string_view key) {
    return state().values.contains(key);
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, double{value});
}

void setDouble(std::string_view key, double value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void remove(std::string_view key) {
    const std::string name(key);
    if (state().values.erase(name)) state().changedKeys.insert(name);
}

void clear() {
    // The keys must be noted before the map is emptied, or their rows would stay in the table and
    // return at the next load.
    for (const auto& [key, value] : state().values) state().changedKeys.insert(key);
    state().values.clear();
}

bool flush(int lockWait) {
    State& store = state();
    // With no database or no changes there is nothing to write, and the flush counts as a success.
    if (store.database && !store.changedKeys.empty()) {
        try {
            store.database->transact(
                [&] {
                    for (const std::string& key : store.changedKeys) save(*store.database, key);
                },
                lockWait);
        } catch (const DatabaseError& error) {
            // Said once, and again as the last word of a run.
            if (!store.lastFlushFailed || lockWait > 0) {
                if (error.isLocked) {
                    logError(
                        "progress cannot be saved while another program holds its file; it "
                        "is kept, and saved once the file is free");
                } else {
                    logError("progress cannot be saved: {}", error.what());
                }
            }
            store.lastFlushFailed = true;
            // Leaves before changedKeys is cleared, so the next flush writes these keys again
            // along with newer ones.
            return false;
        }
        if (store.lastFlushFailed) logInfo("progress is saved again");
    }
    store.lastFlushFailed = false;
    store.changedKeys.clear();
    return true;
}

// This is the live map, not a copy, so it shows later changes; do not set or remove keys while
// walking it.
const Values& all() {
    return state().values;
}

}  // namespace store
