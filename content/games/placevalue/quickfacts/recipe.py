"""All that quick facts needs in the pack."""

from content.games.placevalue.quickfacts import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

HEADER = (
    "#language",
    "level",
    "worksheet",
    "problem",
    "seconds",
    "first",
    "second",
    "sign",
    "answer",
    *(f"choice{n}" for n in range(1, 16)),
)


def _still() -> Art:
    board = drawings.cave().holding(drawings.panel().at(709, 1100))
    board = board.holding(drawings.gauge(2).at(709, 412))
    for k in range(6):
        board = board.holding(drawings.gem(2).at(1559 + 301 * (k % 3), 800 + 321 * (k // 3)))
    return board


def recipe(pack: Pack) -> None:
    game = pack.folder("quickfacts")
    pack["Games/quickfacts/quickfacts_level.tsv"] = tsv(levels.rows(), HEADER)
    game["bg.png"] = drawings.cave()
    game["bg-frame.png"] = drawings.panel()
    game["gauge_track.png"] = drawings.gauge_track()
    for level in range(6):
        game[f"gauge_{level}.png"] = drawings.gauge(level)
        game[f"gem_{level}.png"] = drawings.gem(level)
    game["gem_shadow.png"] = drawings.gem_shadow()
    game["gem_off.png"] = drawings.crack()
    for k in range(1, 7):
        game[f"effects/gem_off/gem_off_{k}.png"] = drawings.fragment(k)
    sounds = pack.folder("games/quickfacts/sounds")
    sounds["vorvin_bgm_quickfacts.m4a"] = tune("playtime")
    for n in range(5):
        sounds[f"correct_{n}.m4a"] = effect("right", 2 * n)
    sounds["wrong.m4a"] = effect("wrong")
    sounds["create_gem.m4a"] = effect("pop").softer(0.6)
    add_menu_pictures(pack, "QuickFacts", icon(INDIGO, drawings.icon_motif()), _still())
