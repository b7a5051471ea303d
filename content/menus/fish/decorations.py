"""The plants, shells and corals that the math course adds to the sea world."""

from content.kit import *
from content.menus.brushwork import *

ROCK = "#9c9aa6"


def _on_rock(*layers: Layers) -> Art:
    return sheet(layers, skin("M44 190Q46 164 76 166Q100 156 124 166Q154 164 156 190Z", ROCK))


def marimo(colour: str) -> Art:
    def moss_ball(x: float, y: float, size: float) -> Layers:
        fuzz = spots(darker(colour, 0.1), size / 8, *ring_points(26, size / 2, (x, y)))
        specks = spots(lighter(colour, 0.3), size / 14, *ring_points(7, size / 4, (x - 4, y - 6)))
        return [fuzz, skin(oval(x, y, size, size), colour, specks)]

    return sheet(moss_ball(80, 112, 112), moss_ball(150, 138, 62))


def starfish(colour: str) -> Art:
    centre = (100, 104)
    pairs = zip(ring_points(5, 90, centre), ring_points(5, 40, centre, 36))
    outline = smooth([point for pair in pairs for point in pair], closed=True)
    knobs = [
        spots(lighter(colour, 0.6), size, *ring_points(5, reach, centre))
        for reach, size in ((22, 11), (44, 9), (64, 7))
    ]
    return sheet(skin(outline, colour, knobs))


def _scallop(colour: str) -> Layers:
    ribs = [
        turned(skin("M100 170L85 62a15 16 0 0 1 30 0Z", colour), angle, (100, 170))
        for angle in (-39, 39, -26, 26, -13, 13, 0)
    ]
    return [soft("M68 150H132L126 174H74Z", darker(colour, 0.14), 8), ribs]


def seashell(colour: str) -> Art:
    return sheet(_scallop(colour))


def pearl_shell() -> Art:
    lid = sheet(_scallop("#c9a8ec")).nudged(0, -28)
    dish = skin("M22 136Q30 184 100 184Q170 184 178 136Z", "#a983d6"), spot(
        100, 136, 156, "#fde3ef", 40
    )
    return sheet(lid, dish, ball(56, "#fffaf0").at(100, 118), sparkle(30).at(124, 96))


def plant(colour: str) -> Art:
    def blade(angle: float, top: float, shade: str) -> Art:
        shape = skin(f"M100 176Q70 {top + 60} 100 {top}Q130 {top + 60} 100 176Z", shade)
        return turned([shape, stroke(f"M100 170V{top + 24}", lighter(shade), 2)], angle, (100, 176))

    back = [blade(angle, 46, darker(colour, 0.15)) for angle in (-42, 42)]
    return _on_rock(back, [blade(angle, 14 + abs(angle) / 2, colour) for angle in (-20, 20, 0)])


def seaweed() -> Art:
    fronds = ((74, 130, "#2f9c6c"), (126, 140, "#58b947"), (100, 170, "#8fc93a"))
    return _on_rock(
        scenery.seaweed(tall, colour).scaled(1.4, 1).at(x, 178, BOTTOM)
        for x, tall, colour in fronds
    )


def cabbage_coral(colour: str) -> Art:
    def ruffle(reach: float, shade: str) -> Art:
        rim = ring_points(20, reach, (100, 170), 9)
        upper = [point for point in rim if point[1] < 160]
        edge = spots(lighter(shade, 0.5), reach / 2.6, *upper), spots(
            shade, reach / 2.6 - 8, *upper
        )
        return sheet(
            edge,
            path(f"M{100 - reach} 160a{reach} {reach * 0.92} 0 0 1 {2 * reach} 0L100 180Z", shade),
        )

    return _on_rock(
        ruffle(80, darker(colour, 0.2)), ruffle(56, colour), ruffle(32, lighter(colour, 0.2))
    )


def mushroom_coral(colour: str) -> Art:
    def cap(x: float, y: float, width: float) -> Layers:
        polyps = spots(
            lighter(colour, 0.6),
            7,
            *(
                (x + width * across, y - width * up)
                for across, up in ((-0.26, 0.08), (0, 0.2), (0.24, 0.1), (0, 0.04))
            ),
        )
        dome = f"M{x - width / 2} {y}q{width / 2} {-width * 0.7} {width} 0q{-width / 2} {width * 0.25} {-width} 0Z"
        return [
            stroke(f"M{x} {y}Q{x} 160 100 178", lighter(colour, 0.55), width / 5),
            skin(dome, colour, polyps),
        ]

    return _on_rock(cap(100, 70, 104), cap(50, 124, 72), cap(150, 128, 66))


def coral(colour: str) -> Art:
    arms = "M100 176V48M100 150Q52 144 50 84M100 128Q148 122 150 62M100 96Q76 90 74 56M52 118Q28 116 26 100M144 102Q174 104 176 84M100 76Q122 70 122 36"
    return _on_rock(
        stroke(arms, darker(colour, 0.15), 19), sheet(stroke(arms, colour, 14)).nudged(-2, -2)
    )


def _branches(x: float, y: float, angle: float, length: float, depth: int, colour: str) -> Layers:
    (tip,) = ring_points(1, length, (x, y), angle)
    twig = line([(x, y), tip], colour, 3 + depth * 2.2)
    if not depth:
        return [twig, spot(*tip, 7, lighter(colour, 0.6))]
    return [
        twig,
        [_branches(*tip, angle + turn, length * 0.78, depth - 1, colour) for turn in (-26, 24)],
    ]


def branch_coral() -> Art:
    return _on_rock(_branches(100, 176, angle, 42, 3, "#3fb7d9") for angle in (-30, 0, 30))


def pan_coral() -> Art:
    def table(x: float, y: float, width: float) -> Layers:
        stem = path(
            f"M{x - width / 3} {y}Q{x - 6} {y + 20} 90 176H110Q{x + 6} {y + 20} {x + width / 3} {y}Z",
            "#c9793f",
        )
        rings = [
            stroke(oval(x, y, width * share, width * share / 4), "#ffe0a0", 2)
            for share in (0.4, 0.72)
        ]
        return [stem, skin(oval(x, y, width, width / 3.6), "#f6ad4e", rings)]

    return _on_rock(table(104, 62, 130), table(58, 108, 96), table(142, 130, 84))


def tube_coral(colour: str) -> Art:
    def tube(angle: float, top: float) -> Art:
        wall = skin(f"M90 178L83 {top}H117L110 178Z", colour)
        mouth = spot(100, top, 38, lighter(colour, 0.35), 18), spot(
            100, top, 24, darker(colour, 0.45), 9
        )
        return turned([wall, mouth], angle, (100, 200))

    return _on_rock(
        tube(angle, top) for angle, top in ((-16, 44), (14, 30), (-34, 92), (32, 84), (-1, 86))
    )


def anemone(colour: str) -> Art:
    def arm(angle: float) -> Art:
        return turned(
            [stroke("M100 128Q88 90 102 56", colour, 13), spot(102, 56, 15, lighter(colour, 0.6))],
            angle,
            (100, 128),
        )

    foot = skin("M66 176Q76 150 66 126Q100 112 134 126Q124 150 134 176Z", darker(colour, 0.2))
    return _on_rock([arm(angle) for angle in range(-84, 85, 21)], foot)


def lotus(hue: float) -> Art:
    return emoji("lotus", SIDE).hue_turned(hue)


def murex() -> Art:
    ivory = "#f9e6c8"
    spines = "M44 92L30 62M68 78L60 40M94 72L96 30M120 78L132 42M142 92L160 66M62 124L50 152M90 132L88 166M122 128L132 158"
    whorls = stroke("M42 80q-10 24 2 44M66 70q-12 34 2 66M94 66q-12 36 0 72", "#d99a5b", 5)
    shell = skin(
        "M10 104Q60 64 104 68Q138 74 152 100L194 112L150 118Q110 146 66 130Z", ivory, whorls
    )
    return sheet(
        stroke(spines, "#ecc99a", 7),
        shell,
        turned(spot(122, 110, 44, "#f59aa8", 26), -8, (122, 110)),
    )


def barnacles() -> Art:
    def shell(x: float, y: float, size: float) -> Art:
        plates = stroke("M76 170L88 110M100 172V110M124 170L112 110", "#b79bc4", 3)
        cone = sheet(
            skin("M56 166L80 108H120L144 166Q100 180 56 166Z", "#eadff0", plates),
            spot(100, 108, 44, SAND, 16),
            spot(100, 108, 28, "#5c4468", 8),
        )
        return cone.squashed(size, size, (0.5, 0.85)).nudged(x - 100, y - 170)

    rock = skin("M12 186Q12 120 70 112Q110 96 150 120Q190 130 188 186Z", ROCK)
    return sheet(
        rock, shell(98, 126, 1), shell(50, 162, 0.8), shell(150, 164, 0.85), shell(100, 178, 0.6)
    )


def pot() -> Art:
    weed = scenery.seaweed(110).at(150, 186, BOTTOM)
    return sheet(
        weed, emoji("amphora", 170).rotated(-16).at(92, 104), ellipse(170, 30, SAND).at(100, 182)
    )


def hermit_crab() -> Art:
    red = "#f0603f"
    legs = stroke(
        "M112 140L100 158L104 174M126 142L122 162L130 176M140 140L146 160L154 172",
        darker(red, 0.1),
        7,
    )
    spiral = stroke(
        "M78 100q8 -4 8 6q-2 14 -18 10q-16 -8 -8 -26q14 -20 38 -6q20 18 4 46", "#c98a52", 4
    )
    shell = skin(
        "M14 62Q60 48 96 60Q134 80 124 124Q100 160 60 146Q26 128 14 62Z", "#fbe0b0", spiral
    )
    claw = skin("M154 138Q152 112 182 112L172 128L194 126Q190 154 166 150Z", red)
    stalks = stroke("M134 116L132 88M150 116L156 88", red, 5)
    body = skin(oval(136, 126, 56, 42), red), stroke("M136 126q7 7 14 0", PUPIL, 2.5)
    return sheet(
        legs, stalks, shell, body, claw, eye(133, 84, 9, white=True), eye(158, 84, 9, white=True)
    )


def giant_clam() -> Art:
    lips = "M22 104" + "q13 -30 26 0t26 0" * 3
    ribs = stroke(
        "M36 104L84 172M62 116L92 172M88 100L98 172M114 116L106 172M140 100L112 172M166 116L120 172",
        "#cbbfa8",
        4,
    )
    upper = skin("M20 100Q30 44 100 44Q170 44 180 100Z", "#e3d9c4")
    lower = skin(f"{lips}Q170 172 100 174Q30 172 22 104Z", "#f6efdf", ribs)
    mantle = spot(100, 96, 160, "#2a7fd4", 56), spots(
        "#7ff0e0", 6, *((x, 80 + x % 3 * 4) for x in range(48, 160, 13))
    )
    return sheet(upper, mantle, lower, stroke(lips, "#6a4fc9", 8))


def submarine() -> Art:
    windows = [
        circle(30, lighter(SKY, 0.3), stroke=CORAL, thickness=5).at(x, 118) for x in (72, 110, 148)
    ]
    periscope = stroke("M108 64V36H126", ROCK, 8)
    screw = stroke("M30 120H14", ROCK, 6), spots(CORAL, 15, (12, 109), (12, 131))
    tower = skin("M78 92L86 58H130L138 92Z", AMBER)
    return sheet(periscope, screw, tower, skin(oval(108, 120, 164, 82), SUN), windows)
