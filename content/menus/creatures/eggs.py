"""The eggs, each in the colour of what will hatch from it, and the crack that opens them."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.cast import creature_of

EGG_SIZE = (230, 290)
SHELL = "M100 4C144 4 176 76 176 122C176 170 142 197 100 197C58 197 24 170 24 122C24 76 56 4 100 4Z"
SPREAD = ((74, 44), (126, 62), (52, 102), (102, 108), (158, 118), (70, 158), (128, 164))
CRACKS = (
    "M100 100L88 86L76 104",
    "M100 100L114 84L126 106M88 86L92 66",
    "M76 104L60 88L46 108M126 106L142 88M114 84L120 60L110 46",
    "M46 108L28 98M142 88L156 108L172 98M76 104L82 128L70 142M126 106L120 132",
    "M92 66L78 50M120 132L134 150L126 166M60 88L58 66M100 100L102 140L92 158",
)


def _pattern(level: int, colour: str) -> Layers:
    rows = (56, 106, 156)
    patterns = (
        [spot(x, y, 30, colour) for x, y in SPREAD],
        [stroke(f"M10 {y - 8}Q100 {y + 20} 190 {y - 8}", colour, 18) for y in rows],
        [stroke(f"M10 {y}" + "l15 -12l15 12" * 6, colour, 10) for y in rows],
        [star(36, colour).at(x, y) for x, y in SPREAD],
        [stroke(f"M10 {y}q15 -20 30 0" + "t30 0" * 5, colour, 11) for y in rows],
    )
    return patterns[level % len(patterns)]


def egg(course: str, level: int) -> Art:
    """Birds' eggs are pale with a coloured pattern, reptiles' the other way round."""
    colour = creature_of(course, level).colour
    shell, marks = (
        (lighter(colour, 0.85), colour) if course == "L" else (colour, lighter(colour, 0.7))
    )
    gleam = turned(spot(68, 52, 16, clear(WHITE, 0.6), 40), 26, (68, 52))
    return _egg_sized(skin(SHELL, shell, _pattern(level, marks), gleam))


def crack(stage: int) -> Art:
    """From 1 to len(CRACKS), to lay over an egg."""
    return _egg_sized(stroke("".join(CRACKS[:stage]), BLACK, 4))


def _egg_sized(drawing: Art) -> Art:
    return canvas(*EGG_SIZE, sheet(drawing).fit(EGG_SIZE[1]))
