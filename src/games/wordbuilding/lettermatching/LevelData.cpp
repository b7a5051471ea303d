/*
 * Loads the letter matching table and, in debug mode, gathers the sounds and pictures that its
 * pairs name but lack into one report. Each piece appends its own lines to a shared string, and an
 * alert appears only if that string is not empty. A finding does not stop the load: the data is
 * returned as read.
 */
#include "games/wordbuilding/lettermatching/LevelData.h"

#include <fmt/format.h>

#include "core/CCAppController.h"
#include "core/NativeAlert.h"
#include "engine/Files.h"
#include "locale/SoundEffect.h"

namespace zavedorovu::lettermatching {
namespace {

constexpr char kCheckTitle[] = "Error in LetterMatching_Levels.tsv";
constexpr char kSoundFolder[] = "NumberMatching/Sound/";
// The sound that every pair falls back on, which a pair should not need.
constexpr char kFallbackSoundName[] = "star.wav";

void checkPiece(const Piece& piece, std::string& report) {
    // A name counts as found if it yields a sound as written, in the sound folder or in the
    // picture folder, tried in that order until one does.
    const SoundEffect sound = SoundEffect(piece.soundName) ||
                              SoundEffect(kSoundFolder + piece.soundName) ||
                              SoundEffect(kPictureFolder + piece.soundName);
    if (!sound) report += fmt::format("missing sound : [{}] \n", piece.soundName);
    // The fallback is reported even when its file is found, and by the pair's first picture, since
    // the sound's name would not tell which pair it is.
    if (piece.soundName == kFallbackSoundName) {
        report += fmt::format("missing sound for : [{}] \n", piece.firstImageName);
    }
    for (const std::string& image : {piece.firstImageName, piece.secondImageName}) {
        if (!files::exists(kPictureFolder + image)) {
            report += fmt::format("missing image : [{}] \n", image);
        }
    }
}

}  // namespace

LevelData LevelData::defaultData() {
    LevelData data(PairTable::read(kTable));
    if (CCAppController::isDebug()) data.checkData();
    return data;
}

void LevelData::checkData() const {
    std::string report;
    for (const auto& [key, sheets] : *this) {
        for (const auto& [sheetID, sheet] : sheets) {
            for (const Problem& problem : sheet) {
                for (const Piece& piece : problem.pieces) checkPiece(piece, report);
            }
        }
    }
    if (!report.empty()) NativeAlert::show(kCheckTitle, report, "OK");
}

// Reads the pair table directly, so checkData does not run here.
std::vector<int> levelIDs() {
    return matching::PairTable::read(kTable).levelIDsFor(currentLanguageTag());
}

}  // namespace zavedorovu::lettermatching
