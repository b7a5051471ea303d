"""All that the letter tracing cards need in the pack."""

from content.games.tracing.lettertracingcard import drawings, levels
from content.games.tracing.lettertracingcard.drawings import LARGE, SMALL
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon
from content.tracing.field import paper_cursor
from content.tracing.lettering import half_traced, strokes_of, written

TRACED = rgb(81, 53, 24)
UNTRACED = blend(CREAM, TRACED, 0.2)


def _front_under_way(letter: str) -> Art:
    strokes = strokes_of(letter, 928, (SMALL.size[0] / 2, 645))
    return SMALL.front().holding(half_traced(strokes, (UNTRACED, TRACED), 100, paper_cursor()))


def _turned(word: str) -> Art:
    picture = SMALL.word_picture(word).inside(SMALL.mask())
    return SMALL.back().holding(
        picture.at(SMALL.size[0] / 2, SMALL.window_drop),
        text(word, 160, TRACED, bold=False).at(SMALL.size[0] / 2, 975),
    )


def _icon() -> Art:
    letter = card(112, 150, CORAL, written("a", 115, TRACED, 13).nudged(-8, 0))
    picture = card(112, 150, CORAL, emoji("red-apple", 80))
    return icon(drawings.BLANKET, letter.rotated(-9).at(76, 124), picture.rotated(9).at(175, 130))


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/LetterTracingCard")
    game["LetterTracingCard_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)

    game["tracing-3_image_background.png"] = drawings.picnic()
    for size in (SMALL, LARGE):
        game[f"tracing-3_image_card-{size.name}_front.png"] = size.front()
        game[f"tracing-3_image_card-{size.name}_back.png"] = size.back()
        game[f"tracing-3_image_card-{size.name}_shadow.png"] = size.shadow()
        game[f"tracing-3_image_mask_{size.name}.png"] = size.mask()
    game["emptyImage.png"] = LARGE.picture(star(500), SKY)
    for cards in levels.LEVELS:
        for one in cards:
            size = LARGE if one.is_large else SMALL
            game.share(f"Images/{one.picture_name}", size.word_picture(one.word))

    in_play = row([_turned("ant"), _front_under_way("b"), _turned("cup")])
    add_menu_pictures(pack, "LetterTracingCard", _icon(), drawings.picnic().holding(in_play))
