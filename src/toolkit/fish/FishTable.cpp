/*
 * Finds a quiz's reward in two steps: the course and rarity choose a row, the quiz number picks an
 * id from it, and the id is then looked up in the table of pictures and bowl slots. Callers that
 * already hold an id enter at the second step. Both lookups answer with null when nothing fits.
 */
#include "toolkit/fish/FishTable.h"

#include <algorithm>
#include <array>

#include "core/Curriculum.h"

namespace {

// Also the upper limit of the quiz number. A row with fewer ids would still compile, and its empty
// places would match no reward.
constexpr int kRewardsInARow = 10;
using RewardRow = std::array<std::string_view, kRewardsInARow>;

// The order is the order of the quizzes, not of the ids: quiz 3 takes the entry at index 2, "f07",
// the jellyfish. Reordering a row changes which quiz gives which reward.
constexpr RewardRow kFish{"f01", "f04", "f07", "f02", "f05", "f10", "f06", "f03", "f09", "f08"};
constexpr RewardRow kRareFish{"f16", "f12", "f17", "f14", "f13", "f20", "f18", "f15", "f19", "f11"};
constexpr RewardRow kDecor{"d04", "d02", "d01", "d07", "d10", "d03", "d05", "d08", "d06", "d09"};
constexpr RewardRow kRareDecor{"d14", "d12", "d11", "d17", "d20",
                               "d13", "d15", "d18", "d16", "d19"};

// Every id in the four rows above needs an entry here, or its quiz yields null although its number
// is valid. Ids must stay unique, since the search stops at the first match.
constexpr FishReward kRewards[] = {
    {"f01", "fish_n_angelfish", ""},
    {"f02", "fish_n_clownfish", ""},
    {"f03", "fish_n_mbunacichlid", ""},
    {"f04", "fish_n_neontetra", ""},
    {"f05", "fish_n_guppy", ""},
    {"f06", "fish_n_rainbowshark", ""},
    {"f07", "fish_n_jellyfish", ""},
    {"f08", "fish_n_seaslug", ""},
    {"f09", "fish_n_sesahorse", ""},
    {"f10", "fish_n_beeshrimp", ""},
    {"f11", "fish_r_dumbooctopus", ""},
    {"f12", "fish_r_firegoby", ""},
    {"f13", "fish_r_panthergroupter", ""},
    {"f14", "fish_r_clowntriggerfish", ""},
    {"f15", "fish_r_powderbluetang", ""},
    {"f16", "fish_r_regalangelfish", ""},
    {"f17", "fish_r_juvenile-emperor-angelfish", ""},
    {"f18", "fish_r_betta_blackmustradveiltails", ""},
    {"f19", "fish_r_seadragon", ""},
    {"f20", "fish_r_axolotl", ""},
    {"d01", "env_n_marimo", "B2,b2,D1,D5,D8,D11"},
    {"d02", "env_n_starfish", "C1,C2,C3,C4"},
    {"d03", "env_n_seashell", "C1,C2,C4,D3,D6"},
    {"d04", "env_n_plant", "B1,b1,B3,b3"},
    {"d05", "env_n_cabbagecoral", "D2,D3,D6,D7,D9,D10"},
    {"d06", "env_n_mushroomcoral", "D3,D6,D8,D11"},
    {"d07", "env_n_coral", "A1,A2,A3,D3,D6,D8,D10"},
    {"d08", "env_n_tubecoral", "D2,D3,D6,D7,D9,D10"},
    {"d09", "env_n_seaanemone", "D2,D5,D6,D7,D8,D9,D11"},
    {"d10", "env_n_lotus", "A2,A3,D1,D2,D5,D6,D7,D8"},
    {"d11", "env_r_murex", "C1,C2,C3,C4"},
    {"d12", "env_r_branchcoral", "D2,D3,D6,D7,D8,D10,D11"},
    {"d13", "env_r_barnacle", "C1,D2,D8,D11"},
    {"d14", "env_r_seeweed", "B1,b1,B3,b3"},
    {"d15", "env_r_pearlshell", "C1,C2,C3,C4,D3,D6"},
    {"d16", "env_r_pot", "C1,D6,D11"},
    {"d17", "env_r_pancoral", "D2,D3,D6,D7,D10,D11"},
    {"d18", "env_r_hermitcrab", "C1,C2,C3,C4"},
    {"d19", "env_r_giantclam", "C1,C2,C3,C4,D3,D6"},
    {"d20", "env_r_submarine", "C1,C2,C3,C4"},
};

}  // namespace

const FishReward* findFishReward(char course, int number, bool rare) {
    // Checked before the rows are indexed with `number - 1`, which would otherwise run outside
    // them for 0 or 11.
    if (number < 1 || number > kRewardsInARow) return nullptr;
    if (course == kLiteracyCourse) return findFishReward((rare ? kRareFish : kFish)[number - 1]);
    if (course == kMathCourse) return findFishReward((rare ? kRareDecor : kDecor)[number - 1]);
    return nullptr;
}

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it.
const FishReward* findFishReward(std::string_view id) {
    const auto found = std::ranges::find(kRewards, id, &FishReward::id);
    return found == std::end(kRewards) ? nullptr : found;
}
