#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "base/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInMemory = ":memory:";

// What SQLite may keep beside a database, by the ends that it adds to the database's name.
constexpr const char* kCompanions[] = {"", "-journal", "-wal", "-shm"};

// Throws when the database or a file that SQLite keeps beside it is a link, a folder, a pipe or
// the like: what is written there would land elsewhere, or could not be written at all. That is
// no damage, and the database is left as it is.
void requireOnlyFiles(const std::string& file) {
    for (const char* end : kCompanions) {
        std::error_code error;
        const fs::file_type type = fs::symlink_status(file + end, error).type();
        if (type != fs::file_type::regular && type != fs::file_type::not_found &&
            type != fs::file_type::none) {
            throw DatabaseError(
                fmt::format("{} is not a file but a link, a folder, a pipe or the like",
                            fs::path(file + end).filename().string()),
                /*blamesFile=*/false);
        }
    }
}

// The file's full path with the links on the way to its folder resolved: SQLite is told to refuse a
// link anywhere on the path, and only one at the database itself is meant.
std::string withoutLinks(const std::string& file) {
    std::error_code error;
    const fs::path full = fs::absolute(file, error);
    const fs::path folder = fs::weakly_canonical(full.parent_path(), error);
    return error ? file : (folder / full.filename()).string();
}

int bindCell(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    if (const auto* fraction = std::get_if<double>(&cell)) {
        return sqlite3_bind_double(statement, index, *fraction);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Cell readCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            return std::string(text, text + sqlite3_column_bytes(statement, column));
        }
        default:
            return {};
    }
}

// Renames the file and its log to a name not yet taken; answers that name, or none on failure.
std::string setAside(const std::string& file) {
    std::error_code error;
    std::string name;
    for (int number = 1; name.empty() || fs::exists(name, error); ++number) {
        name = fmt::format("{}.damaged-{}", file, number);
    }
    fs::rename(file, name, error);
    if (error) return {};
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(file + suffix, name + suffix, error);
    return name;
}

}  // namespace

Database Database::open(const std::string& file, const SetUp& setUp) {
    for (const bool isFirstTry : {true, false}) {
        try {
            return Database(file, setUp);
        } catch (const DatabaseError& error) {
            const std::string newName = isFirstTry && error.blamesFile ? setAside(file) : "";
            if (newName.empty()) {
                logError(
                    "cannot open {} ({}); it is left as it is, and nothing will be saved in it",
                    file, error.what());
                break;
            }
            logError("cannot read {} ({}); it is kept as {} and a new one is begun", file,
                     error.what(), newName);
        }
    }
    return Database(kInMemory, setUp);
}

Database::Database(const std::string& file, const SetUp& setUp)
    : connection(nullptr, sqlite3_close) {
    const bool isInMemory = file == kInMemory;
    if (!isInMemory) requireOnlyFiles(file);
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(isInMemory ? file.c_str() : withoutLinks(file).c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, kLockWait);

    // Closing folds the log into the file, which must not happen to a file that proves damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (cellAs<std::string>(run("PRAGMA quick_check(1)").at(0).at(0)) != "ok") {
        throw DatabaseError("its pages are damaged", /*blamesFile=*/true);
    }
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");  // a commit does not make the frame wait for the disk
    setUp(*this);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // A file that cannot be opened, as one without the right to read it, is not a damaged one.
    const bool blamesFile =
        status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
    const bool isLocked = status == SQLITE_BUSY || status == SQLITE_LOCKED;
    throw DatabaseError(sqlite3_errmsg(connection.get()), blamesFile, isLocked);
}

std::vector<Database::Row> Database::run(const char* statement,
                                         std::initializer_list<Cell> parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    for (const Cell& parameter : parameters) check(bindCell(prepared, ++index, parameter));

    std::vector<Row> rows;
    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(readCell(prepared, column));
        }
    }
    check(status);
    return rows;
}

void Database::transact(const std::function<void()>& work, int lockWait) {
    sqlite3_busy_timeout(connection.get(), lockWait);
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some errors have rolled back already, and then this fails harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::requireColumns(std::string_view table, const std::vector<std::string_view>& names) {
    const auto found = run(fmt::format("PRAGMA table_info({})", table).c_str());
    const auto isNamed = [](const Row& column, std::string_view name) {
        return cellAs<std::string>(column.at(1)) == name;
    };
    if (!std::ranges::equal(found, names, isNamed)) {
        throw DatabaseError(fmt::format("its table {} is not as kept here", table),
                            /*blamesFile=*/true);
    }
}
