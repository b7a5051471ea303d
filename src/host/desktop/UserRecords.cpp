/*
 * Keeps one user's coins, milestones and fish in a database file. The coin count is read once at
 * construction and then answered from memory, while the fish are selected anew on each call. After
 * opening, the statements go through run(), which turns a database error into a log line and an
 * empty result. The tables can hold several users, so rows are written, selected and deleted by
 * user.
 */
#include "host/desktop/UserRecords.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <json/writer.h>

#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Log.h"

namespace {

struct Table {
    const char* name;
    const char* columns;  // as created, and as every statement below expects them
    std::vector<std::string_view> columnNames;
};

// Column order matters: the inserts below give values by position, and the names are listed again
// for the check. A changed column has to change in all these places.
const Table kTables[] = {
    {"coins", "user TEXT PRIMARY KEY, count INTEGER", {"user", "count"}},
    {"milestones",
     "user TEXT, name TEXT, reached INTEGER, PRIMARY KEY (user, name)",
     {"user", "name", "reached"}},
    {"fishes",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT, fish_id TEXT, skin TEXT, name TEXT, "
     "created TEXT, position TEXT",
     {"id", "user", "fish_id", "skin", "name", "created", "position"}},
};

// A file whose tables are another's is treated as a damaged one: put aside and begun anew.
void createTables(Database& database) {
    for (const Table& table : kTables) {
        database.run(
            fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, table.columns).c_str());
        // IF NOT EXISTS leaves an older table as it is, whatever its columns, so they are checked
        // separately.
        database.requireColumns(table.name, table.columnNames);
    }
}

// The columns after the identifier, in the order in which they are selected.
constexpr const char* kFishTextKeys[] = {"_userName", "_fishID",     "_skinNo",
                                         "_name",     "_createTime", "_position"};

}  // namespace

UserRecords::UserRecords(const std::string& file, std::string userName)
    : user(std::move(userName)), database(Database::open(file, createTables)) {
    // A user without a row, or a failed read, leaves the count at 0.
    for (const auto& row : run("SELECT count FROM coins WHERE user = ?", {user})) {
        coinCount = static_cast<int>(cellAs<std::int64_t>(row[0]));
    }
}

std::vector<Database::Row> UserRecords::run(const char* statement,
                                            std::initializer_list<Database::Cell> parameters) {
    try {
        return database.run(statement, parameters);
    } catch (const DatabaseError& error) {
        logError("coins and fish cannot be kept: {}", error.what());
        // Callers see a failure as no rows: no fish to list, or none deleted.
        return {};
    }
}

void UserRecords::setCoins(int count) {
    // Set before saving, so coins() answers the new count even when the row cannot be written.
    coinCount = count;
    run("REPLACE INTO coins VALUES (?, ?)", {user, std::int64_t{count}});
}

void UserRecords::setMilestone(const std::string& name, bool reached) {
    run("REPLACE INTO milestones VALUES (?, ?, ?)", {user, name, std::int64_t{reached}});
}

std::string UserRecords::fishesAsJson() {
    Json::Value fishes(Json::arrayValue);
    for (const auto& row : run("SELECT id, user, fish_id, skin, name, created, position "
                               "FROM fishes WHERE user = ? ORDER BY id",
                               {user})) {
        Json::Value& fish = fishes.append(Json::objectValue);
        auto cell = row.begin();
        fish["_id"] = cellAs<std::int64_t>(*cell);
        // The step comes before the read, so the first key takes the second column, after the id.
        for (const char* key : kFishTextKeys) fish[key] = cellAs<std::string>(*++cell);
    }
    return Json::FastWriter().write(fishes);
}

void UserRecords::addFish(const std::string& fishID, int skinNo, const std::string& name,
                          const std::string& position) {
    const std::string created = fmt::format("{:%Y%m%d%H%M%S}", Clock::localTime());
    // NULL has the database choose the id, and AUTOINCREMENT never gives a deleted fish's id to a
    // later one.
    run("INSERT INTO fishes VALUES (NULL, ?, ?, ?, ?, ?, ?)",
        {user, fishID, std::to_string(skinNo), name, created, position});
}

bool UserRecords::deleteFish(int id) {
    // RETURNING yields a row for a deleted fish, so an id that belongs to another user yields
    // none.
    const auto deleted =
        run("DELETE FROM fishes WHERE id = ? AND user = ? RETURNING id", {std::int64_t{id}, user});
    return !deleted.empty();
}
