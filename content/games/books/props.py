"""The figures and stage properties that the books' pictures are composed of.

The illustrations of animals face left. Pictures are drawn on one of three stages, and scaled to the
book's layout afterwards.
"""

from content.kit import *

SQUARE_STAGE = (1200, 1000)
WIDE_STAGE = (1600, 1000)
TALL_STAGE = (1000, 1350)

SKIN = "#a56c43"
MUD = "#7a5230"
RAIN_CLOUD = "#8494ab"


def figure(name: str, height: float) -> Art:
    """An illustration of just that height, with no room around it."""
    art = emoji(name).trimmed()
    return art.scaled(height / art.height)


def facing_left(name: str, height: float, x: float, ground: float) -> Art:
    return standing(figure(name, height), x, ground)


def facing_right(name: str, height: float, x: float, ground: float) -> Art:
    return standing(figure(name, height).flipped(), x, ground)


#: For what has no face.
set_down = facing_left


def saying(words: str, x: float, y: float, tail: float = 0.3) -> Art:
    """A speech bubble whose tail points at (x, y)."""
    lettering = text(words, 72, INK)
    return speech_bubble(max(260, lettering.width + 90), 160, lettering, tail=tail).at(
        x, y, (tail, 1)
    )


def thinking_of(thing: Art, x: float, y: float, size: float = 300) -> Art:
    """A thought that rises to the right from (x, y)."""
    ring = ring_points(9, size * 0.36, (size / 2, size / 2))
    puffs = (circle(size * 0.34, WHITE).at(*point) for point in ring)
    thought = canvas(size, size, circle(size * 0.8, WHITE), puffs, thing.fit(size * 0.6))
    trail = circle(26, WHITE).at(x, y), circle(44, WHITE).at(x + 34, y - 44)
    return group(trail, thought.at(x + 30, y - 50, BOTTOM_LEFT))


def hearts(x: float, y: float) -> Art:
    return group(
        emoji("red-heart", 90).rotated(-12).at(x, y),
        emoji("red-heart", 56).rotated(14).at(x + 85, y - 55),
    )


def gust(x: float, y: float, length: float = 360) -> Art:
    """A curl of wind that blows to the right."""
    curl = path("M8 70H250C330 70 320 6 275 10C245 14 250 44 270 44", None, WHITE, 12)
    streak = line([(60, 108), (330, 108)], WHITE, 12)
    return canvas(360, 120, curl, streak).fit(length).faded(0.85).at(x, y)


def rainy(scene: Art) -> Art:
    """A scene under a dark sky, in falling rain."""
    width, height = scene.size
    drop = pill(7, 46, "#e4f3ff").rotated(14)
    # A bank of clouds, each whole within the picture rather than cut flat by its edges.
    cloud = scenery.cloud(width * 0.36, RAIN_CLOUD)
    clouds = (
        cloud.at(width * share, cloud.height / 2 + 12 + 40 * (index % 2))
        for index, share in enumerate((0.19, 0.397, 0.603, 0.81))
    )
    drops = scenery.scattered(drop, 90, (0, 140, width, height - 140), seed=3)
    return scene.holding(rect(width, height, clear(NIGHT, 0.2)), drops, clouds)


def child(head: str, clothes: str, height: float, arms_up: bool = False, dress: bool = True) -> Art:
    """Someone seen from the front, under the illustration of their head."""
    reach = 130 if arms_up else 345
    arms = [line([(150 + 40 * s, 230), (150 + 132 * s, reach)], SKIN, 30) for s in (-1, 1)]
    legs = [line([(150 + 32 * s, 380), (150 + 34 * s, 490)], SKIN, 34) for s in (-1, 1)]
    shoes = [pill(66, 32, INK).at(150 + 44 * side, 504) for side in (-1, 1)]
    if dress:
        hem = line([(76, 384), (224, 384)], lighter(clothes, 0.6), 12)
        body = [polygon([(112, 212), (188, 212), (228, 402), (72, 402)], clothes, 14), hem]
    else:
        shorts = [rect(62, 100, INDIGO, 12).at(150 + 31 * side, 385) for side in (-1, 1)]
        body = [shorts, rect(128, 160, clothes, 30).at(150, 278)]
    face = figure(f"{head}-medium-dark-skin-tone", 200).at(150, 212, BOTTOM)
    return canvas(300, 520, arms, legs, shoes, body, face).scaled(height / 520)


def filling(picture: Art, width: float, height: float, keep: float = 0.5) -> Art:
    """A picture that covers that size. `keep` is 0 to keep its top and 1 to keep its foot."""
    large = picture.scaled(max(width / picture.width, height / picture.height))
    return large.cropped((large.width - width) / 2, (large.height - height) * keep, width, height)
