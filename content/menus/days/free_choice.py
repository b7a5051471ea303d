"""Free choice: the tab of games, the popup of a game's levels, and the games' spoken names."""

import random
import re
from itertools import cycle

from content.kit import *
from content.menus.days.orchard import sign_board
from content.menus.title.outdoors import flower
from content.toolkit.menu_pictures import THUMBNAIL_SIZE
from content.toolkit.rewards import coin

#: Wider than the window, so that it also fills the widest ones.
TAB_SIZE = (3840, 1789)
RAIL_TOP, RAIL_HEIGHT = 48, 74
#: Both are dark enough for the yellow names that stand on them.
CUPBOARD = "#4d3320"
CHALKBOARD = "#22564c"
DOODLE_STEP = 240
#: A thumbnail as the tab shows it.
SCREEN = tuple(side * 0.6 for side in THUMBNAIL_SIZE)
FRAME = (SCREEN[0] + 30, SCREEN[1] + 30)

WINDOW_SIZE = (1560, 1500)
WINDOW_TOP = 170
#: Where the app puts the middles of the thumbnail and of the levels, from the window's top.
THUMBNAIL_Y, LEVELS_Y = 600, 1170
#: Dark enough for white numbers.
LEVEL_COLOUR = "#1c8177"

#: The games whose names say what they are called.
PLAINLY_NAMED = """
    AlphabetPuzzle AnimalPuzzle BirdPhonics BookWithQuiz Counting DoubleDigit EquationMaker
    FeedingTime FishTank HundredPuzzle Labeling LetterMatching LetterTrace LetterTracingCard
    LineMatching MissingNumber MovingInsects MultiplicationBoard NumberMatching NumberPuzzle
    NumberTracing NumberTrain PatternTrain PlaceValue QuickFacts ReadingBird SentenceBridge
    SentenceMaker ShapeMatching SoundTrain Spelling ThirtyPuzzle WhatIsThis WordKicker WordMachine
    WordMatrix WordNote WordTracing WordWindow
""".split()
SPOKEN_NAMES = {game: re.sub(r"\B(?=[A-Z])", " ", game) for game in PLAINLY_NAMED} | {
    "DoraVira": "Typing",
    "LRComprehension": "Comprehension",
    "NumberTracingExt": "Number Tracing",
    "RovurAver": "Mango Shop",
    "Tapping": "Bubble Pop",
    "TutorialTrace": "Line Tracing",
    "VaduVazEzado": "Find The Match",
    "VuzuZarira": "Math Kicker",
}


def rail(width: float) -> Art:
    """The wooden upper edge of a drawer."""
    shine = rect(width, 8, lighter(WOOD, 0.3)).at(0, 0, TOP_LEFT)
    return slab(width, RAIL_HEIGHT, WOOD, grain(width, 50), shine, radius=0, depth=12)


def _doodles(width: float, height: float) -> Layers:
    """Chalk marks that fill the places without a game, faint enough to lie behind a name."""
    dice = random.Random(2)
    marks = [text(sign, 130, WHITE) for sign in "Ab3+e7k=S2m?"]
    marks += [star(110, WHITE), flower(100, WHITE).tinted(WHITE), sparkle(110), scenery.cloud(150)]
    order = cycle(dice.sample(marks, len(marks)))
    for tier, y in enumerate(range(230, int(height), DOODLE_STEP)):
        for x in range(tier % 2 * DOODLE_STEP * 2 // 3, int(width), DOODLE_STEP * 4 // 3):
            mark = next(order).rotated(dice.uniform(-22, 22)).faded(0.07)
            yield mark.at(x + dice.uniform(-40, 40), y + dice.uniform(-30, 30))


def _tab() -> Art:
    width, height = TAB_SIZE
    slate = rect(width, height - RAIL_TOP, vertical(CHALKBOARD, darker(CHALKBOARD, 0.15)))
    back = slate.holding(_doodles(slate.width, slate.height))
    shade = rect(width, 60, vertical(clear(NIGHT, 0.6), clear(NIGHT)))
    return canvas(
        width,
        height,
        back.at(0, RAIL_TOP, TOP_LEFT),
        shade.at(0, RAIL_TOP + RAIL_HEIGHT, TOP_LEFT),
        rail(width).at(0, RAIL_TOP, TOP_LEFT),
    )


def _handle(direction: str) -> Art:
    """The coin says what a game from here earns."""
    face = row([emoji("puzzle-piece", 70), symbol(direction, 64), coin(68)], 34)
    return slab(380, 110, CORAL, face, radius=46, depth=10)


def _frame(colour: str) -> Art:
    rim = rect(*FRAME, None, 34, colour, 20)
    edge = rect(*FRAME, None, 34, darker(colour, 0.3), 20).nudged(0, 6)
    return canvas(*FRAME, edge, rim).padded(34)


def _empty_screen(colour: str) -> Art:
    """Seen only where a game has no thumbnail."""
    return rect(*SCREEN, colour, 16).holding(symbol("play", 130, darker(colour, 0.2)))


def _shutter() -> Art:
    lock = circle(130, clear(INK, 0.85)).holding(symbol("lock", 80, SAND))
    return rect(FRAME[0], FRAME[1] + 12, clear("#2a1b10", 0.68), 36).holding(lock)


def _window() -> Art:
    width, height = WINDOW_SIZE
    ropes = (line([(x, -10), (x, WINDOW_TOP + 20)], SAND, 14) for x in (130, width - 130))
    mount = slab(THUMBNAIL_SIZE[0] + 36, THUMBNAIL_SIZE[1] + 48, AMBER, radius=22, depth=12)
    trimmings = (
        star(size, colour).rotated(turn).at(width / 2 + side * x, y)
        for x, y, size, colour, turn in (
            (560, 470, 110, SUN, 14),
            (630, 620, 64, PINK, -10),
            (540, 740, 80, SKY, 24),
        )
        for side in (-1, 1)
    )
    return canvas(
        width,
        height,
        ropes,
        panel(width, height - WINDOW_TOP).at(0, WINDOW_TOP, TOP_LEFT),
        mount.holding(rect(*THUMBNAIL_SIZE, SAND).nudged(0, -6)).at(width / 2, THUMBNAIL_Y + 6),
        trimmings,
        rect(width - 130, 470, lighter(SAND, 0.3), 44).at(width / 2, LEVELS_Y),
    )


def _level_key(colour: str, pressed: bool = False) -> Art:
    """Its top is centred a little low, where the app writes the number."""
    key = slab(128, 128, colour, radius=34, depth=10, pressed=pressed)
    return canvas(128, 138, key.at(0, 10, TOP_LEFT))


def recipe(pack: Pack) -> None:
    for game, name in SPOKEN_NAMES.items():
        pack[f"WordVoice/GameName/{game}.m4a"] = say(name)
    pack.share("FishTank/Sounds/HB_turn on.m4a", effect("open"))  # the fish tank plays it too
    pack.share("FishTank/Sounds/HB_turn off.m4a", effect("close"))

    pack = pack.folder("MainScene/DailyScene")
    pack["freechoice_popup_bg.png"] = _tab()
    pack["freechoice_popup_button_open.png"] = _handle("up")
    pack["freechoice_popup_button_close.png"] = _handle("down")
    pack["freechoice_icon_normal_bg.png"] = _empty_screen(SAND)
    pack["freechoice_icon_normal.png"] = _frame(CREAM)
    pack["freechoice_icon_new_bg.png"] = _empty_screen(lighter(SUN))
    pack["freechoice_icon_new.png"] = _frame(SUN).holding(
        star(110, CORAL).outlined(5).rotated(14).at(FRAME[0] + 12, 60)
    )
    pack["freechoice_icon_new_effect.png"] = rect(*FRAME, SUN, 34).padded(60).glowing(36, SUN)
    pack["freechoice_icon_disabled.png"] = _shutter()

    pack["daily_freechoice_popup_window.png"] = _window()
    pack["daily_freechoice_popup_panel.png"] = sign_board(1000, 170, CUPBOARD)
    pack["daily_freechoice_close_normal.png"] = button(150, "cross", CORAL)
    pack["daily_freechoice_close_active.png"] = button(150, "cross", CORAL, pressed=True)
    pack["daily_freechoice_popup_level_normal.png"] = _level_key(LEVEL_COLOUR)
    pack["daily_freechoice_popup_level_done.png"] = _level_key(LEVEL_COLOUR, pressed=True)
    pack["daily_freechoice_popup_level_unavailable.png"] = _level_key(darker(STONE, 0.35))
