// An SQLite database with a write-ahead log: what was committed survives a killed process.
// Values reach a statement only as parameters, never as part of its text.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool blamesFile, bool isLocked = false)
        : std::runtime_error(message), blamesFile(blamesFile), isLocked(isLocked) {}

    // The file is no good, as opposed to a passing trouble such as a full disk or a lock.
    bool blamesFile;
    // Another program holds the file.
    bool isLocked;
};

class Database {
public:
    // In milliseconds: how long opening and transact() wait by default for a file that another
    // program holds.
    static constexpr int kLockWait = 500;

    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;
    // Creates the tables that are not there yet and reads what its owner keeps in memory.
    using SetUp = std::function<void(Database&)>;

    // Always gives a usable database, and logs what it took. A damaged file is set aside under
    // another name and made anew. When there can be no file, the database is in memory: so it is
    // when the file cannot be opened, or it or a file that SQLite keeps beside it is a link, a
    // folder or the like, and such a file is left as it is.
    static Database open(const std::string& file, const SetUp& setUp);

    // Runs one statement, with a parameter for each "?". Throws DatabaseError.
    std::vector<Row> run(const char* statement, std::initializer_list<Cell> parameters = {});
    // Commits all that `work` does, or throws and commits none of it. While another program
    // holds the file, it waits for it up to `lockWait` milliseconds.
    void transact(const std::function<void()>& work, int lockWait = kLockWait);
    // Throws a DatabaseError that blames the file when the table's columns are not these, by name
    // and in this order: the file is another's, and every save into it would fail.
    void requireColumns(std::string_view table, const std::vector<std::string_view>& names);

private:
    Database(const std::string& file, const SetUp& setUp);

    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

// A cell's value, or a zero or empty one when it holds another type.
template <class T>
T cellAs(const Database::Cell& cell) {
    const T* value = std::get_if<T>(&cell);
    return value ? *value : T{};
}
