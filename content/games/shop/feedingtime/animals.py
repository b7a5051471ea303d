"""The hungry animals of feeding time: a crocodile, a frog and a hippo, as jointed figures.

Each faces the child and sits between the two planks, on the armature's origin, which the game
puts 128 below the middle of the screen. Its mouth is where the fruit flies to, 373 above that. They
share one set of movements: "in", "idle", "left", "right", "equal", "wrong" and "out".
"""

from collections.abc import Callable, Sequence
from dataclasses import dataclass

from content.kit import *
from content.kit.keyframes import frames, key
from content.kit.skeletons import Movement, Part, add_skeleton
from content.menus.brushwork import MOUTH, cheek, eye, oval, skin, soft, spot, spots, stroke

#: Drawn in a small square's units, as the menus' animals are, and written four times as large.
DESIGN = (200, 226)
SCALE = 3.5
#: The armature's origin, in design units from the top left.
ORIGIN = (100, 212)

TONGUE = "#f27b97"
TOOTH = "#fffdf4"


@dataclass(frozen=True)
class Animal:
    name: str
    parts: Callable[[], list[Part]]
    opens: float  #: how far the jaws part, in the app's units
    has_tongue: bool = False


def recipe(pack: Pack) -> None:
    for animal in ANIMALS:
        add_animal(pack, animal)


def add_animal(pack: Pack, animal: Animal) -> None:
    path = f"FeedingTime/{animal.name}/{animal.name}.skeleton"
    parts = animal.parts()
    sheet = (DESIGN[0] * SCALE, DESIGN[1] * SCALE)
    names = {part.name for part in parts}
    add_skeleton(pack, path, sheet, _scaled(ORIGIN), parts, movements(animal, names))


def part(
    name: str, layers: Layers, pivot: Point, parent: str = "", z: int = 0, visible: bool = True
) -> Part:
    """A part drawn in design units."""
    drawn = canvas(*DESIGN, layers).scaled(SCALE, about=TOP_LEFT) if layers else None
    return Part(name, drawn, _scaled(pivot), parent, z, visible)


def _scaled(point: Point) -> Point:
    return point[0] * SCALE, point[1] * SCALE


# The movements. Positions are offsets from the rest pose, in the app's units (y up).


def movements(animal: Animal, parts: set[str]) -> dict[str, Movement]:
    return {
        "in": _coming_in(),
        "out": _going_out(),
        "idle": _idling(parts),
        "left": _eating(animal, parts, side=-1),
        "right": _eating(animal, parts, side=1),
        "equal": _eating_all(animal, parts),
        "wrong": _shaking_head(parts),
    }


def _coming_in() -> Movement:
    return Movement(
        {
            "body": {
                "position": [key(0, (0, -90), "backOut"), key(24, (0, 0))],
                "scale": [key(0, (0.3, 0.3), "backOut"), key(24, (1.06, 0.96)), key(36, 1)],
                "opacity": [key(0, 0), key(10, 255)],
            },
            "head": {"rotation": [key(18, 0, "sineInOut"), key(28, -6), key(38, 4), key(48, 0)]},
        },
        length=48,
    )


def _going_out() -> Movement:
    """A hop, then down and away; fading only at the end, so that no part shows through another."""
    lifts, falls = frames(0.15), frames(0.55)
    return Movement(
        {
            "body": {
                "position": [
                    key(0, (0, 0), "out"),
                    key(lifts, (0, 50), "in"),
                    key(falls, (0, -60)),
                ],
                "scale": [key(0, 1), key(lifts, (0.94, 1.06), "in"), key(falls, 0.05)],
                "opacity": [key(0, 255), key(falls - 8, 255), key(falls, 0)],
            }
        },
        blend=4,
    )


def _blinking(parts: set[str], at: float) -> dict[str, dict]:
    closed = [key(at, 1), key(at + 4, (1, 0.1)), key(at + 8, 1)]
    return {eye: {"scale": closed} for eye in ("eyeL", "eyeR") if eye in parts}


def _idling(parts: set[str]) -> Movement:
    length = 150
    tracks: dict[str, dict] = {
        "body": {
            "scale": [key(0, 1, "sineInOut"), key(75, (1.02, 0.985), "sineInOut"), key(150, 1)]
        },
        "head": {
            "rotation": [
                key(0, 0, "sineInOut"),
                key(50, 2, "sineInOut"),
                key(110, -2, "sineInOut"),
                key(150, 0),
            ]
        },
        **_blinking(parts, 112),
    }
    if "tail" in parts:
        tracks["tail"] = {
            "rotation": [key(0, 0, "sineInOut"), key(75, 8, "sineInOut"), key(150, 0)]
        }
    for ear, sign in (("earL", -1), ("earR", 1)):
        if ear in parts:
            tracks[ear] = {
                "rotation": [
                    key(60, 0),
                    key(66, 14 * sign),
                    key(72, 0),
                    key(78, 10 * sign),
                    key(84, 0),
                ]
            }
    return Movement(tracks, loop=True, blend=8, length=length)


def _jaws(animal: Animal, wide: float, times: Sequence[tuple[float, float]]) -> dict[str, dict]:
    """The jaws at these (frame, how open) moments: 1 is open as far as the animal opens."""
    upper = [
        key(frame, (0, animal.opens * 0.4 * amount * wide), "sineInOut") for frame, amount in times
    ]
    lower = [
        key(frame, (0, -animal.opens * 0.6 * amount * wide), "sineInOut") for frame, amount in times
    ]
    inside = [key(frame, (1, 0.15 + 0.85 * amount * wide), "sineInOut") for frame, amount in times]
    return {"upper": {"position": upper}, "jaw": {"position": lower}, "mouth": {"scale": inside}}


# Open wide while the fruit flies, then chew twice.
_BITES = ((0, 0), (18, 1), (62, 1), (72, 0.1), (82, 0.6), (92, 0.05), (102, 0.4), (112, 0))


def _eating(animal: Animal, parts: set[str], side: int) -> Movement:
    lean = 16 * side
    tracks = {
        **_jaws(animal, 1, _BITES),
        "head": {
            "rotation": [
                key(0, 0, "backOut"),
                key(18, lean),
                key(70, lean, "sineInOut"),
                key(112, 0),
            ]
        },
        "body": {
            "rotation": [
                key(0, 0, "sineInOut"),
                key(18, lean * 0.3),
                key(70, lean * 0.3, "sineInOut"),
                key(112, 0),
            ]
        },
        **_blinking(parts, 96),
    }
    if animal.has_tongue:
        tracks["tongue"] = {
            "visible": [key(0, False), key(22, True), key(60, False)],
            "rotation": [key(0, 0 if side < 0 else 180)],
            "scale": [
                key(22, (0.1, 1), "out"),
                key(34, (2.3, 1)),
                key(44, (2.3, 1), "in"),
                key(58, (0.1, 1)),
            ],
        }
    return Movement(tracks, blend=6, length=120)


def _eating_all(animal: Animal, parts: set[str]) -> Movement:
    bites = ((0, 0), (20, 1.25), (112, 1.25), (122, 0.1), (132, 0.7), (142, 0.05), (152, 0))
    return Movement(
        {
            **_jaws(animal, 1, bites),
            "head": {
                "scale": [
                    key(0, 1, "backOut"),
                    key(20, 1.06),
                    key(112, 1.06, "sineInOut"),
                    key(150, 1),
                ]
            },
            "body": {
                "scale": [
                    key(0, 1, "sineInOut"),
                    key(20, (1.03, 1.04)),
                    key(112, (1.03, 1.04), "backOut"),
                    key(150, 1),
                ]
            },
            **_blinking(parts, 136),
        },
        blend=6,
        length=160,
    )


def _shaking_head(parts: set[str]) -> Movement:
    shake = [key(0, 0, "sineInOut")]
    for frame, degrees in ((9, 12), (20, -12), (31, 10), (42, -8), (52, 0)):
        shake.append(key(frame, degrees, "sineInOut"))
    squint = [key(0, 1), key(8, (1, 0.45)), key(56, (1, 0.45)), key(66, 1)]
    tracks = {
        "head": {"rotation": shake},
        "body": {
            "scale": [
                key(0, 1, "sineInOut"),
                key(12, (1.03, 0.96)),
                key(56, (1.03, 0.96), "sineInOut"),
                key(70, 1),
            ]
        },
        **{eye: {"scale": squint} for eye in ("eyeL", "eyeR") if eye in parts},
    }
    return Movement(tracks, blend=6, length=70)


# The pictures. Every animal has a body that holds a head; the head holds the upper jaw, the lower
# jaw and the mouth between them, and the upper jaw holds the eyes.


def _eyes(y: float, spread: float, size: float, parent: str = "upper") -> list[Part]:
    return [
        part(name, eye(x, y, size, white=True), (x, y), parent, 1)
        for name, x in (("eyeL", 100 - spread), ("eyeR", 100 + spread))
    ]


def _mouth(y: float, width: float, height: float, tongue: str = TONGUE) -> Part:
    inside = skin(
        oval(100, y, width, height),
        MOUTH,
        spot(100, y + height * 0.3, width * 0.55, tongue, height * 0.45),
    )
    return part("mouth", inside, (100, y), "head", -1)


def _croc() -> list[Part]:
    green, dark, belly = "#5dae4b", "#3f8a3a", "#e6ef9e"
    tail = skin(
        "M118 200Q166 204 180 176Q188 156 176 138Q178 168 150 182Q132 190 114 188Z",
        green,
        spots(dark, 5, (170, 160), (160, 176), (142, 186)),
    )
    body = skin(
        "M50 212Q44 160 64 138Q82 122 100 122Q118 122 136 138Q156 160 150 212Z",
        green,
        spot(100, 178, 62, belly, 72),
        [stroke(f"M76 {y}Q100 {y + 6} 124 {y}", darker(belly, 0.12), 2.5) for y in (156, 170, 184)],
    )
    upper = skin(
        "M54 94Q54 78 72 76H128Q146 78 146 94L150 100Q150 107 140 107H60Q50 107 50 100Z",
        green,
        spots(dark, 4.5, (88, 92), (112, 92)),
        spots(darker(green, 0.15), 6, (66, 86), (134, 86)),
    )
    bumps = [skin(oval(x, 76, 32, 26), green) for x in (78, 122)]
    upper_teeth = [
        soft(f"M{x - 4} 106L{x} 113L{x + 4} 106Z", TOOTH, 1.5) for x in range(64, 140, 12)
    ]
    jaw = skin("M58 105H142Q146 128 124 132H76Q54 128 58 105Z", green, spot(100, 126, 60, belly, 9))
    jaw_teeth = [soft(f"M{x - 4} 108L{x} 100L{x + 4} 108Z", TOOTH, 1.5) for x in range(70, 134, 12)]
    return [
        part("body", [_seat(124), body], (100, 212)),
        part("tail", tail, (120, 196), "body", -1),
        part("footL", _foot(76, dark), (76, 200), "body", 1),
        part("footR", _foot(124, dark), (124, 200), "body", 1),
        part("armL", _arm(70, -1, dark), (70, 142), "body", 1),
        part("armR", _arm(130, 1, dark), (130, 142), "body", 1),
        part("head", None, (100, 130), "body", 2),
        _mouth(112, 80, 32),
        part("jaw", [jaw, jaw_teeth], (100, 106), "head", 0),
        part(
            "upper",
            [bumps, upper, upper_teeth, cheek(64, 98, 11), cheek(136, 98, 11)],
            (100, 106),
            "head",
            1,
        ),
        *_eyes(74, 22, 10),
    ]


def _frog() -> list[Part]:
    green, dark, belly = "#62bf4c", "#449a3a", "#e9f7b4"
    body = skin("M50 212Q44 152 100 140Q156 152 150 212Z", green, spot(100, 190, 64, belly, 52))
    upper = skin(
        "M38 100Q40 80 100 78Q160 80 162 100Q162 107 150 107H50Q38 107 38 100Z",
        green,
        spots(dark, 3.6, (93, 94), (107, 94)),
    )
    domes = [skin(oval(x, 80, 36, 32), green) for x in (72, 128)]
    lips = stroke("M52 106Q100 113 148 106", darker(green, 0.35), 3)
    jaw = skin("M44 105H156Q156 138 100 142Q44 138 44 105Z", green, spot(100, 136, 66, belly, 14))
    tongue_art = [stroke("M100 116H34", TONGUE, 9), spot(32, 116, 16, TONGUE)]
    return [
        part("body", [_seat(130), body], (100, 212)),
        part("legL", _haunch(58, 1, dark), (62, 190), "body", 1),
        part("legR", _haunch(142, -1, dark), (138, 190), "body", 1),
        part("armL", _arm(84, -1, dark, 56), (84, 152), "body", 2),
        part("armR", _arm(116, 1, dark, 56), (116, 152), "body", 2),
        part("head", None, (100, 142), "body", 1),
        _mouth(114, 92, 36),
        part("tongue", tongue_art, (100, 116), "head", -1, visible=False),
        part("jaw", [jaw], (100, 106), "head", 0),
        part(
            "upper",
            [domes, upper, lips, cheek(52, 98, 13), cheek(148, 98, 13)],
            (100, 106),
            "head",
            1,
        ),
        *_eyes(78, 28, 13),
    ]


def _hippo() -> list[Part]:
    grey, dark, belly = "#9b8fc4", "#7a6ea6", "#c9bfe6"
    body = skin("M44 214Q38 144 100 138Q162 144 156 214Z", grey, spot(100, 192, 72, belly, 50))
    upper = skin(
        "M46 84Q50 62 100 60Q150 62 154 84Q162 96 158 103Q154 108 144 108H56Q46 108 42 103Q38 96 46 84Z",
        grey,
        spot(100, 94, 92, belly, 22),
        spots(dark, 7, (84, 92), (116, 92)),
    )
    # The jaw begins under the upper lip, so that no edge of it crosses the face; the two teeth
    # hang from the lip.
    jaw = skin("M50 98H150Q152 140 100 144Q48 140 50 98Z", grey, spot(100, 134, 66, belly, 12))
    teeth = [soft(f"M{x - 6} 104V116Q{x} 120 {x + 6} 116V104Z", TOOTH, 2) for x in (78, 122)]
    return [
        part("body", [_seat(134), body], (100, 212)),
        part("footL", _foot(72, dark, 18), (72, 200), "body", 1),
        part("footR", _foot(128, dark, 18), (128, 200), "body", 1),
        part("head", None, (100, 140), "body", 1),
        _mouth(116, 92, 40),
        part("jaw", [jaw], (100, 108), "head", 0),
        part("upper", [upper, teeth, cheek(54, 82, 13), cheek(146, 82, 13)], (100, 106), "head", 1),
        part("earL", _ear(60, grey), (62, 66), "upper", -1),
        part("earR", _ear(140, grey), (138, 66), "upper", -1),
        *_eyes(66, 24, 11),
    ]


def _seat(width: float) -> Art:
    """The soft shade on the ground that a sitting animal rests in, so that it sits, not stops."""
    return spot(100, 213, width, clear(INK, 0.22), 12)


def _ear(x: float, colour: str) -> Art:
    return skin(oval(x, 60, 16, 20), colour, spot(x, 61, 8, PINK, 11))


def _foot(x: float, colour: str, half: float = 16) -> Layers:
    sole = soft(f"M{x - half} 214Q{x - half} 196 {x} 196Q{x + half} 196 {x + half} 214Z", colour)
    return [sole, spots(TOOTH, 4, (x - half * 0.6, 213), (x, 214), (x + half * 0.6, 213))]


def _arm(x: float, turn: int, colour: str, length: float = 22) -> Layers:
    """A short arm that hangs from the shoulder at (x, 142), with three claws or fingers."""
    top = 142 if length < 40 else 152
    hand = (x + 6 * turn, top + length)
    limb = stroke(f"M{x} {top}Q{x + 12 * turn} {top + length * 0.6} {hand[0]} {hand[1]}", colour, 9)
    fingers = [spot(hand[0] + dx * turn, hand[1] + 3, 5.5, colour) for dx in (-4, 1, 6)]
    return [limb, fingers]


def _haunch(x: float, turn: int, colour: str) -> Layers:
    """A frog's folded hind leg, its webbed foot to the front."""
    thigh = skin(oval(x, 188, 40, 46), colour)
    foot = soft(
        f"M{x + 4 * turn} 206L{x - 22 * turn} 210L{x - 16 * turn} 214L{x - 24 * turn} 218"
        f"L{x + 6 * turn} 218Z",
        colour,
        3,
    )
    return [thigh, foot]


ANIMALS = (
    Animal("Croc", _croc, opens=120),
    Animal("Frog", _frog, opens=110, has_tongue=True),
    Animal("Hippo", _hippo, opens=150),
)
