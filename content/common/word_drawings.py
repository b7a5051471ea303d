"""Our own pictures for words that the illustration set lacks, each in a square of 128."""

from content.kit import *

ICE, ICE_JOINT = "#eaf6fd", "#8fc1de"


def _mat() -> Art:
    fringe = (line([(4, y), (124, y)], SAND, 3) for y in range(38, 94, 9))
    stripes = (rect(7, 68, colour).at(x, 34) for x, colour in ((12, SUN), (92, SUN)))
    diamond = regular_polygon(46, 4, CREAM).holding(rect(14, 14, TEAL)).rotated(45)
    return canvas(128, 128, fringe, rect(104, 68, CORAL, 4).holding(stripes, diamond))


def _igloo() -> Art:
    rows = "M8 84H120M17 62H111M36 42H92"
    joints = "M22 84V106M106 84V106M34 62V84M94 62V84M48 42V62M80 42V62M64 30V42"
    return canvas(
        128,
        128,
        path("M5 106C5 4 123 4 123 106Z", ICE, ICE_JOINT, 3),
        path(rows + joints, None, ICE_JOINT, 2.5),
        path("M38 110C38 52 90 52 90 110Z", WHITE, ICE_JOINT, 3),
        path("M49 110C49 68 79 68 79 110Z", NIGHT),
    )


def _xylophone() -> Art:
    rails = line([(6, 30), (122, 46)], BARK, 6), line([(6, 86), (122, 70)], BARK, 6)
    bars = (
        rect(16, 92 - 9 * index, colour, 4)
        .holding(circle(4, CREAM).at(8, y) for y in (12, 80 - 9 * index))
        .at(16 + 19 * index, 58)
        for index, colour in enumerate((CORAL, AMBER, SUN, GRASS, SKY, INDIGO))
    )
    mallet = line([(44, 122), (104, 100)], WOOD, 5), circle(17, CORAL).at(108, 99)
    return canvas(128, 128, rails, bars, mallet)


DRAWINGS = {"mat": _mat, "igloo": _igloo, "xylophone": _xylophone}
