"""What surrounds a game's tutorial, and the opening movie."""

from content.app.splash import SCHOOL_NAMES
from content.kit import *
from content.menus.creatures import CHEERING, creature_of, egg, portrait
from content.menus.title.outdoors import leaf

OPENING = (1606, 1131)
BORDER = 64
#: The frame's picture is this much larger than its opening on every side, so that both are centred.
SURROUND = (330, 270)
MOVIE_SIZE = (1920, 1080)
#: Wide enough for a 16:9 window; the frame covers the middle, so only the sides need things in them.
BACKDROP_SIZE = (3200, 1800)
#: What a 1280 x 900 window crops off each side of the backdrop.
SIDE_STRIP = 320


def _frame() -> Art:
    """A wooden screen on legs, with two creatures who have come to watch."""
    width, height = (side + 2 * extra for side, extra in zip(OPENING, SURROUND))
    wood = plank(OPENING[0] + 2 * BORDER, OPENING[1] + 2 * BORDER + 20, WOOD)
    top, ground = SURROUND[1] - BORDER, height - 40
    legs = [rect(64, 240, BARK, 14).at(width / 2 + x, ground, BOTTOM) for x in (-620, 620)]
    sprig = [
        leaf(190, LEAF).rotated(turn, LEFT).at(420, top + 10, LEFT) for turn in (-150, -100, -45)
    ]
    return canvas(
        width,
        height,
        shadow(1700, 70, 0.14).at(width / 2, ground),
        legs,
        sprig,
        portrait(creature_of("L", 3), 200).trimmed().at(width - 520, top + 6, BOTTOM),
        wood.at(width / 2, top, TOP),
        rect(OPENING[0] + 20, OPENING[1] + 20, INK, 14),
        standing(portrait(creature_of("L", 0), 280), 160, ground),
        standing(portrait(creature_of("M", 0), 300).flipped(), width - 175, ground),
    ).without(rect(*OPENING, WHITE))


def _backdrop() -> Art:
    """The school's meadow, quiet behind the frame.

    Only a 16:9 window shows its sides, and narrower ones crop them away, so what stands there is
    no wider than the strip that those windows lose, and none of it is cut at any shape.
    """
    width, height = BACKDROP_SIZE
    side = canvas(
        SIDE_STRIP,
        height,
        scenery.tree(330, 160, 1150),
        scenery.bush(250).at(150, 1290),
        standing(emoji("tulip", 110), 110, 1560),
        standing(emoji("sunflower", 150), 230, 1640),
    )
    return scenery.meadow(width, height, horizon=0.6, seed=2).holding(
        side.at(0, 0, TOP_LEFT), side.flipped().at(width, 0, TOP_RIGHT)
    )


def _opening_movie() -> Film:
    film, ground = Film(scenery.meadow(*MOVIE_SIZE, horizon=0.6), width=960), 920
    film.say("Look! Two eggs. Who is inside?", wait=False)
    eggs = {
        course: (x, film.show(standing(egg(course, 1).fit(380), x, ground)))
        for course, x in (("L", 620), ("M", 1300))
    }
    film.wait(2.6)
    lines = {"L": "A chick, who loves to read.", "M": "A turtle, who loves to count."}
    for course, (x, shell) in eggs.items():
        creature = creature_of(course, 0)
        film.tap(x, ground - 160, "crack")
        film.hide(shell)
        film.show(standing(portrait(creature, 440, CHEERING), x, ground))
        film.play(creature.call)
        film.rest_hand()
        film.wait(0.6)
        film.say(lines[course])
    film.show(panel(1200, 280, WOOD, text(SCHOOL_NAMES["en"], 160)).at(MOVIE_SIZE[0] / 2, 240))
    film.play("fanfare")
    film.wait(1)
    film.say(f"Welcome to {SCHOOL_NAMES['en']}!")
    return film


def recipe(pack: Pack) -> None:
    pack = pack.folder("TutorialVideo")
    pack["tutorial_video_image_backdrop.png"] = _backdrop()
    pack["Fenlow_tutorial-video_image_frame.png"] = _frame()
    pack["Fenlow_tutorial-video_button_close.png"] = button(300, "cross", CORAL)
    pack["vdo_phase3_opening_movie.mp4"] = _opening_movie()
