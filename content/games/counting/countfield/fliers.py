"""The four kinds that fly. What does not move is drawn once for each look."""

from functools import cache

from content.games.counting.countfield.anatomy import *
from content.kit import *

BEE_WING = clear("#eaf7ff", 0.85)
BEE_WING_EDGE = "#7fa9c4"


@cache
def _bee_body(look: Look) -> Art:
    stripes = (
        curve([(-reach, y), (0, y + 12), (reach, y)], look.marks, 22)
        for reach, y in ((62, 40), (56, 88))
    )
    return figure(
        polygon([(-12, 135), (12, 135), (0, 162)], look.marks, 2),
        shell(55, 152, 184, look.coat),
        stripes,
        oval(0, -20, 116, 84, look.marks),
        head(-78, 120, 96, look.coat),
    )


@cache
def _bee_wing() -> Art:
    return figure(
        path("M0 4Q60 6 104 34Q116 66 78 66Q34 56 0 4Z", BEE_WING, BEE_WING_EDGE, 5),
        path("M0 0Q60 -58 134 -44Q170 -18 138 14Q70 34 0 0Z", BEE_WING, BEE_WING_EDGE, 5),
        path("M8 -1Q70 -18 122 -16", None, BEE_WING_EDGE, 3),
    )


def bee(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((40, -40), (78, -66), (88, -96)),
        ((55, 30), (98, 44), (112, 74)),
        ((50, 75), (88, 100), (92, 134)),
    ]
    beat = (24 if moment.walking else 10) * moment.swing()
    return [
        ground_shadow(20, 152, 250),
        legs(limbs, moment, INK, 12),
        feelers(((18, -115), (30, -143), (58, -148)), moment, INK, 7, 17),
        _bee_body(look),
        mirrored(_bee_wing().rotated(beat).moved(34, -18)),
    ]


@cache
def _slender_body(colour: str) -> Art:
    return figure(shell(40, 42, 150, colour), shell(-22, 50, 70, colour), head(-68, 68, 58, colour))


def _butterfly(wing: Art, moment: Moment) -> Layers:
    return [
        beating(wing, moment),
        feelers(((8, -90), (16, -116), (38, -128)), moment, INK, 6, 14),
        _slender_body(INK),
    ]


@cache
def _round_wing(look: Look) -> Art:
    paint, edge = horizontal(lighter(look.coat, 0.45), look.coat), darker(look.coat, 0.55)
    spots = ((146, -90, 36), (150, -46, 22), (104, -68, 20), (100, 86, 34), (60, 66, 18))
    return figure(
        path("M6 0Q130 -16 150 60Q150 138 84 134Q24 116 6 0Z", paint, edge, 10),
        path("M6 -20Q70 -142 170 -132Q206 -104 178 -30Q140 26 6 8Z", paint, edge, 10),
        (oval(x, y, size, size, look.marks) for x, y, size in spots),
    )


def blue_butterfly(look: Look, moment: Moment) -> Layers:
    return _butterfly(_round_wing(look), moment)


@cache
def _tailed_wing(look: Look) -> Art:
    paint = horizontal(lighter(look.coat, 0.4), look.coat)
    hind = "M6 0Q120 -10 142 44Q140 78 118 92L134 134L96 104Q30 112 6 0Z"
    return figure(
        path(hind, paint, INK, 9),
        path("M6 -24Q84 -126 200 -128Q196 -50 146 4Q80 20 6 8Z", paint, INK, 9),
        path(
            "M78 -80Q92 -50 80 -20M120 -102Q136 -60 118 -14M162 -112Q168 -84 158 -58", None, INK, 9
        ),
        oval(96, 60, 40, 40, look.marks),
    )


def yellow_butterfly(look: Look, moment: Moment) -> Layers:
    return _butterfly(_tailed_wing(look), moment)


@cache
def _moth_wing(look: Look) -> Art:
    edge = darker(look.coat, 0.5)
    return figure(
        path("M8 0L128 50Q124 130 62 130Q18 110 8 0Z", lighter(look.coat, 0.35), edge, 7),
        path("M10 -52Q110 -84 190 -26Q186 44 136 78Q60 62 10 10Z", look.coat, edge, 7),
        path("M162 -30Q150 -8 158 8Q138 24 134 52", None, look.marks, 9),
        oval(92, -8, 58, 58, look.marks),
        oval(92, -8, 28, 28, edge),
    )


@cache
def _moth_body(look: Look) -> Art:
    fur = darker(look.coat, 0.25)
    rings = (line([(-20, y), (20, y)], look.marks, 7) for y in (34, 58, 82))
    return figure(
        shell(45, 62, 140, fur), rings, shell(-22, 76, 80, look.marks), head(-70, 80, 60, fur)
    )


@cache
def _plume(colour: str) -> Art:
    barbs = "".join(f"M-11 {y - 7}L0 {y}L11 {y - 7}" for y in (-16, -27, -38))
    return path("M0 0V-50" + barbs, None, colour, 5)


def moth(look: Look, moment: Moment) -> Layers:
    plume = _plume(darker(look.coat, 0.5))
    return [
        beating(_moth_wing(look), moment),
        both_sides(lambda side: plume.rotated(40 + 10 * moment.swing(side / 3)).moved(14, -92)),
        _moth_body(look),
    ]
