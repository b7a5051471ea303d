"""A rooster loses his voice and learns what his song is really for."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import TRADITIONAL, Page, Story
from content.kit import *

GROUND = 1220


def _yard(*layers: Layers) -> Layers:
    return set_down("hut", 300, 190, 900), scenery.fence(1040, 190).at(500, 1010, BOTTOM), layers


def _dark(*layers: Layers) -> Art:
    yard = canvas(*TALL_STAGE, _yard()).tinted(NIGHT, 0.45)
    return scenery.night(*TALL_STAGE, horizon=0.62).holding(yard, layers)


def _dawn(*layers: Layers, top: str = "#8fb8ec") -> Art:
    air = "#ffd9a0"
    return scenery.sky(*TALL_STAGE, top=top, bottom=air).holding(
        rays(1300, SUN).faded(0.6).at(680, 660),
        emoji("sun-with-face", 400).at(680, 600),
        scenery.land(*TALL_STAGE, horizon=0.62, air=air),
        _yard(layers),
    )


def _hoarse(x: float, height: float = 400, droop: float = 0) -> Art:
    """The rooster with a scarf around his sore throat, bent forward by `droop` degrees."""
    rooster = figure("rooster", 400)
    scarf = pill(104, 34, TEAL).rotated(-12).at(88, 160), pill(30, 86, TEAL).at(60, 198)
    return standing(rooster.holding(scarf).scaled(height / 400).flipped().rotated(droop), x, GROUND)


def _crowing() -> Layers:
    return (
        figure("rooster", 400).flipped().at(330, 835, BOTTOM),
        saying("Cock-a-doodle-doo!", 430, 400, 0.42),
    )


def _tell() -> Iterator[Page]:
    yield Page(
        "Every morning, Rooster jumps on the fence and crows. Then the sun comes up.\n"
        "“I wake the sun,” he says proudly. “It cannot get up without me.”",
        _dawn(_crowing()),
    )
    yield Page(
        "One morning, Rooster has a sore throat. He opens his beak, but only a tiny squeak comes "
        "out.\n“Oh no,” he whispers. “It will be dark all day!”",
        _dark(_hoarse(420, 560), saying("eek", 640, 680)),
    )
    yield Page(
        "“Let me try,” says Cow. She takes a big breath. “Moo!”\nBut the sky stays dark.",
        _dark(_hoarse(190), facing_left("cow", 480, 690, GROUND), saying("Moo!", 540, 720)),
    )
    yield Page(
        "“Let us try,” say Pig and Duck. Pig oinks and Duck quacks.\nBut the sky stays dark. "
        "They are all so tired that they go back to sleep.",
        _dark(
            _hoarse(170),
            facing_left("pig", 260, 520, GROUND + 40),
            facing_left("duck", 330, 830, GROUND),
            saying("Oink!", 480, 970, 0.5),
            saying("Quack!", 780, 860, 0.5),
        ),
    )
    yield Page(
        "Rooster waits alone. Slowly, the sky turns pink and gold. The sun comes up all by itself!\n"
        "Rooster hangs his head. “Nobody needs me,” he thinks.",
        _dawn(_hoarse(330, 460, droop=24), emoji("droplet", 56).at(590, 1030), top=PINK),
    )
    noon = scenery.meadow(*TALL_STAGE, horizon=0.62).holding(emoji("sun", 260).at(500, 170))
    yield Page(
        "Cow, Pig and Duck sleep until noon. They miss their breakfast.\n"
        "“The sun may not need you,” says Cow, “but we do!” They bring him warm tea with honey.",
        noon.holding(
            _yard(
                facing_left("cow", 400, 760, 1110),
                _hoarse(190),
                facing_left("pig", 180, 870, 1310),
                facing_left("duck", 240, 670, 1300),
                set_down("teapot", 150, 450, 1170),
                set_down("honey-pot", 150, 440, 1325),
            )
        ),
    )
    yield Page(
        "Soon Rooster is well again. He jumps on the fence and crows his very best crow.\n"
        "It is not for the sun. It is for his friends.",
        _dawn(
            _crowing(),
            facing_left("cow", 380, 770, GROUND),
            facing_right("pig", 220, 180, GROUND),
            facing_left("duck", 260, 450, GROUND + 10),
        ),
    )


STORY = Story(
    "en_rooster", "Who Wakes the Sun?", TRADITIONAL, 7, _tell, 1, "rooster", 72, wraps=True
)
