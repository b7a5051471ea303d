"""How well what a picture shows stands out against what lies behind it, read from its pixels as
the tests of a whole play read a screen: the picture is drawn once as it is and once without what
is to be read or told apart, and each pixel that changed is weighed against the same pixel behind.
"""

import numpy as np

from content.kit.lettering import unlettered
from content.kit.palette import LUMINANCE_WEIGHTS, linear
from content.kit.picture import Picture

LEAST_TEXT_CONTRAST = 4.5  # for letters that a child reads
LEAST_SHAPE_CONTRAST = 3.0  # for shapes that a child must tell apart

LEAST_CHANGE = 6  # of 255 in a channel: less is the rounding of blended pixels
#: The share of the changed pixels that change less than the clearest change, past the odd stray.
CLEAREST = 0.98
FEWEST_PIXELS = 8
#: A letter's core changes at least this share of the clearest change, its soft edges less; all of
#: a shape is its own.
LETTERS_CORE, SHAPE_CORE = 0.5, 0.0
#: Drawn at this share of their size, near what a window shows of them; enough to read them by.
MEASURING_SCALE = 0.5
OPAQUE = 255

#: The luminance of each value of a channel, so that a picture's pixels are weighed as a colour is.
_LIGHT = np.array([linear(value) for value in range(256)]) * np.array(LUMINANCE_WEIGHTS)[:, None]


class SeeThrough(ValueError):
    """What is measured lies on nothing: the picture needs the ground that the game lays it on."""


def drawn_contrast(drawn: Picture, behind: Picture, core: float) -> float | None:
    """The WCAG ratio at the median of the pixels that changed at least `core` of the clearest
    change, so that soft edges do not lower it; nothing when too few changed to be seen."""
    own, under = (_pixels(picture) for picture in (drawn, behind))
    change = np.abs(own[..., :3] - under[..., :3]).max(axis=-1)
    changed = change >= LEAST_CHANGE
    if np.count_nonzero(changed) < FEWEST_PIXELS:
        return None
    if np.any(under[changed][:, 3] < OPAQUE):
        raise SeeThrough("what is measured lies on a clear part of the picture")
    changes = change[changed]
    clearest = np.sort(changes)[int((changes.size - 1) * CLEAREST)]
    core_pixels = changes >= core * clearest
    ratios = _ratio(own[changed][core_pixels], under[changed][core_pixels])
    return float(np.sort(ratios)[ratios.size // 2])


def letters_contrast(picture: Picture, ground: Picture | None = None) -> float | None:
    """Of the letters set in a picture, against the same picture without them, laid in the middle
    of the ground that the game draws under it where the picture is see-through."""
    return drawn_contrast(_on(picture, ground), _on(unlettered(picture), ground), LETTERS_CORE)


def shapes_contrast(picture: Picture, bare: Picture, ground: Picture | None = None) -> float | None:
    """Of the shapes that `bare`, the same drawing, leaves out, against what lies behind them."""
    return drawn_contrast(_on(picture, ground), _on(bare, ground), SHAPE_CORE)


def marks_contrast(picture: Picture, bare: Picture, ground: Picture | None = None) -> float | None:
    """Of thin marks that `bare` leaves out, as a dashed outline or a question mark, by their core:
    a see-through wash within them, or their soft edges, do not lower it."""
    return drawn_contrast(_on(picture, ground), _on(bare, ground), LETTERS_CORE)


def outline_contrast(
    picture: Picture, bare: Picture, band: float, ground: Picture | None = None
) -> float | None:
    """Of the band `band` wide at the edge of the shapes that `bare` leaves out, against what lies
    behind it: a shape whose fill matches its ground is still told apart by its outline."""
    own, under = (_pixels(_on(p, ground)) for p in (picture, bare))
    changed = np.abs(own[..., :3] - under[..., :3]).max(axis=-1) >= LEAST_CHANGE
    inner = changed
    for _ in range(max(1, round(band * MEASURING_SCALE))):
        padded = np.pad(inner, 1)
        inner = inner & padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:]
    edge = changed & ~inner
    if np.count_nonzero(edge) < FEWEST_PIXELS:
        return None
    if np.any(under[edge][:, 3] < OPAQUE):
        raise SeeThrough("what is measured lies on a clear part of the picture")
    ratios = _ratio(own[edge], under[edge])
    return float(np.sort(ratios)[ratios.size // 2])


def _on(picture: Picture, ground: Picture | None) -> Picture:
    if ground is None:
        return picture
    (left, top, width, height), (x, y, across, down) = ground.box, picture.box
    shift = f"translate({left + (width - across) / 2 - x:g} {top + (height - down) / 2 - y:g})"
    return Picture(f'{ground.svg}<g transform="{shift}">{picture.svg}</g>', ground.box)


def _pixels(picture: Picture) -> np.ndarray:
    return np.asarray(picture.render(MEASURING_SCALE), dtype=int)


def _ratio(own: np.ndarray, under: np.ndarray) -> np.ndarray:
    one, other = _luminance(own), _luminance(under)
    return (np.maximum(one, other) + 0.05) / (np.minimum(one, other) + 0.05)


def _luminance(pixels: np.ndarray) -> np.ndarray:
    return sum(_LIGHT[channel][pixels[:, channel]] for channel in range(3))
