"""All that find the match needs in the pack: its cards, board, corners of flowers, the pictures
of its choices, its sounds and its levels."""

from content.common.sounds import HITS_IN_A_GAME, card_hit
from content.games.matching.findthematch import levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

CARD = (504, 672)
BOARD = (1315, 904)
SLOTS = ((355, 470), (948, 470))  # their middles, from the board's lower-left corner
PICTURE = 400
HEADER = ("#level", "worksheet", "problem", "choices", "answer", "1", "2", "3", "4")
INSECTS = ("Ant", "Bee", "Beetle", "BlueButterfly", "Ladybug", "Moth", "Spider", "StagBeetle",
           "YellowButterfly")  # fmt: skip


def front() -> Art:
    return card(*CARD, SUN, paper=CREAM)


def back() -> Art:
    width, height = CARD
    pattern = [
        star(70, lighter(INDIGO, 0.25)).at(90 + 160 * (i % 3), 110 + 150 * (i // 3))
        for i in range(12)
    ]
    return card(
        width, height, INDIGO, canvas(width - 70, height - 90, pattern), paper=lighter(INDIGO, 0.1)
    )


def board() -> Art:
    width, height = BOARD
    wood = slab(width, height, WOOD, grain(width, height), radius=50, depth=18)
    slots = [slot(CARD[0] + 24, CARD[1] + 24, WOOD).at(x, height - y) for x, y in SLOTS]
    arrow = symbol("right", 120).at((SLOTS[0][0] + SLOTS[1][0]) / 2, height - SLOTS[0][1])
    return canvas(width, height, wood.at(0, 0, TOP_LEFT), slots, arrow)


def flowers(flip: bool) -> Art:
    bunch = canvas(
        620, 420,
        scenery.bush(360).at(170, 300),
        emoji("sunflower", 220).at(120, 150), emoji("tulip", 170).at(300, 120),
        emoji("blossom", 150).at(470, 100), emoji("hibiscus", 140).at(380, 250),
    )  # fmt: skip
    return bunch.flipped() if flip else bunch


def _still() -> Art:
    scene = scenery.meadow().cropped(0, 0, WIDTH, HEIGHT)
    cat = levels.used_words()[0]
    board_art = board().holding(
        front().holding(cat.picture(PICTURE)).at(SLOTS[0][0], BOARD[1] - SLOTS[0][1])
    )
    row_cards = [front().holding(word.picture(PICTURE)).scaled(0.6).at(900 + 380 * i, 1450)
                 for i, word in enumerate(levels.used_words()[:3])]  # fmt: skip
    return scene.holding(board_art.scaled(0.75).at(WIDTH / 2, 520), row_cards)


def _icon() -> Art:
    pair = [front().holding(levels.used_words()[0].picture(PICTURE)).scaled(0.24) for _ in range(2)]
    return icon(SKY, pair[0].rotated(-8).at(95, 125), pair[1].rotated(8).at(158, 125))


def recipe(pack: Pack) -> None:
    game = pack.folder("VaduVazEzado")
    game["VaduVazEzado_Levels.tsv"] = tsv(levels.rows(), HEADER)
    game["Card/card_front.png"] = front()
    game["Card/card_back.png"] = back()
    game["GameBoard/game_board.png"] = board()
    game["Background/flowers_left.png"] = flowers(False)
    game["Background/flowers_right.png"] = flowers(True)
    for word in levels.used_words():
        game[f"Choices/{levels.picture_file(word)}"] = word.picture(PICTURE)
    # A row that cannot be read is played as a work of these, by their bare names.
    pack.optional(*(f"VaduVazEzado/Choices/{insect}" for insect in INSECTS))
    game["Sounds/card_birth.m4a"] = effect("flip")
    game["Sounds/card_death.m4a"] = effect("page").softer(0.7)
    # The equation maker plays some of these too.
    pack.share("VaduVazEzado/Sounds/card_miss.m4a", effect("wrong").softer(0.7))
    for number in range(HITS_IN_A_GAME):
        pack.share(f"VaduVazEzado/Sounds/card_hit.{number}.m4a", card_hit(number))
    add_menu_pictures(pack, "VaduVazEzado", _icon(), _still())
