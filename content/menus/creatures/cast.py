"""Who lives in which level, and how each of them calls."""

from dataclasses import dataclass

from content.kit import *
from content.menus.creatures import birds, dinosaurs, reptiles
from content.menus.creatures.figure import Figure
from content.menus.creatures.fish_bowl import FishBowl

FISH_BOWL_ID = 23


@dataclass(frozen=True, eq=False)
class Creature:
    id: int
    figure: Figure | FishBowl
    colour: str  #: its main colour, for things that go with it
    feet: Point  #: where the app expects them in a frame: shares of it, from the bottom left
    call: Sound


def _times(count: int, step: float, sound: Sound) -> Sound:
    return mix(*((index * step, sound) for index in range(count)))


def _rasp(pitch: float, length: float, *glide: float, rate: float = 45) -> Sound:
    return Tone(pitch, length, "horn", glide, 1.4, rate)


def _roar(pitch: float, length: float) -> Sound:
    return mix(
        _rasp(pitch, length, pitch * 1.5, pitch * 0.8, rate=32), Noise(length, 200, 1400, 0.3)
    )


_PEEP = _times(3, 0.16, Tone(2500, 0.11, "pure", (3400, 2900)))
_QUACK = _times(2, 0.24, _rasp(420, 0.17, 300, rate=70))
_CROW = chain(melody("A4 D5 D5", 0.13, "horn", 0), _rasp(780, 0.6, 800, 620, rate=9))
_HOOT = chain(Tone(390, 0.22, "flute", (410, 370)), 0.1, Tone(400, 0.5, "flute", (390, 340), 0.3))
_BRAY = chain(_times(3, 0.11, _rasp(330, 0.08, 420)), _rasp(440, 0.35, 400))
_SQUAWK = chain(
    _rasp(900, 0.2, 1300, 950, rate=60), 0.05, Tone(1300, 0.35, "flute", (2300, 1100, 1900))
)
_HONK = _times(3, 0.19, Tone(520, 0.13, "horn", (610, 540)))
_YELP = _times(4, 0.14, mix(_rasp(760, 0.09, 640, rate=80), Tone(900, 0.04, "wood")))
_CLATTER = chain(_times(5, 0.07, Tone(640, 0.05, "wood")), _rasp(240, 0.25, 190))
_BOOM = chain(_times(2, 0.2, Tone(200, 0.15, "flute", (230,))), Tone(220, 0.5, "flute", (250, 170)))
_WAIL = _times(2, 0.4, Tone(800, 0.34, "horn", (1250, 1200, 760)))
_SQUEAK = chain(Tone(520, 0.2, "flute", (700,)), 0.06, Tone(620, 0.28, "flute", (880, 760)))
_CROAK = _times(
    2, 0.3, mix(_times(6, 0.022, Tone(330, 0.03, "wood")), (0.14, _rasp(300, 0.09, 460)))
)
_CLICKS = _times(3, 0.22, mix(Tone(1500, 0.04, "wood"), (0.07, Tone(1000, 0.08, "pluck", (800,)))))
_HISS = mix(Noise(0.9, 3500, 8000, 0.3), _times(10, 0.05, Noise(0.03, 2000, 5000))).softer(0.6)
_SLURP = chain(Tone(300, 0.25, "flute", (1500,)), effect("pop", 3))
_SNAP = chain(_roar(130, 0.4), _times(2, 0.15, effect("knock", 3)))
_SNORT = chain(_times(2, 0.17, Noise(0.12, 300, 1500, 0.2)), _rasp(210, 0.45, 290, 250, rate=12))
_GRUNT = _times(3, 0.24, _rasp(170, 0.17, 215, 150))
_TRUMPET = Tone(230, 1, "horn", (350, 390, 300), 0.3)
_FIRE = mix(_roar(220, 0.6), (0.4, Noise(0.7, 500, 3500, 0.3)), (0.7, effect("sparkle"), 0.5))

_FISH_BOWL = Creature(FISH_BOWL_ID, FishBowl(), WATER, (0.5, 0.07), effect("bubbles"))

#: Each course's creatures, by level.
COURSES = {
    "L": (
        Creature(1, birds.CHICK, SUN, (0.5, 0.02), _PEEP),
        Creature(5, birds.DUCK, "#2a9d62", (0.5, 0.02), _QUACK),
        Creature(4, birds.ROOSTER, "#d9702f", (0.5, 0.02), _CROW),
        Creature(3, birds.OWL, "#a06c44", (0.5, 0.02), _HOOT),
        Creature(6, birds.PENGUIN, "#59658a", (0.45, 0.05), _BRAY),
        Creature(7, birds.PARROT, "#ea4238", (0.45, 0.02), _SQUAWK),
        Creature(13, birds.FLAMINGO, "#f57aa1", (0.45, 0.02), _HONK),
        Creature(14, birds.TOUCAN, "#ffa62b", (0.45, 0.02), _YELP),
        Creature(15, birds.PELICAN, SKY, (0.45, 0.05), _CLATTER),
        Creature(19, birds.OSTRICH, "#7d6f86", (0.45, 0.08), _BOOM),
        Creature(21, birds.PEACOCK, "#2569cf", (0.4, 0.02), _WAIL),
        _FISH_BOWL,
    ),
    "M": (
        Creature(2, reptiles.TURTLE, GRASS, (0.5, 0.05), _SQUEAK),
        Creature(8, reptiles.FROG, "#5fc04a", (0.45, 0.12), _CROAK),
        Creature(9, reptiles.GECKO, "#ffab3d", (0.45, 0.18), _CLICKS),
        Creature(11, reptiles.SNAKE, "#a673dc", (0.45, 0.1), _HISS),
        Creature(10, reptiles.CHAMELEON, "#26b9a4", (0.55, 0.1), _SLURP),
        Creature(12, reptiles.CROCODILE, "#4ea44f", (0.5, 0.08), _SNAP),
        Creature(16, dinosaurs.TRICERATOPS, "#5fa8e8", (0.5, 0.08), _SNORT),
        Creature(17, dinosaurs.STEGOSAURUS, "#e9c545", (0.5, 0.18), _GRUNT),
        Creature(18, dinosaurs.LONGNECK, "#f28bb0", (0.5, 0.08), _TRUMPET),
        Creature(20, dinosaurs.TYRANNOSAUR, "#ee7040", (0.5, 0.05), _roar(160, 0.9)),
        Creature(22, dinosaurs.DRAGON, "#d9435a", (0.58, 0.12), _FIRE),
        _FISH_BOWL,
    ),
}

#: All 23, by the number that the app knows them by.
CREATURES = {creature.id: creature for cast in COURSES.values() for creature in cast}


def creature_of(course: str, level: int) -> Creature:
    """`course` is "L" or "M"."""
    return COURSES[course][level]
