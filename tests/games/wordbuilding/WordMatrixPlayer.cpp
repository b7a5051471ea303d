/*
 * Plays the word matrix by dragging the first block of the shown line to the open cell with the
 * same word, until the stage has no open cell or has changed. Each drag comes after waitForLine,
 * because a line slides in and its blocks have to be unlocked and at home before they are picked
 * up. The lookups by word throw Stuck when nothing matches, so a test stops with the missing word
 * instead of waiting.
 */
#include "games/wordbuilding/WordMatrixPlayer.h"

namespace wordmatrix_player {
namespace {

constexpr Seconds kHomeTime = 0.3f;

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        WordMatrixScene& game = waitForLine(rig);
        const int stage = game.stageIndex();
        wasLast = game.isLastStage();
        // With a single open cell there is no wrong one to drop on, so such a stage is played
        // without the mistake.
        if (manner == Manner::ErrFirst && game.board()->cells().size() > 1) {
            const WordMatrixAnswerBlock& block = *game.activeLine()->blocks().front();
            const auto& cells = game.board()->cells();
            const auto other = std::ranges::find_if(cells, [&](const WordMatrixSlotBlock* cell) {
                return cell->word() != block.word();
            });
            carry(rig, block, **other);
            rig.wait(kHomeTime);
        }
        while (!game.board()->cells().empty() && game.stageIndex() == stage) {
            // The line and its first block are fetched anew for each cell, since a placed block is
            // no longer there to be carried.
            waitForLine(rig);
            const WordMatrixAnswerBlock& block = *game.activeLine()->blocks().front();
            carry(rig, block, cellOf(game, block.word()));
        }
        if (!wasLast) {
            // The index alone is not enough: the new stage must also have its board before the
            // next round reads the cells.
            rig.waitUntil([&] { return game.stageIndex() != stage && game.board(); },
                          "the next stage");
        }
    }
}

// The heads of the rows and columns, which the blocks are matched to.
const Player player({.name = "WordMatrix",
                     .play = play,
                     .levels = numberedLevels("WordMatrix"),
                     .piecesToSee = {"WordMatrixBlock"}});

}  // namespace

WordMatrixScene& waitForLine(Rig& rig) {
    auto& game = rig.waitFor<WordMatrixScene>();
    const auto isReady = [&] {
        const WordMatrixMoveBlockLine* line = game.activeLine();
        // A line has slid in when its middle is half its height above the bottom: one 200 high
        // rests at y 100. The comparison is exact, so the slide has to end on that very value.
        if (!line || !line->isVisible() || line->position().y != line->height() / 2) return false;
        return std::ranges::all_of(line->blocks(), [](const WordMatrixAnswerBlock* block) {
            return !block->isLocked() && block->position() == block->homePosition();
        });
    };
    rig.waitUntil(isReady, "a line of blocks");
    return game;
}

WordMatrixSlotBlock& cellOf(const WordMatrixScene& game, const std::string& word) {
    // The board lists open cells only, so asking for a word whose cell is filled ends in Stuck.
    for (WordMatrixSlotBlock* cell : game.board()->cells()) {
        if (cell->word() == word) return *cell;
    }
    throw Stuck("no open cell for " + word);
}

WordMatrixAnswerBlock& blockOf(const WordMatrixScene& game, const std::string& word) {
    for (WordMatrixAnswerBlock* block : game.activeLine()->blocks()) {
        if (block->word() == word) return *block;
    }
    throw Stuck("the shown line has no block " + word);
}

void carry(Rig& rig, const WordMatrixAnswerBlock& block, const Node& cell) {
    rig.drag(block.worldBox().middle(), cell.worldBox().middle());
}

}  // namespace wordmatrix_player
