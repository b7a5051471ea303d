"""Things to touch and things to read from. Each is exactly the size that it is asked for."""

import random

from content.kit.art import BOTTOM, TOP, TOP_LEFT, Art, Layers, canvas
from content.kit.palette import AMBER, BARK, CORAL, CREAM, SAND, WHITE, WOOD
from content.kit.palette import blend, darker, lighter
from content.kit.shapes import circle, clear, curve, ellipse, emoji, pill, polygon, radial, rect
from content.kit.symbols import symbol

#: Where the fingertip of `hand` is, as an anchor.
FINGERTIP = (0.36, 0.02)


def _corner(width: float, height: float) -> float:
    return min(min(width, height) * 0.2, 64)


def _edge_colour(colour: str) -> str:
    return "#dcc9a0" if colour in (CREAM, WHITE) else darker(colour, 0.28)


def slab(
    width: float,
    height: float,
    colour: str = CREAM,
    *face: Layers,
    radius: float | None = None,
    depth: float | None = None,
    pressed: bool = False,
) -> Art:
    """A key or tile with a darker lower edge. `face` is drawn on its top and sinks with it."""
    radius = _corner(width, height) if radius is None else radius
    depth = max(3, min(min(width, height) * 0.07, 22)) if depth is None else depth
    sunk = depth * 0.75 if pressed else 0
    top = rect(width, height - depth, darker(colour, 0.08) if pressed else colour, radius)
    edge = rect(width, height - sunk, _edge_colour(colour), radius)
    return canvas(
        width, height, edge.at(0, sunk, TOP_LEFT), top.holding(face).at(0, sunk, TOP_LEFT)
    )


def button(size: float, sign: str | Art, colour: str = AMBER, pressed: bool = False) -> Art:
    """A round button with a symbol (by name) or any drawing on it."""
    face = symbol(sign, size * 0.54) if isinstance(sign, str) else sign
    return slab(size, size, colour, face, radius=size / 2, pressed=pressed)


def card(
    width: float, height: float, colour: str = AMBER, *face: Layers, paper: str = CREAM
) -> Art:
    """Paper in a coloured border."""
    border = max(4, min(min(width, height) * 0.05, 24))
    radius = _corner(width, height) * 0.7
    inner = rect(width - 2 * border, height - 3 * border, paper, radius - border * 0.7)
    return slab(width, height, colour, inner.holding(face), radius=radius, depth=border)


def slot(width: float, height: float, colour: str = WOOD, radius: float | None = None) -> Art:
    """A hollow, in a surface of that colour, for something to be put in."""
    radius = _corner(width, height) if radius is None else radius
    depth = max(3, min(min(width, height) * 0.05, 14))
    floor = rect(width, height - depth, darker(colour, 0.2), radius).at(width / 2, height, BOTTOM)
    return rect(width, height, darker(colour, 0.38), radius).holding(floor)


def felt_tray(width: float, height: float, felt: str, colour: str = WOOD) -> Art:
    """A whole tray with a hollow of felt, for cards to lie in. It keeps its look when it is
    stretched between corners of 100."""
    rim = slab(width, height, colour, radius=56, depth=14)
    hollow = slot(width - 36, height - 50, felt, 42).at(18, 18, TOP_LEFT)
    return canvas(width, height, rim, hollow)


def grain(width: float, height: float, colour: str = WOOD, seed: int = 0) -> Art:
    """The faint lines of wood, to lay on a surface of that colour."""
    dice, lines = random.Random(seed), []
    for index in range(max(2, round(height / 55))):
        y = height * (index + dice.uniform(0.3, 0.7)) / max(2, round(height / 55))
        length = width * dice.uniform(0.15, 0.45)
        start = dice.uniform(width * 0.05, width * 0.95 - length)
        points = [(start + length * step / 3, y + dice.uniform(-4, 4)) for step in range(4)]
        lines.append(curve(points, darker(colour, 0.1), 5))
    return canvas(width, height, lines)


def plank(width: float, height: float, colour: str = WOOD, *face: Layers) -> Art:
    """A wooden board with a nail in each corner."""
    inset = min(min(width, height) * 0.2, 44)
    nail = circle(inset * 0.45, darker(colour, 0.4))
    nails = [nail.at(x, y) for x in (inset, width - inset) for y in (inset, height - inset * 1.4)]
    lines = grain(width - inset * 2, height - inset * 2, colour)
    return slab(width, height, colour, lines, nails, face, radius=inset * 0.8)


def panel(
    width: float, height: float, colour: str = WOOD, *face: Layers, paper: str = CREAM
) -> Art:
    """A large framed board for a popup or a question."""
    border = max(10, min(min(width, height) * 0.06, 48))
    radius = _corner(width, height)
    inner_width, inner_height = width - 2 * border, height - 2.5 * border
    recess = rect(inner_width, inner_height, _edge_colour(paper), radius * 0.6)
    sheet = rect(inner_width, inner_height - border * 0.2, paper, radius * 0.6)
    shine = pill(width - 2 * radius, border * 0.2, lighter(colour, 0.35))
    inside = recess.holding(sheet.at(inner_width / 2, inner_height, BOTTOM), face)
    return slab(width, height, colour, shine.at(width / 2, border * 0.4), inside, depth=border / 2)


def sign(width: float, height: float, *face: Layers, colour: str = WOOD, post: float = 0.35) -> Art:
    """A board on a post, which takes the lower share `post` of the height."""
    pole = rect(min(width * 0.12, 70), height * 0.9, BARK, 10).at(width / 2, height, BOTTOM)
    board = plank(width, height * (1 - post), colour, face)
    return canvas(width, height, pole, board.at(width / 2, 0, TOP))


def ribbon(width: float, height: float, colour: str = CORAL, *face: Layers) -> Art:
    """A banner with folded tails. Its band is the upper four fifths."""
    band, tail, drop = height * 0.8, min(height * 0.9, width * 0.18), height * 0.2
    tuck = tail * 0.65
    end = [(0, drop), (tail, drop), (tail, height), (0, height), (tail * 0.3, drop + band / 2)]
    fold = [(tuck, band - 4), (tail, band - 4), (tail, height)]
    left = canvas(
        width, height, polygon(end, darker(colour, 0.2)), polygon(fold, darker(colour, 0.5))
    )
    front = rect(width - 2 * tuck, band, colour, band * 0.08).holding(face)
    return canvas(width, height, left, left.flipped(), front.at(width / 2, 0, TOP))


def speech_bubble(
    width: float, height: float, *face: Layers, colour: str = WHITE, tail: float = 0.3
) -> Art:
    """`tail` is where it points down, as a share of the width."""
    drop = min(height * 0.18, 70)
    body, x = height - drop, width * tail
    point = polygon(
        [(x - drop / 2, body - 8), (x + drop / 2, body - 8), (x, height - 6)], colour, 6
    )
    balloon = rect(width, body, colour, min(width, body) * 0.3).holding(face)
    return canvas(width, height, point, balloon.at(0, 0, TOP_LEFT))


def ball(size: float, colour: str = CORAL, *face: Layers) -> Art:
    """A shiny ball or bead."""
    lit = circle(size * 0.92, colour).at(size * 0.48, size * 0.465)
    return circle(size, darker(colour, 0.2)).holding(lit, _gleam(size), face)


def bubble(size: float, colour: str = WHITE, *face: Layers) -> Art:
    """A see-through soap or air bubble."""
    film = radial(*(clear(colour, opacity) for opacity in (0.15, 0.2, 0.3, 0.6)))
    skin = circle(size, film, stroke=clear(colour, 0.85), thickness=max(2, size * 0.025))
    return skin.holding(_gleam(size), face)


def _gleam(size: float) -> Art:
    return (
        ellipse(size * 0.22, size * 0.11, clear(WHITE, 0.6))
        .rotated(-40)
        .at(size * 0.28, size * 0.2)
    )


def paper(width: float, height: float, *face: Layers, colour: str = CREAM) -> Art:
    """A loose sheet with one corner turned up."""
    fold = min(width, height) * 0.09
    x, y = width - fold, height - fold
    sheet = polygon(
        [(6, 6), (width - 6, 6), (width - 6, y), (x, height - 6), (6, height - 6)], colour, 6
    )
    corner = polygon([(x, y), (width - 5, y), (x, height - 5)], blend(colour, darker(SAND)), 5)
    return canvas(width, height, sheet, corner, face)


def hand(size: float) -> Art:
    """A pointing hand; place it with `.at(x, y, FINGERTIP)`."""
    return emoji("backhand-index-pointing-up-medium-skin-tone", size)
