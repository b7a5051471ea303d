// The app as its entry points see it. They set the host, open the store, the sound and the window,
// make one of these and tell it of the three moments below.
#pragma once

class Node;

class AppDelegate {
public:
    static constexpr auto kWindowTitle = "TarsaSchool";

    // Fills the game catalogue and the launcher's screens. Nothing is read or shown yet.
    AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    // Shuts the sound down.
    ~AppDelegate();

    // Makes the host's data folder the pack; without a curriculum there, the process ends.
    // Launching does this, unless it was done earlier so as to fail before a window opens.
    void openDataFolder();

    // Opens the host's data folder, loads the curriculum and runs the splash.
    void applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    bool isDataFolderOpen = false;
};

// The title's layer when the title is the running scene, wrapped or not; else null.
Node* findMainScene();
