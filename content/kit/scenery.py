"""Whole backgrounds, quiet enough to work on, and the parts to make others from.

`horizon` is the share of the height that lies above the ground.
"""

import random
from collections.abc import Iterator

from content.kit.art import BOTTOM, TOP_LEFT, Art, canvas, flattened
from content.kit.palette import BARK, CREAM, GRASS, HAZE, LEAF, NIGHT, SAND, SKY, SUN, WATER
from content.kit.palette import WHITE, WOOD, blend, darker, lighter
from content.kit.shapes import Paint, circle, clear, curve, ellipse, emoji, glow, line, path, pill
from content.kit.shapes import polygon, rect, smooth, sparkle, standing, vertical
from content.kit.widgets import bubble, grain

#: The design size of a screen.
WIDTH, HEIGHT = 2560, 1800

Area = tuple[float, float, float, float]


def sky(width: float = WIDTH, height: float = HEIGHT, top: str = SKY, bottom: str = HAZE) -> Art:
    return rect(width, height, vertical(top, bottom, bottom))


def cloud(width: float, colour: str = "#f8fcff") -> Art:
    puffs = circle(124, colour).at(104, 62), circle(92, colour).at(188, 70)
    return canvas(300, 136, puffs, pill(300, 72, colour).at(150, 100)).fit(width)


def _lowered(art: Art, drop: float) -> Art:
    return art.moved(0, drop) if drop else art


def clouds(width: float, height: float, seed: int = 0, count: int = 3) -> Art:
    """A few clouds spread over a strip of sky."""
    dice = random.Random(seed)
    puffs = (
        cloud(min(width * dice.uniform(0.11, 0.18), height * 0.9)).at(
            width * (index + dice.uniform(0.3, 0.7)) / count, height * dice.uniform(0.25, 0.75)
        )
        for index in range(count)
    )
    return canvas(width, height, puffs).at(0, 0, TOP_LEFT)


def hills(
    width: float, top: float, bottom: float, fill: Paint, swell: float = 60, bumps: int = 2, seed=0
) -> Art:
    """Land or water from `bottom` up to a line that rolls `swell` above and below `top`."""
    dice, steps = random.Random(seed), 2 * bumps
    side = dice.choice((-1, 1))
    ridge = [
        (
            width * (step - 0.4) / (steps - 0.8),
            top + side * (-1) ** step * swell * dice.uniform(0.5, 1),
        )
        for step in range(steps + 1)
    ]
    return path(f"{smooth(ridge)}V{bottom:g}H{ridge[0][0]:g}Z", fill)


def mountain(width: float, height: float, colour: str = "#a9cde2") -> Art:
    outline = "M0 100C22 80 36 0 50 0C64 0 78 80 100 100Z"
    return canvas(100, 100, path(outline, colour)).scaled(width / 100, height / 100)


def tuft(size: float, colour: str = LEAF) -> Art:
    blades = "M30 100Q26 55 4 32Q34 46 44 78Q42 30 52 0Q64 34 60 78Q70 48 98 36Q76 60 74 100Z"
    return canvas(100, 100, path(blades, colour)).fit(size)


def bush(width: float, colour: str = LEAF) -> Art:
    back = [circle(d, colour).at(x, 150 - d / 2) for x, d in ((55, 110), (150, 150), (243, 114))]
    lights = [
        circle(d, lighter(colour, 0.14)).at(x, y) for x, y, d in ((132, 48, 60), (48, 80, 40))
    ]
    return canvas(300, 150, back, rect(190, 60, colour).at(150, 120), lights).fit(width)


def fence(width: float, height: float, colour: str = CREAM) -> Art:
    count = max(2, round(width / (height * 0.45)))
    rails = (
        rect(width, height * 0.11, darker(colour, 0.14)).at(width / 2, height * y)
        for y in (0.38, 0.74)
    )
    picket = rect(height * 0.22, height, colour, height * 0.09)
    pickets = (picket.at(width * (index + 0.5) / count, height / 2) for index in range(count))
    return canvas(width, height, rails, pickets)


def scattered(things: Art | list[Art], count: int, area: Area, seed: int = 0) -> Iterator[Art]:
    """Copies strewn evenly over (left, top, width, height), smaller towards the back."""
    dice, kinds = random.Random(seed), list(flattened(things))
    left, top, width, height = area
    across = dice.random()
    for index in range(count):
        depth = (index + dice.random()) / count
        across = (across + 0.618 + dice.uniform(-0.08, 0.08)) % 1  # The golden ratio never bunches.
        thing = kinds[index % len(kinds)].scaled(0.6 + 0.4 * depth)
        yield thing.at(left + width * across, top + height * depth)


def land(
    width: float = WIDTH,
    height: float = HEIGHT,
    horizon: float = 0.5,
    colour: str = GRASS,
    air: str = HAZE,
    shade: str = "#1f7a35",
    seed: int = 0,
) -> Art:
    """Hills and grassy ground, fading to `air` far away and deepening to `shade` nearby."""
    top, deep = height * horizon, blend(colour, shade, 0.35)
    far = hills(
        width, top - height * 0.07, height, blend(colour, air, 0.42), height * 0.055, 2, seed
    )
    near = hills(
        width, top, height, vertical(colour, blend(colour, deep, 0.9)), height * 0.015, 1, seed
    )
    field = (0, top + height * 0.05, width, height * 0.95 - top)
    tufts = scattered(tuft(height * 0.034, clear(darker(deep, 0.1), 0.45)), 34, field, seed)
    return canvas(width, height, far, near, tufts).rounded(0)


def meadow(
    width: float = WIDTH,
    height: float = HEIGHT,
    horizon: float = 0.5,
    seed: int = 0,
    *,
    cloud_count: int = 3,
    clouds_drop: float = 0,
) -> Art:
    """`clouds_drop` lowers the clouds, and two clouds keep the middle of the sky clear."""
    top = height * horizon
    peak = mountain(width * 0.55, min(height * 0.3, top * 0.6))
    return sky(width, height).holding(
        _lowered(clouds(width, top * 0.55, seed, cloud_count), clouds_drop),
        peak.at(width * random.Random(seed).uniform(0.15, 0.9), top, BOTTOM),
        land(width, height, horizon, seed=seed),
    )


def savanna(
    width: float = WIDTH,
    height: float = HEIGHT,
    horizon: float = 0.5,
    seed: int = 0,
    *,
    clouds_drop: float = 0,
) -> Art:
    top, air = height * horizon, "#fff0c9"
    return sky(width, height, "#8fd0ec", air).holding(
        glow(height * 0.5, air).holding(circle(height * 0.15, SUN)).at(width * 0.2, top * 0.4),
        _lowered(clouds(width, top * 0.5, seed, 2), clouds_drop),
        mountain(width * 0.6, top * 0.55, "#c9bfd3").at(width * 0.72, top, BOTTOM),
        land(width, height, horizon, "#ecd070", air, "#c98a35", seed),
    )


def forest(
    width: float = WIDTH, height: float = HEIGHT, horizon: float = 0.6, seed: int = 0
) -> Art:
    top, air, dice = height * horizon, "#e3f5d4", random.Random(seed)
    trunks = [
        rect(width * girth * dice.uniform(0.7, 1.2), height, blend(BARK, air, distance)).at(
            width * (index + dice.uniform(0.2, 0.8)) / count, height / 2
        )
        for count, girth, distance in ((9, 0.022, 0.82), (5, 0.04, 0.62))
        for index in range(count)
    ]
    canopy = [
        circle(height * dice.uniform(0.26, 0.36), colour).at(width * index / 9, height * drop)
        for colour, drop in ((blend(LEAF, air, 0.45), 0.05), (LEAF, -0.04))
        for index in range(10)
    ]
    shrubs = scattered(
        bush(width * 0.16, blend(LEAF, GRASS)), 4, (0, top - height * 0.03, width, 0), seed
    )
    ground = land(width, height, horizon, air=air, seed=seed)
    return sky(width, height, "#b5e3b8", air).holding(trunks, canopy, ground, shrubs)


#: Where the night's moon stands, as shares of the width and of the height from the top: low
#: enough to stay whole when a wide window crops a tenth off the top.
MOON_PLACE = (0.84, 0.22)


def moon(height: float = HEIGHT) -> Art:
    """The night's crescent, as `night` draws it in the middle of its light."""
    return emoji("crescent-moon", height * 0.15)


def night(
    width: float = WIDTH,
    height: float = HEIGHT,
    horizon: float = 0.75,
    seed: int = 0,
    *,
    with_moon: bool = True,
) -> Art:
    """A starry sky over dark land. Without the moon, its light still shines where it would
    stand, for a screen that shows the moon as a picture of its own."""
    top, air = height * horizon, "#5b62ad"
    lights = [sparkle(height * 0.028, "#fff3b8"), circle(height * 0.007, WHITE), circle(5, HAZE)]
    light = glow(height * 0.4, air)
    return rect(width, height, vertical(NIGHT, air)).holding(
        scattered(lights, 60, (0, 0, width, top * 0.85), seed),
        (light.holding(moon(height)) if with_moon else light).at(
            width * MOON_PLACE[0], height * MOON_PLACE[1]
        ),
        land(width, height, horizon, "#2f6566", air, NIGHT, seed),
    )


def water(width: float, height: float, colour: str = WATER, seed: int = 0) -> Art:
    """A stretch of water seen from its bank."""
    ripple = pill(width * 0.06, max(4, width * 0.004), clear(WHITE, 0.35))
    ripples = scattered(ripple, 22, (0, height * 0.08, width, height * 0.86), seed)
    return rect(width, height, vertical(lighter(colour, 0.3), colour)).holding(ripples).rounded(0)


def pond(
    width: float = WIDTH,
    height: float = HEIGHT,
    horizon: float = 0.35,
    seed: int = 0,
    *,
    cloud_count: int = 3,
    clouds_drop: float = 0,
) -> Art:
    depth = height * (0.9 - horizon)
    bank = ellipse(width * 1.1, depth * 1.5, SAND)
    pool = ellipse(width * 1.06, depth * 1.42, vertical(lighter(WATER, 0.35), WATER, WATER))
    ripple = pill(width * 0.06, height * 0.006, clear(WHITE, 0.35))
    sky_and_land = meadow(
        width, height, horizon, seed, cloud_count=cloud_count, clouds_drop=clouds_drop
    )
    return sky_and_land.holding(
        bank.holding(pool).at(width / 2, height - depth * 0.25),
        scattered(
            ripple, 14, (width * 0.15, height - depth * 0.7, width * 0.7, depth * 0.65), seed
        ),
    )


def beach(
    width: float = WIDTH,
    height: float = HEIGHT,
    horizon: float = 0.4,
    seed: int = 0,
    *,
    cloud_count: int = 3,
    clouds_drop: float = 0,
) -> Art:
    top = height * horizon
    shore = top + (height - top) * 0.35
    grains = circle(height * 0.008, darker(SAND, 0.12))
    return sky(width, height).holding(
        _lowered(clouds(width, top * 0.7, seed, cloud_count), clouds_drop),
        water(width, (height - top) / 2, seed=seed).at(0, top, TOP_LEFT),
        hills(width, shore - height * 0.015, height, "#f2fbff", height * 0.022, 3, seed),
        hills(width, shore, height, vertical(lighter(SAND), SAND), height * 0.02, 3, seed),
        scattered(grains, 50, (0, shore + height * 0.05, width, height - shore), seed),
    )


def underwater(width: float = WIDTH, height: float = HEIGHT, horizon: float = 0.85, seed=0) -> Art:
    bed, light = height * horizon, vertical(clear(WHITE, 0.22), clear(WHITE))
    beams = [
        polygon(
            [(x, 0), (x + width * 0.06, 0), (x + width * 0.02, bed), (x - width * 0.14, bed)], light
        )
        for x in (width * share for share in (0.2, 0.5, 0.82))
    ]
    weeds = [
        seaweed(height * tall).at(width * x, bed + height * 0.04, BOTTOM)
        for x, tall in ((0.03, 0.34), (0.075, 0.24), (0.92, 0.22), (0.965, 0.36))
    ]
    return rect(width, height, vertical("#7fd6f0", "#2c8fcb")).holding(
        beams,
        hills(width, bed - height * 0.08, height, "#2f86bd", height * 0.05, 3, seed + 1),
        weeds,
        hills(width, bed, height, vertical(SAND, darker(SAND, 0.1)), height * 0.02, 2, seed),
        scattered(bubble(height * 0.03).faded(0.6), 14, (0, 0, width, bed * 0.9), seed),
    )


def seaweed(height: float, colour: str = "#35ad83") -> Art:
    stem = [(30 + 12 * (-1) ** step, 290 - 56 * step) for step in range(6)]
    return canvas(60, 300, curve(stem, colour, 20)).fit(height)


def boards(width: float = WIDTH, height: float = HEIGHT, colour: str = WOOD, count: int = 6) -> Art:
    """A wooden table top, floor or wall."""
    tall = height / count
    planks = (
        rect(width, tall + 1, lighter(colour, 0.06 * (index % 2)))
        .holding(
            grain(width, tall, colour, index), line([(0, 0), (width, 0)], darker(colour, 0.18))
        )
        .at(0, index * tall, TOP_LEFT)
        for index in range(count)
    )
    return canvas(width, height, planks).rounded(0)


def room(
    width: float = WIDTH, height: float = HEIGHT, horizon: float = 0.72, wall: str = "#fbe6bd"
) -> Art:
    """A papered wall above a wooden floor."""
    floor = height * horizon
    stripe = rect(width / 32, floor, lighter(wall, 0.25))
    return rect(width, height, wall).holding(
        (stripe.at(width * (index + 0.25) / 16, 0, TOP_LEFT) for index in range(16)),
        boards(width, height - floor, lighter(WOOD, 0.15), 4).at(0, floor, TOP_LEFT),
        rect(width, height * 0.012, clear(BARK, 0.25)).at(0, floor, TOP_LEFT),
        rect(width, height * 0.035, CREAM).at(width / 2, floor, BOTTOM),
    )


def window(width: float, height: float, frame: str = CREAM) -> Art:
    """A window on the meadow, for a room's wall."""
    bar = min(width, height) * 0.05
    return canvas(
        width,
        height,
        meadow(width - bar, height - bar, 0.72).rounded(bar),
        rect(bar * 0.7, height, frame),
        rect(width, bar * 0.7, frame),
        rect(width, height, None, bar * 1.5, frame, bar * 1.3),
    )


def tree(height: float, x: float, ground: float, kind: str = "deciduous-tree") -> Art:
    return standing(emoji(kind, height), x, ground)
