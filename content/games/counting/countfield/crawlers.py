"""The six kinds that walk. What does not move is drawn once for each look."""

from functools import cache

from content.games.counting.countfield.anatomy import *
from content.kit import *

DARK = "#33271f"


def _wing_cases(y: float, width: float, height: float, colour: str) -> list[Art]:
    seam = line([(0, y - height / 2 + 6), (0, y + height / 2 - 6)], darker(colour, 0.5), 7)
    return [shell(y, width, height, colour), seam]


@cache
def _ant_body(look: Look) -> Art:
    bands = (
        curve([(-reach, y), (0, y + 16), (reach, y)], look.marks, 12)
        for reach, y in ((66, 140), (54, 190))
    )
    return figure(
        shell(155, 170, 215, look.coat),
        bands,
        shell(-5, 96, 140, look.coat),
        head(-120, 156, 134, look.coat),
    )


def ant(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((25, -40), (115, -70), (160, -145)),
        ((30, -5), (130, -10), (200, 45)),
        ((25, 30), (120, 85), (165, 200)),
    ]
    limb_colour = darker(look.coat, 0.45)
    return [
        ground_shadow(45, 170, 440),
        legs(limbs, moment, limb_colour, 20),
        feelers(((28, -170), (48, -235), (105, -250)), moment, limb_colour, 11, 24),
        _ant_body(look),
    ]


@cache
def _beetle_body(look: Look) -> Art:
    stripes = (
        curve([(28, -5), (36, 70), (24, 160)], look.marks, 13),
        curve([(64, 5), (76, 65), (60, 130)], look.marks, 13),
    )
    return figure(
        _wing_cases(68, 216, 256, look.coat),
        mirrored(stripes),
        shell(-48, 168, 96, darker(look.coat, 0.2)),
        head(-108, 124, 92, darker(look.coat, 0.4)),
    )


def beetle(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((60, -45), (120, -70), (145, -125)),
        ((85, 30), (150, 25), (190, 65)),
        ((80, 95), (140, 120), (155, 180)),
    ]
    return [
        ground_shadow(30, 216, 330),
        legs(limbs, moment, DARK, 18),
        feelers(((22, -140), (40, -180), (78, -190)), moment, DARK, 9, 20),
        _beetle_body(look),
    ]


@cache
def _cockroach_body(look: Look) -> Art:
    veins = (
        curve([(36, -40), (48, 110), (26, 270)], look.marks, 9),
        curve([(84, -20), (98, 100), (72, 220)], look.marks, 9),
    )
    return figure(
        mirrored(line([(34, 290), (62, 345)], darker(look.coat, 0.5), 16)),
        _wing_cases(95, 280, 460, look.coat),
        mirrored(veins),
        shell(-110, 240, 150, look.marks),
        oval(0, -104, 150, 84, look.coat),
        head(-200, 176, 124, darker(look.coat, 0.2)),
    )


def cockroach(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((90, -90), (180, -110), (225, -190)),
        ((110, 20), (220, 10), (290, 85)),
        ((105, 130), (210, 180), (240, 305)),
    ]
    limb_colour = darker(look.coat, 0.5)
    return [
        ground_shadow(45, 280, 560),
        legs(limbs, moment, limb_colour, 24),
        feelers(((30, -245), (100, -335), (225, -320)), moment, limb_colour, 11, 11),
        _cockroach_body(look),
    ]


@cache
def _ladybug_body(look: Look) -> Art:
    spots = ((58, -15, 56), (100, 62, 52), (48, 125, 56))
    return figure(
        _wing_cases(48, 296, 296, look.coat),
        mirrored(oval(x, y, size, size, look.marks) for x, y, size in spots),
        head(-108, 176, 120, DARK),
    )


def ladybug(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((90, -35), (145, -65), (165, -110)),
        ((110, 40), (172, 32), (200, 60)),
        ((95, 110), (150, 138), (160, 180)),
    ]
    return [
        ground_shadow(35, 280, 320),
        legs(limbs, moment, DARK, 19),
        feelers(((30, -150), (48, -182), (82, -186)), moment, DARK, 10, 24),
        _ladybug_body(look),
    ]


@cache
def _spider_body(look: Look) -> Art:
    dots = (oval(0, y, size, size, look.marks) for y, size in ((45, 50), (105, 40), (152, 28)))
    return figure(
        shell(85, 200, 224, look.coat),
        dots,
        mirrored(oval(52, 82, 26, 26, look.marks)),
        head(-68, 156, 140, darker(look.coat, 0.15)),
    )


def spider(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((45, -85), (105, -135), (92, -210)),
        ((55, -55), (138, -84), (168, -142)),
        ((55, -25), (144, -5), (184, 58)),
        ((50, 5), (130, 80), (126, 180)),
    ]
    limb_colour = darker(look.coat, 0.5)
    return [
        ground_shadow(35, 200, 340),
        legs(limbs, moment, limb_colour, 19),
        feelers(((22, -125), (28, -148), (20, -162)), moment, limb_colour, 14, 14),
        _spider_body(look),
    ]


@cache
def _stag_beetle_body(look: Look) -> Art:
    return figure(
        _wing_cases(108, 192, 222, look.coat),
        shell(-8, 172, 88, darker(look.coat, 0.25)),
        head(-72, 148, 88, darker(look.coat, 0.25)),
    )


def stag_beetle(look: Look, moment: Moment) -> Layers:
    limbs = [
        ((65, -10), (130, -30), (165, -90)),
        ((80, 65), (150, 60), (192, 105)),
        ((75, 125), (135, 145), (150, 200)),
    ]
    outline = "M-16 0Q4 -30 4 -48L-22 -58L2 -68Q0 -88 -28 -116Q52 -98 44 -44Q40 -18 22 4Z"
    jaw = path(outline, look.marks, darker(look.marks, 0.45))
    return [
        ground_shadow(55, 192, 310),
        legs(limbs, moment, DARK, 18),
        mirrored(jaw.rotated(2 + 12 * moment.swing()).moved(40, -100)),
        _stag_beetle_body(look),
    ]
