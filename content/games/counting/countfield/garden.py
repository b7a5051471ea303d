"""The insects' world, seen from above."""

from content.kit import *

LEAF_OUTLINE = "M100 0C190 60 210 210 100 290C-10 210 10 60 100 0Z"
LEAF_VEINS = "M100 24V290" + "".join(
    f"M{100 - reach} {y - 44}Q{100 - reach / 2} {y - 10} 100 {y}"
    f"Q{100 + reach / 2} {y - 10} {100 + reach} {y - 44}"
    for y, reach in ((100, 36), (150, 54), (200, 60), (250, 50))
)


def leaf(length: float, colour: str = LEAF, veins: str | None = None, fine: bool = False) -> Art:
    """Pointing up."""
    veins, thickness = veins or lighter(colour, 0.25), 1.6 if fine else 5
    blade = path(LEAF_OUTLINE, colour, darker(colour, 0.1), thickness)
    return canvas(200, 290, blade, path(LEAF_VEINS, None, veins, thickness)).fit(length)


def flower(size: float, colour: str = WHITE) -> Art:
    petal = ellipse(26, 44, colour).at(50, 24)
    petals = (canvas(100, 100, petal).rotated(turn) for turn in range(0, 360, 45))
    return canvas(100, 100, petals, circle(28, AMBER)).fit(size)


def rosette(size: float, colour: str = LEAF, turn: float = 0) -> Art:
    """A plant whose leaves spread from its middle."""

    def ring(length: float, shade: str, first: float) -> list[Art]:
        blade = canvas(size, size, leaf(length, shade).at(size / 2, size / 2, BOTTOM))
        return [blade.rotated(first + step) for step in range(0, 360, 72)]

    return canvas(
        size,
        size,
        ring(size / 2, darker(colour, 0.08), turn),
        ring(size / 2.7, lighter(colour, 0.14), turn + 36),
    )
