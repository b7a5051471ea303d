"""Cards that lie on a picnic blanket in the grass."""

from dataclasses import dataclass

from content.common.vocabulary import WORDS
from content.kit import *

#: Clear room around a card in its picture: the game lays the pictures edge to edge.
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


#: A row of three small cards leaves as much of the game's width clear at each side as one of two
#: large cards, some 50, so that at 4:3 neither runs to the window's edges.
SMALL = Format("small", (826, 1160), (640, 600), 400, CORAL)
LARGE = Format("large", (1240, 1320), (960, 740), 480, INDIGO)


def picnic() -> Art:
    """The blanket leaves a strip of grass above and below it also where a wide window shows only
    the middle 1440 of the picture's height, and the flowers and tufts grow in those strips."""
    width, height = WIDTH + 2 * CHECK, 8 * CHECK
    stripe = clear(WHITE, 0.28)
    blanket = rect(width, height, BLANKET).holding(
        (rect(CHECK, height, stripe).at(x, 0, TOP_LEFT) for x in range(0, width, 2 * CHECK)),
        (rect(width, CHECK, stripe).at(0, y, TOP_LEFT) for y in range(0, height, 2 * CHECK)),
    )
    growth = [scenery.tuft(60), scenery.tuft(46), emoji("blossom", 64)]
    return rect(WIDTH, HEIGHT, GRASS).holding(
        scenery.scattered(growth, 14, (0, 190, WIDTH, 50), seed=1),
        scenery.scattered(growth, 14, (0, HEIGHT - 240, WIDTH, 50), seed=2),
        rect(WIDTH, height, darker(GRASS, 0.18)).at(WIDTH / 2, HEIGHT / 2 + 22),
        blanket,
    )
