"""A drawing with a box around it, and all that can be done to one.

Coordinates are pixels from the top left; y runs down and angles turn clockwise, in degrees.
"""

from __future__ import annotations

import hashlib
from collections.abc import Iterable, Iterator
from dataclasses import dataclass, replace

from content.kit.palette import BLACK, WHITE, channels
from content.kit.picture import Box, Picture

Point = tuple[float, float]

#: Anchors: points of a box, as shares of its width and height.
CENTRE, TOP, BOTTOM, LEFT, RIGHT = (0.5, 0.5), (0.5, 0), (0.5, 1), (0, 0.5), (1, 0.5)
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 0), (1, 0), (0, 1), (1, 1)


def define(tag: str, attributes: str, children: str) -> tuple[str, str]:
    """An SVG definition named after its content, so that repeats agree, and its reference."""
    name = "k" + hashlib.sha1(f"{tag}{attributes}{children}".encode()).hexdigest()[:12]
    return f'<defs><{tag} id="{name}" {attributes}>{children}</{tag}></defs>', f"url(#{name})"


@dataclass(frozen=True)
class Art:
    """A drawing. Its box is the picture that it makes as a file; every method gives a new one."""

    svg: str
    width: float
    height: float
    left: float = 0
    top: float = 0
    #: Whether it has been given a position. One that has not is centred in whatever holds it.
    placed: bool = False

    @property
    def box(self) -> Box:
        return self.left, self.top, self.width, self.height

    @property
    def size(self) -> tuple[float, float]:
        return self.width, self.height

    def point(self, anchor: Point = CENTRE) -> Point:
        return self.left + self.width * anchor[0], self.top + self.height * anchor[1]

    def asset(self) -> Picture:
        return Picture(self.svg, self.box)

    # Placing

    def at(self, x: float, y: float, anchor: Point = CENTRE) -> Art:
        """Placed with its centre, or another anchor, at (x, y)."""
        from_x, from_y = self.point(anchor)
        return self.moved(x - from_x, y - from_y)

    def moved(self, across: float, down: float) -> Art:
        art = self._wrapped(f'transform="translate({across:g} {down:g})"')
        return replace(art, left=self.left + across, top=self.top + down, placed=True)

    def holding(self, *layers: Layers) -> Art:
        """With these drawn on top. Placed ones count from this drawing's top left corner."""
        return replace(self, svg=self.svg + self._arranged(layers))

    def over(self, *layers: Layers) -> Art:
        """Like `holding`, with these drawn behind."""
        return replace(self, svg=self._arranged(layers) + self.svg)

    # The box

    def scaled(self, factor: float, down: float | None = None, about: Point = CENTRE) -> Art:
        """Larger or smaller, box and all; `down` is another factor for the height."""
        down = factor if down is None else down
        art = self.squashed(factor, down, about)
        width, height = self.width * factor, self.height * down
        x, y = self.point(about)
        return art._boxed((x - width * about[0], y - height * about[1], width, height))

    def fit(self, width: float, height: float | None = None) -> Art:
        """As large as fits in that size, in its own proportions."""
        return self.scaled(min(width / self.width, (height or width) / self.height))

    def framed(self, width: float, height: float | None = None, margin: float = 0) -> Art:
        """What is drawn, as large as fits, in the middle of a picture of exactly that size."""
        height = height or width
        art = self.trimmed().fit(width - 2 * margin, height - 2 * margin)
        return canvas(width, height, art.at(width / 2, height / 2))

    def padded(self, margin: float) -> Art:
        """With more room around it, as an outline, a shadow or a pose needs."""
        left, top, width, height = self.box
        return self._boxed((left - margin, top - margin, width + 2 * margin, height + 2 * margin))

    def trimmed(self) -> Art:
        """With the box shrunk to what is drawn."""
        return self._boxed(self.asset().inked_box())

    def cropped(self, left: float, top: float, width: float, height: float) -> Art:
        """Only that part, counted from the top left corner."""
        return self._boxed((self.left + left, self.top + top, width, height)).rounded(0)

    # Posing: the box stays

    def rotated(self, degrees: float, about: Point = CENTRE) -> Art:
        return self._transformed(f"rotate({degrees:g})", about)

    def leaning(self, degrees: float, about: Point = BOTTOM) -> Art:
        return self._transformed(f"skewX({-degrees:g})", about)

    def squashed(self, across: float, down: float, about: Point = BOTTOM) -> Art:
        return self._transformed(f"scale({across:g} {down:g})", about)

    def nudged(self, across: float, down: float) -> Art:
        return self._wrapped(f'transform="translate({across:g} {down:g})"')

    def flipped(self) -> Art:
        """Facing the other way."""
        return self.squashed(-1, 1, CENTRE)

    # Cutting

    def rounded(self, radius: float) -> Art:
        """Cut off at its box, whose corners have that radius."""
        shape = f'<rect {self._area(0)} rx="{radius:g}"/>'
        return self._with_definition("clip-path", *define("clipPath", "", shape))

    def inside(self, *shapes: Layers) -> Art:
        """Only what lies within these shapes, which are placed as in `holding`."""
        return self._masked(self._stencil(shapes, WHITE))

    def without(self, *shapes: Layers) -> Art:
        """With these shapes cut out of it."""
        whole = f'<rect {self._area(self._spill)} fill="{WHITE}"/>'
        return self._masked(whole + self._stencil(shapes, BLACK))

    # Colouring. All but `faded` are filters, which are slow on whole backgrounds.

    def faded(self, opacity: float) -> Art:
        return self._wrapped(f'opacity="{opacity:g}"')

    def tinted(self, colour: str, amount: float = 1) -> Art:
        """Moved towards one colour; by default all the way, which gives a silhouette."""
        red, green, blue = (amount * channel / 255 for channel in channels(colour))
        keep = 1 - amount
        rows = f"{keep} 0 0 0 {red:g} 0 {keep} 0 0 {green:g} 0 0 {keep} 0 {blue:g} 0 0 0 1 0"
        return self._filtered(f'<feColorMatrix values="{rows}"/>')

    def greyed(self, colour_left: float = 0) -> Art:
        return self._filtered(f'<feColorMatrix type="saturate" values="{colour_left:g}"/>')

    def hue_turned(self, degrees: float) -> Art:
        return self._filtered(f'<feColorMatrix type="hueRotate" values="{degrees:g}"/>')

    def blurred(self, radius: float) -> Art:
        return self._filtered(f'<feGaussianBlur stdDeviation="{radius / 2:g}"/>', radius * 2)

    def outlined(self, thickness: float, colour: str = WHITE) -> Art:
        """With a rim, like a sticker."""
        spread = (
            f'<feGaussianBlur stdDeviation="{thickness / 1.6:g}"/><feComponentTransfer>'
            '<feFuncA type="linear" slope="24" intercept="-1"/></feComponentTransfer>'
        )
        rim = self._filtered(spread, thickness * 2).tinted(colour)
        return replace(self, svg=rim.svg + self.svg)

    def shadowed(self, drop: float = 10, opacity: float = 0.25) -> Art:
        """Lifted off the page by a soft shadow of its own shape."""
        shadow = self.tinted(BLACK).blurred(drop).faded(opacity).nudged(0, drop)
        return replace(self, svg=shadow.svg + self.svg)

    def glowing(self, radius: float, colour: str = WHITE) -> Art:
        halo = self.outlined(radius / 3, colour).tinted(colour).blurred(radius * 2 / 3)
        return replace(self, svg=halo.svg + self.svg)

    @property
    def _spill(self) -> float:
        """How far outside its box a posed drawing may reach and still be filtered."""
        return min(self.width, self.height) / 4

    def _area(self, margin: float) -> str:
        left, top, width, height = self.padded(margin).box
        return f'x="{left:g}" y="{top:g}" width="{width:g}" height="{height:g}"'

    def _boxed(self, box: Box) -> Art:
        return replace(self, left=box[0], top=box[1], width=box[2], height=box[3])

    def _wrapped(self, attributes: str) -> Art:
        return replace(self, svg=f"<g {attributes}>{self.svg}</g>")

    def _transformed(self, change: str, about: Point) -> Art:
        x, y = self.point(about)
        there, back = f"translate({x:g} {y:g})", f"translate({-x:g} {-y:g})"
        return self._wrapped(f'transform="{there} {change} {back}"')

    def _with_definition(self, attribute: str, definition: str, reference: str) -> Art:
        return replace(self, svg=f'{definition}<g {attribute}="{reference}">{self.svg}</g>')

    def _filtered(self, steps: str, reach: float = 0) -> Art:
        area = self._area(self._spill + reach)
        attributes = f'filterUnits="userSpaceOnUse" {area} color-interpolation-filters="sRGB"'
        return self._with_definition("filter", *define("filter", attributes, steps))

    def _masked(self, mask: str) -> Art:
        attributes = f'maskUnits="userSpaceOnUse" {self._area(self._spill)}'
        return self._with_definition("mask", *define("mask", attributes, mask))

    def _stencil(self, shapes: Layers, colour: str) -> str:
        return replace(self, svg=self._arranged(shapes)).tinted(colour).svg

    def _arranged(self, layers: Layers) -> str:
        centre = self.width / 2, self.height / 2
        svg = "".join((art if art.placed else art.at(*centre)).svg for art in flattened(layers))
        return replace(self, svg=svg).nudged(self.left, self.top).svg


#: A drawing, nothing (None), or any nesting of lists and generators of these.
Layers = Art | None | Iterable["Layers"]


def flattened(layers: Layers) -> Iterator[Art]:
    if isinstance(layers, Art):
        yield layers
    elif layers is not None:
        for layer in layers:
            yield from flattened(layer)


def canvas(width: float, height: float, *layers: Layers) -> Art:
    """A clear picture of that size with these drawn on it, first at the back."""
    return Art("", width, height).holding(*layers)


def group(*layers: Layers) -> Art:
    """Drawings as they lie, as one whose box holds them all."""
    arts = list(flattened(layers))
    left, top = min(art.left for art in arts), min(art.top for art in arts)
    right, bottom = map(max, zip(*(art.point(BOTTOM_RIGHT) for art in arts)))
    return Art("".join(art.svg for art in arts), right - left, bottom - top, left, top, True)


def grid(items: Layers, columns: int, gap: float = 0) -> Art:
    """Drawings in equal cells, row by row; a short last row is centred."""
    arts = list(flattened(items))
    width, height = max(art.width for art in arts), max(art.height for art in arts)
    cells = [canvas(width, height, _free(art)) for art in arts]
    starts = range(0, len(cells), columns)
    return column((row(cells[start : start + columns], gap) for start in starts), gap)


def row(items: Layers, gap: float = 0, align: float = 0.5) -> Art:
    """Drawings side by side; `align` is 0 for their tops, 1 for their feet."""
    placed, x = [], 0.0
    for art in flattened(items):
        placed.append(art.at(x, 0, (0, align)))
        x += art.width + gap
    return _free(group(placed))


def column(items: Layers, gap: float = 0, align: float = 0.5) -> Art:
    """Drawings one below the other; `align` is 0 for their left edges, 1 for their right."""
    placed, y = [], 0.0
    for art in flattened(items):
        placed.append(art.at(0, y, (align, 0)))
        y += art.height + gap
    return _free(group(placed))


def _free(art: Art) -> Art:
    return replace(art, placed=False)
