/*
 * Pins down how paths are looked up: spelling is forgiven, search paths come before the root, and
 * nothing outside the pack or an allowed folder is reachable. A fresh folder on disk is built for
 * each test with files of like names, so the content read tells which file was found. Singletons
 * are reset before and after, since root, search paths and overlays are shared state.
 */
#include "engine/Files.h"

#include <gmock/gmock.h>

#include "base/Singleton.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        resetSingletons();
        disk.write("Pack/Localized/Hello.txt", "localized");
        disk.write("Pack/games/Hello.txt", "games");
        disk.write("Pack/games/Pond/Fish.png", "fish");
        disk.write("Pack/games/Pond-2.txt");
        disk.write("Pack/hello.txt", "root");
        disk.write("Pack/top.txt", "top");
        // Pack2 begins with the same letters as Pack, so comparing path beginnings alone would not
        // keep them apart; the link below leads there from inside the pack.
        disk.write("Pack2/secret.txt", "secret");
        std::filesystem::create_symlink(disk / "Pack2/secret.txt", disk / "Pack/link.txt");
        files::setRoot(disk / "Pack");
        files::setSearchPaths({"localized", "games"});
        files::setMissingObserver([this](const std::string& path) { missing.push_back(path); });
    }
    ~FilesTest() override { resetSingletons(); }

    TempFolder disk;
    std::vector<std::string> missing;
};

TEST_F(FilesTest, FindsAFileHoweverItsPathIsSpelled) {
    const std::string fish = disk / "Pack/games/Pond/Fish.png";
    // Case, doubled slashes, a leading slash, dots and climbing above the root all lead to the
    // same file, spelled as on disk.
    for (const std::string& path : std::vector<std::string>{
             "pond/fish.PNG", "/Pond//Fish.png", "games/pond/./fish.png", "x/../pond/fish.png",
             "../games/pond/fish.png", fish, disk / "Pack//GAMES/pond/fish.png"}) {
        EXPECT_EQ(files::find(path), fish) << path;
    }
}

TEST_F(FilesTest, TriesTheSearchPathsInOrderAndThenTheRoot) {
    EXPECT_EQ(files::read("hello.txt"), "localized");
    // A full path skips the search paths, so the root's own file is read.
    EXPECT_EQ(files::read(files::root() + "hello.txt"), "root");
    EXPECT_EQ(files::read("top.txt"), "top");
    files::setSearchPaths({"games"});
    EXPECT_EQ(files::read("hello.txt"), "games");
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(FilesTest, NeverLeavesThePack) {
    for (const std::string& path : std::vector<std::string>{
             "../Pack2/secret.txt", "../../Pack2/secret.txt", disk / "Pack2/secret.txt",
             disk / "Pack/../Pack2/secret.txt", "link.txt", "/etc/passwd"}) {
        EXPECT_FALSE(files::exists(path)) << path;
    }
    EXPECT_THAT(files::list(disk.path), IsEmpty());
}

TEST_F(FilesTest, ALinkThatStaysInThePackIsFollowed) {
    std::filesystem::create_symlink(disk / "Pack/top.txt", disk / "Pack/games/Alias.txt");
    files::setRoot(disk / "Pack");
    EXPECT_EQ(files::read("games/alias.txt"), "top");
}

TEST_F(FilesTest, AnAllowedFolderOpensNothingBesideIt) {
    files::allowFolder(disk / "videos");
    const std::string video = disk.write("videos/en/a.mp4");
    const std::string neighbour = disk.write("videos2/b.mp4");
    EXPECT_EQ(files::find(video), video);
    EXPECT_THAT(files::list(disk / "videos"), ElementsAre(disk / "videos/en/"));
    EXPECT_FALSE(files::exists(neighbour));
    EXPECT_FALSE(files::exists(disk / "videos/en/../../Pack2/secret.txt"));
}

TEST_F(FilesTest, WhatIsNoFileReadsAsEmptyAndOnlyReadingReportsIt) {
    EXPECT_FALSE(files::exists("nothing.txt"));
    EXPECT_TRUE(files::folderExists("pond"));
    for (const char* path : {"nothing.txt", "pond", ""}) EXPECT_EQ(files::read(path), "");
    // exists() left no report above; a folder and an empty path count as missing when read.
    EXPECT_THAT(missing, ElementsAre("nothing.txt", "pond", ""));
}

TEST_F(FilesTest, ListsAFoldersOwnEntriesAsFullPaths) {
    // Pond comes before Pond-2.txt because names are ordered without the folder's slash; as plain
    // text '-' sorts before '/'.
    EXPECT_THAT(files::list("GAMES/"),
                ElementsAre(disk / "Pack/games/Hello.txt", disk / "Pack/games/Pond/",
                            disk / "Pack/games/Pond-2.txt"));
    // The pack holds five entries, but link.txt leads outside and is not listed.
    EXPECT_EQ(files::list("").size(), 4u);
    EXPECT_THAT(files::list("top.txt"), IsEmpty());
}

TEST_F(FilesTest, OverlaysAndHidingLastUntilTheRootIsSetAgain) {
    disk.write("fixture/GAMES/pond/fish.png", "other fish");
    files::overlay(disk / "fixture");
    EXPECT_EQ(files::read("pond/fish.png"), "other fish");
    EXPECT_EQ(files::read(files::list("pond").at(0)), "other fish");

    // Hiding covers a folder's contents, and a file in each place a search would find it, yet
    // Pond-2.txt, which only shares the start of the name, stays.
    files::hide("pond");
    files::hide("hello.txt");
    EXPECT_FALSE(files::exists("pond/fish.png"));
    EXPECT_FALSE(files::exists("hello.txt"));
    EXPECT_TRUE(files::exists("pond-2.txt"));

    files::setRoot(disk / "Pack/");
    // Pond lies under games, so finding it here shows that the search paths outlast setRoot().
    EXPECT_EQ(files::read("pond/fish.png"), "fish");
}

}  // namespace
