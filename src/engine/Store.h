// The typed key-value store that keeps progress and settings between runs.
//
// Values live in memory, so reading is cheap and writing an unchanged value costs nothing.
// flush() puts all changes on the disk as one transaction. Until open() is called the store is
// in memory only. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace store {

using Value = std::variant<bool, int, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Loads the store from `file`, which is created when absent. A damaged file is set aside under
// another name, never overwritten, and the store starts empty. One that cannot be opened, such as
// a link or a folder, is left as it is, and the store keeps to memory for the run.
void open(const std::string& file);
// Starts an empty store that is never written anywhere.
void openInMemory();

// A key that is absent or holds another type gives `fallback`; an int also reads as a fraction.
bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
double getDouble(std::string_view key, double fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
bool contains(std::string_view key);

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setDouble(std::string_view key, double value);
void setString(std::string_view key, std::string_view value);

void remove(std::string_view key);
// Removes every key.
void clear();

// Saves what has changed. A failure, such as a full disk, is logged and answers false; the
// changes stay in memory and the next flush tries again. While another program holds the file,
// it waits for it up to `lockWait` milliseconds: by default not at all, so that no frame waits.
bool flush(int lockWait = 0);

// Every key with its value, in the order of the keys.
const Values& all();

}  // namespace store
