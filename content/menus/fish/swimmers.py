"""The animals that the literacy course adds to the sea world. All face right."""

from content.kit import *
from content.menus.brushwork import *

DARK = "#2f3550"
SNOW = "#fffdf7"

ROUND = "M44 100Q66 56 122 58Q170 62 190 104Q168 142 120 142Q66 144 44 100Z"
SLIM = "M44 100Q84 74 134 76Q174 78 192 102Q172 126 132 124Q84 124 44 100Z"
STOUT = "M42 100Q78 62 132 66Q176 70 192 106Q170 134 128 134Q76 134 42 100Z"

FAN_TAIL = "M58 100Q36 70 16 72Q4 100 16 128Q36 130 58 100Z"
FORKED_TAIL = "M58 100Q38 72 8 66Q18 88 26 100Q18 112 8 134Q38 128 58 100Z"
VEIL_TAIL = "M84 100Q60 44 22 46Q2 62 10 82Q-2 100 10 118Q2 140 22 154Q60 156 84 100Z"

LONG_FINS = "M62 84Q62 44 104 42Q136 42 150 68ZM62 116Q62 156 98 156Q120 156 130 134Z"
SMALL_FINS = "M96 82L92 56Q120 58 134 80ZM92 118L84 140Q110 138 120 120Z"


def _rays(tail: str, colour: str, *marks: Layers) -> Art:
    lines = stroke("M70 100L4 60M70 100L0 86M70 100L0 114M70 100L4 140", clear(WHITE, 0.35), 2)
    return skin(tail, colour, marks, lines)


def _fish(body: str, colour: str, tail: Art, fins: Art, *marks: Layers, paddle: str = "") -> Art:
    return sheet(
        tail,
        fins,
        skin(body, colour, marks),
        soft("M134 106Q116 104 112 120Q128 124 134 106Z", paddle or lighter(colour, 0.35), 3),
        eye(162, 95, 11, white=True),
        stroke("M173 111q6 3 11 -2", PUPIL, 2.2),
    )


def _bands(colour: str, thickness: float, *xs: float, edge: str = "") -> Layers:
    data = "".join(f"M{x} 20q-16 80 0 160" for x in xs)
    return [stroke(data, edge, thickness + 6) if edge else None, stroke(data, colour, thickness)]


def _dotted(colour: str, size: float, left: int = 20, right: int = 150) -> Layers:
    places = ((x + y % 36 / 2, y) for x in range(left, right, 19) for y in range(46, 160, 18))
    return spots(colour, size, *places)


def angelfish(colour: str, stripe: str) -> Art:
    sails = "M70 90Q76 44 56 10Q120 22 146 68ZM70 110Q76 156 56 190Q120 178 146 132Z"
    fins = skin(sails, lighter(colour, 0.25), _bands(stripe, 9, 96, 128))
    return _fish(ROUND, colour, _rays(FAN_TAIL, colour), fins, _bands(stripe, 9, 70, 98, 130))


def clownfish(colour: str) -> Art:
    fins = path(LONG_FINS, colour, DARK, 3)
    marks = _bands(SNOW, 13, 62, 106, 148, edge=DARK)
    return _fish(ROUND, colour, path(FAN_TAIL, colour, DARK, 3), fins, marks)


def cichlid(colour: str, bar: str) -> Art:
    fins = skin(
        "M56 90Q50 56 90 52H136L152 72ZM62 112Q54 144 84 146L112 130Z",
        lighter(colour),
        spots(AMBER, 6, (72, 134), (82, 138)),
    )
    return _fish(
        STOUT, colour, _rays(FAN_TAIL, colour), fins, _bands(bar, 7, 72, 90, 108, 126, 144)
    )


def tetra(stripe: str, belly: str) -> Art:
    glass = "#d9ecf2"
    marks = spot(78, 116, 110, belly, 36), stroke("M50 97Q110 88 170 92", stripe, 10)
    return _fish(SLIM, "#c4d2d6", _rays(FORKED_TAIL, glass), skin(SMALL_FINS, glass), marks)


def guppy(colour: str, dots: str) -> Art:
    tail = _rays(VEIL_TAIL, colour, _dotted(dots, 8, 6, 56))
    body = "M68 100Q100 78 140 78Q176 80 192 102Q172 124 136 122Q100 120 68 100Z"
    return _fish(
        body,
        "#cfe3d8",
        tail,
        skin(SMALL_FINS, colour),
        spot(84, 100, 60, colour),
        spot(108, 94, 14, dots),
    )


def rainbow_shark(colour: str) -> Art:
    red = "#f0473c"
    fins = skin("M92 82L88 38Q122 48 138 80ZM70 110L62 138L96 120ZM110 120L102 146L134 122Z", red)
    return _fish(
        SLIM,
        colour,
        _rays(FORKED_TAIL, red),
        fins,
        spot(130, 128, 120, lighter(colour), 30),
        paddle=red,
    )


def jellyfish(colour: str) -> Art:
    arms = [
        stroke(f"M{x} 100q-12 20 0 40t0 {length}", lighter(colour, 0.2), 8)
        for x, length in ((62, 30), (82, 46), (102, 36), (122, 48), (142, 30))
    ]
    bell = "M38 104Q36 26 100 26Q164 26 162 104" + "q-15.5 16 -31 0" * 4 + "Z"
    dots = spots(lighter(colour, 0.55), 13, (70, 52), (94, 40), (56, 76))
    return sheet(arms, skin(bell, colour, dots), _face(108, 78))


def sea_slug(colour: str, frill: str) -> Art:
    gills = [turned(spot(58, 78, 11, frill, 40), angle, (58, 104)) for angle in (-50, -18, 16, 46)]
    feelers = stroke("M140 90L134 58M162 90L170 58", frill, 10)
    stripes = stroke("M24 122Q70 100 118 102M30 132Q74 116 116 118", DARK, 4)
    hem = stroke("M14 138" + "q10.5 12 21 0" * 8, frill, 9)
    body = skin("M8 138Q40 94 104 92Q130 76 160 80Q192 92 186 138Z", colour, stripes)
    return sheet(gills, feelers, body, hem, _face(154, 108))


def _horse(colour: str, *behind: Layers) -> Art:
    ribs = stroke("M100 96h40M100 110h40M96 124h40M90 138h40", darker(colour, 0.15), 2)
    trunk = "M82 54Q66 100 84 150L102 150Q146 122 112 70Z"
    return sheet(
        behind,
        stroke("M93 144Q82 186 108 190Q128 190 126 172Q122 162 112 168", colour, 14),
        skin(trunk, colour, spot(126, 112, 40, lighter(colour, 0.5), 80), ribs),
        stroke("M118 52L156 62", colour, 14),
        skin(oval(102, 46, 52, 48), colour),
        cheek(100, 58, 11),
        eye(111, 42, 10, white=True),
    )


def seahorse(colour: str) -> Art:
    fin = lighter(colour, 0.4)
    crest = spots(fin, 15, (100, 20), (86, 24), (77, 36), (75, 52), (75, 68))
    return _horse(colour, crest, soft("M80 112L46 92Q38 112 48 134Z", fin))


def sea_dragon() -> Art:
    places = (
        (96, 26, -20),
        (80, 50, -75),
        (78, 84, -95),
        (78, 118, -110),
        (86, 160, -120),
        (122, 120, 110),
    )
    leafy = "l-2 -14q-16 -8 -10 -20q10 2 12 10q0 -22 10 -24q6 12 -3 26q10 -6 16 -2q-6 12 -20 12Z"
    return _horse(
        "#d9c23f",
        [turned(soft(f"M{x} {y}{leafy}", LEAF, 2), angle, (x, y)) for x, y, angle in places],
    )


def bee_shrimp(colour: str) -> Art:
    legs = stroke(
        "".join(f"M{x} 112l6 18l-6 14" for x in (92, 108, 124, 140)), lighter(colour, 0.3), 4
    )
    feelers = stroke("M170 86Q190 50 140 36M176 90Q200 60 186 34", colour, 2.5)
    fan = [turned(spot(30, 146, 13, colour, 36), angle, (30, 130)) for angle in (-24, 8, 40)]
    shell = "M20 134Q24 66 104 68Q150 68 190 94Q166 120 112 118Q56 108 40 138Z"
    return sheet(
        legs,
        feelers,
        fan,
        skin(shell, colour, _bands(SNOW, 17, 52, 90, 130)),
        eye(160, 91, 10, white=True),
    )


def dumbo_octopus() -> Art:
    peach = "#ff9d85"
    ears = turned(spot(38, 58, 48, lighter(peach, 0.25), 30), 30, (38, 58))
    body = (
        "M50 90Q48 30 100 30Q152 30 150 90Q152 126 180 150"
        + "q-12 24 -32 4"
        + "q-16 26 -32 0" * 3
        + "q-20 20 -32 -4Q48 126 50 90Z"
    )
    return sheet(
        ears,
        ears.flipped(),
        skin(body, peach, spots(lighter(peach, 0.4), 10, (76, 50), (94, 42))),
        _face(100, 96),
    )


def fire_goby() -> Art:
    flame = "#ee4b35"
    fins = skin("M128 80Q124 36 92 12Q112 50 112 80Z", "#fff0a8"), skin(
        "M48 96Q56 66 110 72V128Q56 134 48 104Z", "#f98b4a"
    )
    marks = spot(60, 100, 130, "#ffb35c"), spot(40, 100, 110, flame), spot(190, 96, 60, "#fff0a8")
    return _fish(SLIM, SNOW, _rays(FAN_TAIL, darker(flame)), sheet(fins), marks)


def panther_grouper() -> Art:
    pale, dots = "#f1ede0", _dotted(DARK, 7, 10, 140)
    return _fish(STOUT, pale, skin(FAN_TAIL, pale, dots), skin(LONG_FINS, pale, dots), dots)


def clown_triggerfish() -> Art:
    belly = spots(SNOW, 21, (70, 112), (94, 124), (120, 130), (146, 126), (102, 102))
    marks = (
        spot(112, 64, 70, SUN, 44),
        spots(DARK, 6, (98, 72), (112, 78), (126, 70)),
        belly,
        spot(190, 108, 44, AMBER),
    )
    return _fish(ROUND, DARK, _rays(FAN_TAIL, SUN), skin(LONG_FINS, "#bfe3ee"), marks)


def powder_blue_tang() -> Art:
    fins = skin("M58 86Q62 42 108 42Q140 44 152 68Z", SUN), skin(
        "M58 114Q62 158 104 158Q126 156 136 136Z", SNOW
    )
    marks = spot(166, 134, 60, SNOW, 44), spot(176, 84, 62, "#3d4a80", 64)
    return _fish(ROUND, "#6db8f5", path(FORKED_TAIL, SNOW, DARK, 3), sheet(fins), marks, paddle=SUN)


def regal_angelfish() -> Art:
    marks = _bands(SNOW, 4, 68, 86, 104, 122, 140, edge="#2b4fb5")
    return _fish(
        ROUND, "#ffb52e", _rays(FAN_TAIL, SUN), skin(LONG_FINS, "#2b4fb5", _dotted(SKY, 4)), marks
    )


def young_emperor_angelfish() -> Art:
    navy = "#23307d"
    rings = [
        stroke(oval(76, 98, size, size * 1.1), SKY if size % 48 == 0 else SNOW, 4)
        for size in range(24, 170, 24)
    ]
    return _fish(ROUND, navy, _rays(FAN_TAIL, "#5570c9"), skin(LONG_FINS, navy, rings), rings)


def betta() -> Art:
    mustard = "#eeb52b"
    veils = "M80 92Q56 34 98 32Q132 44 142 82ZM78 108Q54 174 98 176Q134 164 146 118Z"
    body = "M68 100Q100 76 140 76Q176 80 192 102Q172 126 136 124Q100 122 68 100Z"
    edged = [[path(shape, mustard, DARK, 4)] for shape in (veils, VEIL_TAIL)]
    return _fish(
        body, "#39467a", sheet(edged), _rays(VEIL_TAIL, mustard), _dotted("#5666a8", 7, 90, 140)
    )


def axolotl() -> Art:
    pink, gill = "#ffc4d2", "#f0628c"
    gills = [
        turned(spot(140, 46, 13, gill, 38), angle, (140, 98))
        for angle in (-88, -60, -32, 32, 60, 88)
    ]
    legs = stroke("M72 130L62 152h10M118 132L114 154h10", darker(pink, 0.06), 10)
    fin = skin("M110 98Q50 100 4 78Q6 140 70 138Z", lighter(pink, 0.4))
    body = skin("M130 96Q60 118 12 92Q30 144 126 138Z", pink)
    return sheet(gills, fin, legs, body, skin(oval(140, 100, 88, 70), pink), _face(142, 100))


def _face(x: float, y: float) -> Layers:
    eyes = eye(x - 16, y, 10), eye(x + 16, y, 10)
    return [
        cheek(x - 26, y + 11, 11),
        cheek(x + 26, y + 11, 11),
        eyes,
        stroke(f"M{x - 7} {y + 10}q7 8 14 0", PUPIL, 2.5),
    ]
