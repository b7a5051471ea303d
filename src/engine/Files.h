// The content pack as the app sees it: an index of the files under one root folder.
//
// A path is looked up without regard to letter case, in each search path and then in the root.
// "//", a leading "/" and ".." are tolerated as long as the path stays inside the pack, and so is
// a full path that came from here. Nothing else is reachable, except in folders opened with
// allowFolder(). Every function may be called from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Makes `folder` the pack and indexes it. With an empty text there is no pack.
void setRoot(std::string_view folder);
// The pack's full path, ending in "/"; empty when there is no pack.
std::string root();

// Folders of the pack that are tried, in this order, before the root.
void setSearchPaths(std::vector<std::string> folders);
std::vector<std::string> searchPaths();

// Lets full paths into `folder` be used although it lies outside the pack (the video folder).
void allowFolder(std::string_view folder);

// Whether `path` names a file. A folder is not a file.
bool exists(std::string_view path);
bool folderExists(std::string_view path);

// The full path of a file as it is spelled on the disk, or an empty text. Reports nothing.
std::string find(std::string_view path);

// The bytes of a text file. A missing or unreadable file reads as empty and is reported; one that
// is not UTF-8 reads as it is, with a line in the log.
std::string read(std::string_view path);

// Writes a file into an existing folder of the pack, for authors' tools. False when that fails.
bool write(std::string_view path, std::string_view bytes);

// The full paths of what lies directly in a folder, sorted; folders end in "/".
std::vector<std::string> list(std::string_view folder);

// Tells the log (once for each path) and the observer that a file was needed and did not load.
// `cause` is for a file that is there but damaged.
void reportMissing(std::string_view path, std::string_view cause = {});

// Told of every report, with the path as it was asked for, on the thread that made the report.
using MissingObserver = std::function<void(const std::string& path)>;
void setMissingObserver(MissingObserver observer);

// Told the full path of each file that is found or read, on the thread that asked for it.
using UseObserver = std::function<void(const std::string& fullPath)>;
void setUseObserver(UseObserver observer);

// Lays a folder over the pack: its files are added, and win over those with the same path.
void overlay(std::string_view folder);
// Takes whatever `path` could find out of the index; the disk is left alone.
// Like an overlay, this lasts until the next setRoot().
void hide(std::string_view path);

}  // namespace files
