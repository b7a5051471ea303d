// A game's player finishes the running play through real touches. It may read the scene and the
// current problem, and never calls the game's handlers. Every file under tests/ whose name ends in
// "Player.cpp" is built into the rig, and registers its players:
//
//     const Player counting({.name = "Counting", .play = playCounting});
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameCatalog.h"

class Rig;

// With `ErrFirst` the player gives a wrong answer first wherever a retry is allowed.
enum class Manner { Right, ErrFirst };

// Pictures that show a number or a word, drawn in the pack rather than set as a text, as a
// tile's number: the start of their names, and the share of a picture's height that the em of
// its letters takes. What follows the start, up to the extension, is what the picture reads.
struct PictureText {
    std::string prefix;
    float emShare;
};

using PlayableLevel = GameLevel;

class Player {
public:
    struct Description {
        std::string name;  // as the curriculum writes it
        // Called once the game is on screen. It may return as soon as it has given the last answer:
        // the rig waits for the closing popup and dismisses it.
        std::function<void(Rig&, Manner)> play;
        // What the pack holds, where the table of games does not say: books, quizzes, videos.
        std::function<std::vector<PlayableLevel>()> levels;
        // For the levels that end as quit although they were won.
        std::function<bool(const PlayableLevel&)> endsAsQuit;
        // One step out of a play in which the back key does nothing.
        std::function<void(Rig&)> leave;
        // The beginning of the store keys under which a play saves each answer as it goes.
        std::string savesAnswersUnder;
        // Whether a finished play ends the app, which the rig then starts again.
        bool endsTheApp = false;
        // The pictures that a child must see or count and that take no touch, as the fish shown
        // in a tank, by class and name: the tests of the screen keep them in the window and clear
        // of the frame, and keep them from lying over one another, as what takes touches.
        std::vector<std::string> piecesToSee;
        // The pictures that read as texts, held to every rule of a text.
        std::vector<PictureText> picturesThatRead;
        // The layers with which the game darkens itself behind what it shows for a while, as the
        // closing popup darkens the game, by class and name: while one shows, what is painted
        // below it is held as what lies under the popup's dimming.
        std::vector<std::string> dimmings;
    };

    explicit Player(Description description);

    static const std::map<std::string, Description>& all();
};

std::vector<std::string> playerNames();
// The games of the table of games that have a player, in order of name. Needs no running app.
std::vector<std::string> gamesWithPlayers();

// Each name that a curriculum can start, with its levels in the pack. Needs a running app.
std::map<std::string, std::vector<PlayableLevel>> playableLevels();

// For a game of the registry, which lists its levels as texts where the curriculum names them by
// their numbers, as a player is to start them: each number once.
std::function<std::vector<PlayableLevel>()> numberedLevels(const std::string& name);
