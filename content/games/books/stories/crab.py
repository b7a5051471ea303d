"""A crab whose claws spoil every game frees a whale with them."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import PORTRAIT, Page, Story
from content.kit import *

BED = 1240
ROPE = "#f0d9a4"


def _sea(seed: int, *layers: Layers) -> Art:
    return scenery.underwater(*TALL_STAGE, horizon=0.82, seed=seed).holding(layers)


def _net(size: float) -> Art:
    steps = [size * n / 8 for n in range(-8, 9)]
    cords = [line([(x, 0), (x + size, size)], ROPE, 5) for x in steps]
    cords += [line([(x + size, 0), (x, size)], ROPE, 5) for x in steps]
    return canvas(size, size, cords).rounded(size / 2).holding(circle(size, None, stroke=ROPE))


def _whale() -> Art:
    """Darkened, as she is much the colour of the water."""
    return figure("whale", 560).tinted(NIGHT, 0.25).outlined(5, NIGHT)


def _caught(*layers: Layers) -> Art:
    tether = curve([(620, 960), (700, 1080), (800, 1170)], ROPE, 12)
    whale = _whale().at(490, 550), _net(820).at(500, 570)
    return _sea(4, tether, set_down("rock", 190, 810, BED + 30), whale, layers)


def _tell() -> Iterator[Page]:
    crab, fish = figure("crab", 280), figure("tropical-fish", 190)
    pop = star(300, WHITE, 10, 0.62).holding(text("Pop!", 84, CORAL))
    yield Page(
        "Crab had two big, sharp claws, and they were always in the way.\n"
        "When he played catch with Fish, the bubble went pop.",
        _sea(
            1,
            standing(crab.scaled(1.3), 600, BED),
            pop.at(470, 740),
            fish.flipped().at(250, 480),
            bubble(130).at(620, 380),
        ),
    )
    yield Page(
        "When he danced with Octopus, he pinched three of her arms.\n"
        "“Ouch!” she cried. “Please keep those claws away from me!”",
        _sea(
            2,
            figure("octopus", 500).rotated(-10).at(380, 860),
            standing(crab, 720, BED),
            saying("Ouch!", 480, 590),
        ),
    )
    yield Page(
        "Crab crept behind a rock. He wished that he had soft fins, like everybody else.",
        _sea(
            3,
            standing(crab, 520, BED - 30),
            set_down("rock", 420, 270, BED + 30),
            thinking_of(emoji("fish"), 560, 880, 380),
        ),
    )
    yield Page(
        "Just then he heard a deep, sad song. Whale was caught in an old fishing net!\n"
        "“I must swim up to breathe,” she said, “but I cannot move.”",
        _caught(standing(crab.scaled(0.6), 240, BED), emoji("musical-notes", 150).at(130, 170)),
    )
    pull = curve([(330, 940), (290, 1010), (260, 1060)], ROPE, 10)
    yield Page(
        "Fish pushed the net with her soft fins. Octopus pulled it with all eight arms.\n"
        "It was no use. The ropes were too strong.",
        _caught(pull, figure("octopus", 300).at(240, 1130), fish.rotated(-30).at(860, 230)),
    )
    gap = circle(330, WHITE).at(180, 680)
    snip = text("Snip!", 90, NIGHT)
    yield Page(
        "Crab looked at the ropes. Then he looked at his claws.\n"
        "Snip, snap, snip! He cut one rope, and another, and another, until the net fell open.",
        _sea(
            4,
            _whale().at(490, 520),
            _net(820).without(gap, gap.moved(200, 80)).at(500, 570),
            crab.rotated(15).at(360, 960),
            snip.rotated(-12).at(130, 770),
            snip.rotated(10).at(690, 960),
        ),
    )
    swell = scenery.hills(1000, 930, 1350, clear(WATER, 0.88), 22, 4)
    yield Page(
        "Up rushed Whale, with Crab on her back, and took a great big breath.\n"
        "“What wonderful claws!” she said. And for the first time, Crab thought so too.",
        scenery.sky(*TALL_STAGE).holding(
            scenery.clouds(1000, 400),
            emoji("sun", 220).at(840, 170),
            scenery.water(1000, 600).at(500, 1350, BOTTOM),
            figure("spouting-whale", 760).tinted(NIGHT, 0.15).at(500, 700),
            crab.scaled(0.55).rotated(12).at(520, 600),
            swell,
            fish.flipped().scaled(0.8).at(200, 1190),
            figure("octopus", 230).at(790, 1190),
        ),
    )


STORY = Story("en_crab", "Crab’s Big Claws", PORTRAIT, 8, _tell, 1, "crab", 72, wraps=True)
