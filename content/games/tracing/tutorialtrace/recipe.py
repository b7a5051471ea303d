"""All that tutorial tracing needs in the pack: a quiet scene for each problem, the foil covers and
bright bands beneath them, the knot files of their paths and a cursor. Its problems are built into
the game."""

import random

from content.core.lessons import LITERACY, game
from content.games.tracing.tutorialtrace.shapes import PROBLEMS, Stroke, knots
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon
from content.tracing.field import cursor

LESSONS = [game("TutorialTrace", LITERACY, span=(0, 1), levels=range(1, 4))]

BAND = 170  # wider than the scratch mark, so that the mark never leaves the band
EDGE = 14
#: A dark graphite foil, so that the road stands at 3:1 on every scene, from the sky and the sand
#: to the deep water of the pond: a silver one stood at 1.09:1 on the sky and 1.36:1 on the sea.
FOIL = "#474d5c"
FOIL_EDGE = "#2a2e38"
GUIDE = clear(WHITE, 0.9)
#: A band beneath the foil is a bright stripe of its colour in a wide deep shade of it, so that the
#: scratched band stands at 3:1 on every scene too: the deep shade is most of the band. Bright
#: bands alone stood at 1.2 to 2.7:1 on the sky, the sea and the sand.
STRIPE = 70  # within the scratch mark, so that a scratch uncovers the bright colour
ROAD_CONTRAST = 3.2
#: The grounds that the strokes cross, from the deep water of the pond to the savanna's earth.
GROUNDS = (WATER, SKY, SAND, GRASS, "#c98a35", "#ecd070")
NIGHTFALL = "#0a0a14"
CURSOR_SIZE = 190
SPARKLE_EVERY = 5  # points of the path
CLOUDS_DROP = 200  # a wide window crops 180 off the picture's top


def _ydown(stroke: Stroke) -> list[tuple[float, float]]:
    height = stroke.size[1]
    return [(x, height - y) for x, y in stroke.path()]


def cover(stroke: Stroke) -> Art:
    """Graphite foil along the path, with dashes to follow."""
    points = _ydown(stroke)
    return canvas(
        *stroke.size,
        line(points, FOIL_EDGE, BAND + EDGE),
        line(points, FOIL, BAND),
        line(points, GUIDE, 14, dash=26),
    )


def deep(colour: str) -> str:
    """The lightest shade of `colour`, in steps of a twentieth towards night, that stands at
    `ROAD_CONTRAST` on every ground."""
    for step in range(1, 20):
        shade = blend(colour, NIGHTFALL, step / 20)
        if all(contrast(shade, ground) >= ROAD_CONTRAST for ground in GROUNDS):
            return shade
    return NIGHTFALL


def beneath(stroke: Stroke, colour: str) -> Art:
    """A bright stripe with sparkles in a deep band, which the scratching uncovers."""
    points = _ydown(stroke)
    sparkles = (sparkle(48, WHITE).at(x, y) for x, y in points[2::SPARKLE_EVERY])
    shade = deep(colour)
    return canvas(
        *stroke.size,
        line(points, darker(shade, 0.4), BAND + EDGE),
        line(points, shade, BAND),
        line(points, colour, STRIPE),
        line(points, clear(WHITE, 0.35), STRIPE * 0.4),
        sparkles,
    )


def background(problem: int) -> Art:
    """Its two clouds keep to the sides, clear of the dots, and low enough to stay whole when a
    wide window crops the picture's top."""
    if problem % 4 == 3:
        return scenery.savanna(seed=problem, clouds_drop=CLOUDS_DROP)
    scenes = (scenery.meadow, scenery.beach, scenery.pond)
    return scenes[problem % 4](seed=problem, cloud_count=2, clouds_drop=CLOUDS_DROP)


def _pictures(problem: int) -> dict[str, Art]:
    colours = [colour for colour in RAINBOW if colour != SKY]
    random.Random(problem).shuffle(colours)
    pictures: dict[str, Art] = {}
    for index, stroke in enumerate(PROBLEMS[problem]):
        pictures.setdefault(stroke.top, cover(stroke))
        pictures.setdefault(stroke.bottom, beneath(stroke, colours[index % len(colours)]))
    return pictures


def _field(problem: int, revealed: int) -> Art:
    """A problem as it shows on the field, with its first strokes uncovered."""
    strokes = PROBLEMS[problem]
    pictures = _pictures(problem)
    layers = []
    for index, stroke in enumerate(strokes):
        name = stroke.bottom if index < revealed else stroke.top
        x, y = stroke.corner
        layers.append(pictures[name].at(x, HEIGHT - y, BOTTOM_LEFT))
    return background(problem).holding(layers)


def _icon() -> Art:
    return icon(SKY, line([(40, 190), (95, 80), (150, 190), (205, 80)], SUN, 36))


def recipe(pack: Pack) -> None:
    game = pack.folder("TutorialTrace")
    game["ScratchField/ScratchField_Cursor.png"] = cursor(CURSOR_SIZE)
    for problem in PROBLEMS:
        folder = game.folder(f"Images/{problem}")
        folder[f"tutorialtracing{problem}_background.png"] = background(problem)
        for name, picture in _pictures(problem).items():
            folder[f"tutorialtracing{problem}_{name}.png"] = picture
        game[f"Strokes/Custom.TutorialTracing.{problem}.json"] = json_text(knots(PROBLEMS[problem]))
    add_menu_pictures(pack, "TutorialTrace", _icon(), _field(8, 1))
