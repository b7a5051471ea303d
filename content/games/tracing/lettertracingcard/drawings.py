"""Cards that lie on a picnic blanket in the grass."""

from dataclasses import dataclass

from content.common.vocabulary import WORDS
from content.kit import *

#: Clear room around a card in its picture, for its shadow.
MARGIN = 12
#: Thin, because the game lets a descender and a long word come within 50 of the picture's edge.
BORDER = 12
CORNER = 48
#: The game scales a picture to reach this far beyond its window.
OVERHANG = 25
HEAD_HEIGHT = 140
BLANKET = "#7fc4e8"
CHECK = 160

#: The ground of a picture, by its word's topic.
GROUNDS = {"animal": GRASS, "food": SUN, "nature": SKY, "home": PINK, "people": TEAL}


@dataclass(frozen=True)
class Format:
    name: str
    size: tuple[int, int]
    window: tuple[int, int]
    #: From the top to the middle of the window, as the game has it.
    window_drop: int
    colour: str

    @property
    def body(self) -> tuple[int, int]:
        return self.size[0] - 2 * MARGIN, self.size[1] - 2 * MARGIN

    def _blank(self) -> Art:
        width, height = self.body
        page = rect(width - 2 * BORDER, height - 3 * BORDER, CREAM, CORNER - BORDER)
        return slab(width, height, self.colour, page, radius=CORNER, depth=BORDER)

    def front(self) -> Art:
        """Under a coloured head, which fills the room that the trace field leaves free."""
        width = self.body[0]
        stars = row([star(52, CREAM)] * 3, 40)
        band = rect(width, 2 * HEAD_HEIGHT, self.colour, CORNER).at(0, 0, TOP_LEFT)
        head = canvas(width, HEAD_HEIGHT, band, stars).inside(rect(width, HEAD_HEIGHT, WHITE))
        return canvas(*self.size, self._blank(), head.at(self.size[0] / 2, MARGIN, TOP))

    def back(self) -> Art:
        frame = rect(self.window[0] + 20, self.window[1] + 20, self.colour, 70)
        return canvas(*self.size, self._blank(), frame.at(self.size[0] / 2, self.window_drop))

    def shadow(self) -> Art:
        return canvas(
            *self.size, rect(*self.body, clear(INK, 0.35), CORNER).blurred(5).nudged(0, 4)
        )

    def mask(self) -> Art:
        return rect(*self.window, WHITE, 60)

    def picture(self, motif: Art, ground: str) -> Art:
        width, height = (side + 2 * OVERHANG for side in self.window)
        backdrop = rect(width, height, radial(lighter(ground, 0.85), lighter(ground, 0.55)))
        return backdrop.holding(motif.fit(self.window[1] * 0.82))

    def word_picture(self, word: str) -> Art:
        entry = WORDS[word.lower()]
        return self.picture(entry.picture(500), GROUNDS.get(entry.topic, AMBER))


#: A row of three small cards, 30 apart as the game lays them, leaves as much of the game's width
#: clear at each side as one of two large cards, some 55, so that at 4:3 neither comes within 16
#: pixels of the window's edges.
SMALL = Format("small", (796, 1160), (640, 600), 400, CORAL)
LARGE = Format("large", (1210, 1320), (960, 740), 480, INDIGO)


#: What a wide window shows of the picture's height, about its middle.
WIDE_HEIGHT = 1440
#: The blanket is a little higher than a small card, so that a strip of grass 120 high stays above
#: and below it where a wide window shows: the flowers and tufts grow whole within those strips,
#: where a taller blanket left strips 40 high and cut the flowers.
BLANKET_HEIGHT = 1200
SHADOW_DROP = 22
GROWTH_ROW = 30  # the band, in the middle of a strip, over which the growth is strewn


def picnic() -> Art:
    """A checked blanket on the grass, with flowers and tufts above and below it."""
    width, height = WIDTH + 2 * CHECK, BLANKET_HEIGHT
    stripe = clear(WHITE, 0.28)
    blanket = rect(width, height, BLANKET).holding(
        (rect(CHECK, height, stripe).at(x, 0, TOP_LEFT) for x in range(0, width, 2 * CHECK)),
        (rect(width, CHECK, stripe).at(0, y, TOP_LEFT) for y in range(0, height, 2 * CHECK)),
    )
    growth = [scenery.tuft(56), scenery.tuft(44), emoji("blossom", 56)]
    shown_top = (HEIGHT - WIDE_HEIGHT) / 2
    blanket_top = (HEIGHT - height) / 2
    strip = blanket_top - shown_top
    upper = shown_top + (strip - GROWTH_ROW) / 2
    lower = HEIGHT - blanket_top + SHADOW_DROP + (strip - SHADOW_DROP - GROWTH_ROW) / 2
    return rect(WIDTH, HEIGHT, GRASS).holding(
        scenery.scattered(growth, 14, (0, upper, WIDTH, GROWTH_ROW), seed=1),
        scenery.scattered(growth, 14, (0, lower, WIDTH, GROWTH_ROW), seed=2),
        rect(WIDTH, height, darker(GRASS, 0.18)).at(WIDTH / 2, HEIGHT / 2 + SHADOW_DROP),
        blanket,
    )
