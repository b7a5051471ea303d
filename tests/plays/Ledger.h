// What the program tests of the screen let pass: exceptions, which say why a node lies as it does
// on purpose, and known failures, which wait for a game to be mended. Each matches one node
// exactly, by its class and name, and fails the test once it matches nothing.
#pragma once

#include <map>
#include <set>
#include <span>

#include "plays/OnScreen.h"

// Lying wholly or partly outside the window is one place, as under the back arrow, the dots or the
// coin tab is: an exception that names one of them spares that place.
inline constexpr Faults kOutside = kWhollyOutside | kCutByAnEdge;
inline constexpr Faults kUnderTheFrame = kUnderTheBackArrow | kUnderTheDots | kUnderTheCoinTab;
// Where a thing lies that passes by the window's edge.
inline constexpr Faults kPlaces = kOutside | kUnderTheFrame | kNearTheSide;

inline constexpr std::string_view kEveryLevel;
inline constexpr std::string_view kEveryShape;

struct Exception {
    std::string_view game;
    std::string_view node;  // its class, and its name after a blank if it has one
    Faults spares;
    std::string_view reason;
    std::string_view shape =
        kEveryShape;  // where it spares something; at the others it is not used
    // Of a piece over another, the class and name of the one that it may lie over. One that names
    // none would spare the piece over anything, and fails the test.
    std::string_view over = {};
    // Of a piece over another, whether it may lie over that one only where it hides all of it, as
    // an open panel hides the page: lying over a part of it, as the same panel slid aside over
    // the ends of the page's answers, is no longer spared.
    bool onlyHidingItWhole = false;
};

struct KnownFailure {
    std::string_view game;
    std::string_view level;  // with its parameter after a blank; `kEveryLevel` for any of them
    std::string_view shape;  // such as "1280x900"; `kEveryShape` for each of the three
    std::string_view node;   // its class, and its name after a blank if it has one
    Fault fault;
};

// Whether the game is played without a touch, so that a play of it that takes none is no fault.
bool isPlayedWithoutTouches(std::string_view game);

class Ledger {
public:
    // `looksFor` are the faults that the test looks for in this build; the lines for others are
    // neither used nor stale.
    Ledger(std::string game, const WindowShape& shape, std::span<const Exception> exceptions,
           std::span<const KnownFailure> knownFailures, Faults looksFor = ~Faults());

    // Fails the test for a finding that is neither spared nor known, once for each level, node
    // and fault; `moment` says when it was seen. Answers whether it failed.
    bool judge(const std::string& level, std::string_view moment, const Finding& finding);
    // Fails the test for each fault of an exception that it spared nowhere, and each known failure
    // that did not fail.
    void expectEachUsed() const;

    int findings() const { return findings_; }

private:
    bool isSpared(const Finding& finding);
    bool isKnown(const std::string& level, const Finding& finding);

    std::string game_;
    std::string shape_;
    std::vector<const Exception*> exceptions_;
    std::vector<const KnownFailure*> knownFailures_;
    Faults looksFor_;
    // Of an exception, the faults that it spared; a known failure is used once it failed.
    std::map<const void*, Faults> used_;
    std::set<std::string> reported_;
    int findings_ = 0;
};
