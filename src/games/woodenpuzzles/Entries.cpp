/*
 * Turns a chosen level into a ready puzzle scene: a worksheet is drawn from the game's freshly
 * read table, moved into a store and handed to the scene that plays it.
 */
#include "games/woodenpuzzles/Entries.h"

#include "games/woodenpuzzles/PuzzleScene.h"
#include "locale/LanguageManager.h"

namespace zavedorovu::woodenpuzzles {
namespace {

template <class PlayScene>
Ref<PuzzleScene> createPlay(const std::string& gameName) {
    return create<PlayScene>(gameName);
}

}  // namespace

Ref<Scene> PuzzleEntry::createScene() const {
    int sheetID = 0;
    // The table is a temporary that dies with this statement, so the worksheet is copied out of it
    // rather than kept by reference.
    Worksheet worksheet = LevelData::forGame(gameName_).randomSheetFor(
        currentLanguageTag(), std::uint64_t(std::int64_t(LevelID)), &sheetID);
    if (worksheet.puzzleType == RandomOrderedPuzzle) worksheet.shuffleProblems();

    const bool isOrdered = worksheet.puzzleType != FreePuzzle;
    const Ref<PuzzleScene> play = isOrdered ? createPlay<OrderedPuzzleScene>(gameName_)
                                            : createPlay<FreePuzzleScene>(gameName_);
    play->grabPuzzleStore(new StoreForWorksheet(gameName_, std::move(worksheet)));
    play->LevelID = LevelID;
    play->SheetID = sheetID;
    play->OnSuccess = OnSuccess;
    play->OnFail = OnFail;
    return sceneWith(play);
}

std::vector<int> PuzzleEntry::getCandidateLevelIDs() const {
    std::vector<int> ids;
    // For another language, levels that exist only in English are left out here, though
    // createScene would fall back to them.
    for (const std::uint64_t id : LevelData::forGame(gameName_).levelIDsFor(currentLanguageTag())) {
        ids.push_back(int(id));
    }
    return ids;
}

}  // namespace zavedorovu::woodenpuzzles
