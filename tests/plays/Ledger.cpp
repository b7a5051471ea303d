#include "plays/Ledger.h"

#include <gtest/gtest.h>

namespace {

struct UntouchedGame {
    std::string_view game;
    std::string_view reason;
};

constexpr UntouchedGame kUntouchedGames[] = {
    {"ReadingBird", "the child reads each word aloud, and the bird listens"},
    {"Video", "a video lesson is watched to its end, and its back arrow is all that it offers"},
};

}  // namespace

bool isPlayedWithoutTouches(std::string_view game) {
    return std::ranges::find(kUntouchedGames, game, &UntouchedGame::game) !=
           std::end(kUntouchedGames);
}

Ledger::Ledger(std::string game, const WindowShape& shape, std::span<const Exception> exceptions,
               std::span<const KnownFailure> knownFailures, Faults looksFor)
    : game_(std::move(game)), shape_(shapeName(shape)), looksFor_(looksFor) {
    const auto applies = [&](std::string_view inGame, std::string_view atShape, Faults faults) {
        return inGame == game_ && (atShape == kEveryShape || atShape == shape_) &&
               (faults & looksFor) != 0;
    };
    for (const Exception& exception : exceptions) {
        if (applies(exception.game, exception.shape, exception.spares))
            exceptions_.push_back(&exception);
    }
    for (const KnownFailure& known : knownFailures) {
        if (applies(known.game, known.shape, known.fault)) knownFailures_.push_back(&known);
    }
}

bool Ledger::judge(const std::string& level, std::string_view moment, const Finding& finding) {
    ++findings_;
    if (isSpared(finding) || isKnown(level, finding)) return false;
    const std::string once =
        fmt::format("{}|{}|{}", level, finding.description, unsigned(finding.fault));
    if (!reported_.insert(once).second) return false;
    ADD_FAILURE() << fmt::format("{} level {} at {}, {}: {} is {}{}", game_, level, shape_, moment,
                                 finding.description, describe(finding.fault), finding.detail);
    return true;
}

bool Ledger::isSpared(const Finding& finding) {
    for (const Exception* exception : exceptions_) {
        // One that names no partner spares no piece over another.
        const bool isItsPartner = exception->over.empty()
                                      ? finding.fault != kOverAnotherPiece
                                      : exception->over == finding.over &&
                                            (!exception->onlyHidingItWhole || finding.hidesItWhole);
        if (exception->node == finding.node && (exception->spares & finding.fault) != 0 &&
            isItsPartner) {
            used_[exception] |= finding.fault;
            return true;
        }
    }
    return false;
}

bool Ledger::isKnown(const std::string& level, const Finding& finding) {
    for (const KnownFailure* known : knownFailures_) {
        if (known->node == finding.node && known->fault == finding.fault &&
            (known->level == kEveryLevel || known->level == level)) {
            used_[known] |= known->fault;
            return true;
        }
    }
    return false;
}

void Ledger::expectEachUsed() const {
    const auto usedOf = [&](const void* line) {
        const auto used = used_.find(line);
        return used == used_.end() ? Faults() : used->second;
    };
    // Each fault that an exception names must spare something: one that spares nothing where its
    // partners do would let that fault pass unseen. Each place counts once: a piece that slides
    // in is caught wholly outside or on its way as the looks fall. And the places that one
    // exception names count as one: what is spared outside the window and near its side, or
    // under the frame in its corners, passes by the edge, falling, flying or sliding, and is
    // caught at one place or another as the looks fall on its way.
    const auto kindsOf = [](Faults faults) {
        std::vector<Faults> kinds;
        std::vector<Faults> places;
        for (const Faults place : {kOutside, kUnderTheFrame, Faults(kNearTheSide)}) {
            if (faults & place) places.push_back(place);
        }
        if (places.size() > 1) {
            kinds.push_back(faults & kPlaces);
        } else if (!places.empty()) {
            kinds.push_back(places.front());
        }
        // So do lying over a piece and crowding it, for one exception: as its partner's size
        // changes, a piece that lies on its edge lies over more or less of it.
        Faults rest = faults & ~kPlaces;
        if ((rest & kOverAnotherPiece) && (rest & kCrowded)) {
            kinds.push_back(kOverAnotherPiece | kCrowded);
            rest &= ~(kOverAnotherPiece | kCrowded);
        }
        for (; rest != 0; rest &= rest - 1) kinds.push_back(rest & ~(rest - 1));
        return kinds;
    };
    const auto describeKind = [](Faults kind) -> std::string {
        if (kind == kOutside) return "outside the window";
        if (kind == kUnderTheFrame) return "under the back arrow, the dots or the coin tab";
        if (kind != kNearTheSide && (kind & ~kPlaces) == 0)
            return "outside the window, under the frame or near its side";
        if (kind == (kOverAnotherPiece | kCrowded)) return "over another piece or crowding it";
        return std::string(describe(Fault(kind)));
    };
    for (const Exception* exception : exceptions_) {
        // Of one of several lines for a piece, which: the piece that it may lie over.
        const std::string over =
            exception->over.empty() ? "" : fmt::format(" by {}", exception->over);
        if ((exception->spares & kOverAnotherPiece) && exception->over.empty()) {
            ADD_FAILURE() << game_ << " at " << shape_ << ": the exception for " << exception->node
                          << " names no piece that it may lie over, and would spare it over "
                             "anything ("
                          << exception->reason << ")";
        }
        const Faults spared = usedOf(exception);
        if (spared == 0) {
            ADD_FAILURE() << game_ << " at " << shape_ << ": the exception for " << exception->node
                          << over << " spares nothing now; take it off (" << exception->reason
                          << ")";
            continue;
        }
        for (const Faults kind : kindsOf(exception->spares & looksFor_)) {
            if ((spared & kind) != 0) continue;
            ADD_FAILURE() << game_ << " at " << shape_ << ": the exception for " << exception->node
                          << over << " spares nothing " << describeKind(kind)
                          << " now; take that off (" << exception->reason << ")";
        }
    }
    for (const KnownFailure* known : knownFailures_) {
        if (usedOf(known) != 0) continue;
        ADD_FAILURE() << game_ << " level "
                      << (known->level == kEveryLevel ? "(any)" : known->level) << " at " << shape_
                      << ": " << known->node << " is no longer " << describe(known->fault)
                      << "; take it off the known failures";
    }
}
