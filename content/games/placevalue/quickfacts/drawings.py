"""Quick facts' setting: a starry cave wall with a panel for the column of facts, a gauge for the
current one, and gems that grow brighter as the combo grows."""

from content.kit import *

#: Dark enough that the faded facts waiting in the column keep their contrast.
CAVE_TOP = "#1f2347"
CAVE_BOTTOM = "#2c2650"
#: The colour of the gems and the gauge at each combo level, from 0 to 5.
LEVELS = ["#cfd8e3", "#9be3a0", "#8fd3f7", "#c9a8f5", "#f7a8b8", "#ffd86b"]
GEM_SIZE = (250, 250)
GAUGE_SIZE = (900, 200)
PANEL_SIZE = (1000, 1160)


def cave() -> Art:
    dots = scenery.scattered(sparkle(26, clear(WHITE, 0.5)), 40, (40, 40, 2520, 1760), seed=7)
    return rect(WIDTH, HEIGHT, vertical(CAVE_TOP, CAVE_BOTTOM)).holding(dots)


def panel() -> Art:
    """Only a frame: it lies over the column of facts, so it must not dim them."""
    width, height = PANEL_SIZE
    return rect(width, height, None, 60, clear(lighter(NIGHT, 0.4), 0.9), 10)


def gauge_track() -> Art:
    """The gauge's empty shape, under it: as the time runs out, the fact stays on a whole pill."""
    width, height = GAUGE_SIZE
    return pill(width, height, darker(NIGHT, 0.1), stroke=lighter(NIGHT, 0.45), thickness=8)


def gauge(level: int) -> Art:
    """Its shape is where the current fact shows; it is light so that the fact reads in black."""
    width, height = GAUGE_SIZE
    colour = LEVELS[level]
    stars = (star(46, lighter(colour, 0.5)).at(60 + 56 * i, 40) for i in range(level))
    return canvas(
        width, height, pill(width, height, vertical(lighter(colour, 0.45), colour)), stars
    )


def _facets(size: float, colour: str) -> Art:
    top = [(size * 0.2, size * 0.12), (size * 0.8, size * 0.12), (size * 0.96, size * 0.38)]
    body = [
        (size * 0.2, size * 0.12),
        (size * 0.8, size * 0.12),
        (size * 0.96, size * 0.38),
        (size * 0.5, size * 0.94),
        (size * 0.04, size * 0.38),
    ]
    crown = [
        (size * 0.2, size * 0.12),
        (size * 0.8, size * 0.12),
        (size * 0.96, size * 0.38),
        (size * 0.04, size * 0.38),
    ]
    return canvas(
        size,
        size,
        polygon(body, darker(colour, 0.12), 8),
        polygon(crown, lighter(colour, 0.35), 6),
        polygon(top, clear(WHITE, 0.25), 4),
    )


def gem(level: int) -> Art:
    width, height = GEM_SIZE
    return canvas(width, height, _facets(width, LEVELS[level]))


def gem_shadow() -> Art:
    return canvas(*GEM_SIZE, _facets(GEM_SIZE[0], BLACK).faded(0.6))


def crack() -> Art:
    width, height = GEM_SIZE
    lines = [
        [(125, 30), (110, 95), (140, 140), (118, 210)],
        [(110, 95), (60, 110)],
        [(140, 140), (200, 120)],
    ]
    return canvas(width, height, (line(points, INK, 7) for points in lines))


def fragment(index: int) -> Art:
    size = 90
    colour = LEVELS[index % len(LEVELS)]
    corners = [(10, 20 + index * 4), (80, 10), (70 - index * 3, 80)]
    return canvas(size, size, polygon(corners, lighter(colour, 0.2), 4))


def icon_motif() -> list[Art]:
    return [
        gem(level).scaled(0.36).at(70 + 55 * level, 125 + 20 * (level % 2)) for level in range(2, 5)
    ]
