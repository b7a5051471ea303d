"""The palette of sound effects, named by what they mean, and the tunes."""

import random

from content.kit.sound import Noise, Sound, Tone, melody, mix

MUSIC_LEVEL = 0.45
AMBIENCE_LEVEL = 0.25


def _repeated(sound: Sound, count: int, step: float) -> Sound:
    return mix(*((index * step, sound) for index in range(count)))


def _applause(seconds: float) -> Sound:
    dice = random.Random(1)
    starts = (dice.triangular(0, seconds, seconds * 0.2) for _ in range(round(seconds * 55)))
    claps = [Noise(0.07, low, low * 2.6, seed=low) for low in (700, 900, 1100, 1400)]
    return mix(*((start, dice.choice(claps), 1.1 - start / seconds) for start in starts))


def _bubbles(count: int, seconds: float) -> Sound:
    dice = random.Random(count)
    pitches = (dice.uniform(350, 900) for _ in range(count))
    blips = (Tone(pitch, 0.08, "pure", (pitch * 1.8,)) for pitch in pitches)
    return mix(*((seconds * index / count, blip) for index, blip in enumerate(blips)))


_CHIRP = _repeated(Tone(2300, 0.1, "pure", (3300, 2700)), 2, 0.14)
_SPARKLE = melody("C6 E6 G6 A6 C7 E7", 0.055, "bell", 0.35)
_FANFARE = melody("G4 C5 E5 G5 - E5 C5+E5+G5+C6 - - - -", 0.12, "horn", 0.08)
_CRACK = mix(
    Noise(0.05, 1200, 6000), (0.06, Noise(0.04, 1600, 7000)), (0.13, Noise(0.09, 900, 5000))
)
_CHUFF = mix(Noise(0.2, 250, 1800, 0.1), (0.2, Noise(0.16, 400, 2600, 0.1), 0.6))

EFFECTS: dict[str, Sound] = {
    # Touching and moving
    "touch": Tone("G5", 0.14).softer(0.7),
    "key": Tone("C5", 0.09, "wood").softer(0.7),
    "tick": Tone("A6", 0.05, "wood").softer(0.5),
    "pick": Tone("C5", 0.13, "pure", ("G5",)).softer(0.7),
    "drop": Tone("G4", 0.16, "marimba", ("C4",)),
    "snap": mix(Tone("E5", 0.07, "wood"), (0.06, Tone("A5", 0.2))),
    "knock": mix(Tone(260, 0.14, "wood"), (0, Noise(0.04, 500, 2500), 0.4)),
    "thud": mix(Tone(170, 0.25, "marimba", (80,)), (0, Noise(0.07, 120, 900), 0.7)),
    "pop": mix(Tone(380, 0.09, "pure", (1100,)), (0, Noise(0.025, 900, 4000), 0.5)),
    "boing": Tone(170, 0.5, "pluck", (380, 300), 1.6, 16),
    "jump": Tone("C4", 0.25, "flute", ("C6",)).softer(0.7),
    "fall": Tone("C6", 0.55, "flute", ("C4",)).softer(0.7),
    "whoosh": Noise(0.45, 500, 2400, 0.45).softer(0.6),
    "slide": Noise(0.3, 250, 1200, 0.3).softer(0.5),
    "flip": mix(Noise(0.11, 1000, 5000, 0.7), (0.09, Tone("E5", 0.06, "wood"), 0.5)).softer(0.6),
    "page": mix(Noise(0.26, 1200, 6000, 0.6), (0.2, Noise(0.16, 500, 3000, 0.2))).softer(0.5),
    "back": melody("G5 C5", 0.08, ring=0.15).softer(0.8),
    "open": melody("C5 G5 C6", 0.07, "pluck"),
    "close": melody("C6 G5 C5", 0.07, "pluck"),
    # Judging and rewarding
    "right": melody("E5 G5 C6+E6", 0.085, "bell", 0.5),
    "wrong": melody("E4 C4", 0.17, ring=0.22).softer(0.8),
    "chime": Tone("C6", 0.9, "bell"),
    "star": melody("G5 C6 G6", 0.06, "bell", 0.4),
    "sparkle": _SPARKLE.softer(0.7),
    "magic": melody("C5 D5 E5 G5 A5 C6 D6 E6 G6 C7", 0.06, "pluck", 0.6),
    "coin": melody("B5 E6 -", 0.07, "bell", 0.3),
    "success": melody("C5 E5 G5 C6 . G5 C6+E6 -", 0.1, "bell", 0.5),
    "failure": melody("G4 - F4 - E4 - C4 - -", 0.13, "flute", 0.08).softer(0.8),
    "fanfare": _FANFARE,
    "applause": _applause(2),
    "cheer": mix(_FANFARE, (0.3, _applause(2), 1.2), (0.75, _SPARKLE, 0.5)),
    # The world
    "chirp": _CHIRP.softer(0.7),
    "buzz": Tone(190, 0.6, "horn", (220, 185), 0.6, 28).softer(0.6),
    "flutter": _repeated(Noise(0.07, 300, 1600, 0.4), 7, 0.075).softer(0.5),
    "steps": _repeated(mix(Tone(520, 0.05, "wood"), (0.1, Tone(430, 0.05, "wood"))), 3, 0.2),
    "munch": _repeated(mix(Noise(0.11, 500, 3000, 0.1), Tone(140, 0.09, "wood")), 3, 0.19),
    "crack": _CRACK,
    "drip": Tone(650, 0.12, "pure", (1500,)),
    "bubbles": _bubbles(7, 0.55).softer(0.7),
    "splash": mix(Noise(0.55, 500, 4500, 0.06), (0.1, _bubbles(5, 0.35), 0.5)),
    "whistle": melody("E5+G5+B5 . E5+G5+B5 - -", 0.17, "flute", 0.03),
    "train": _repeated(_CHUFF, 5, 0.4).softer(0.7),
    "machine": mix(Tone(95, 1, "horn", (120, 95)), _repeated(Tone(700, 0.04, "wood"), 10, 0.1)),
    "pencil": mix(
        *((step * 0.2, Noise(0.3, 1800, 5500, 0.4, step)) for step in range(5)), loop=1
    ).softer(0.3),
}


def effect(name: str, semitones: float = 0) -> Sound:
    """One of EFFECTS, higher or lower if a game needs a row of them."""
    if name not in EFFECTS:
        raise LookupError(f"no effect is called {name!r}; there are {sorted(EFFECTS)}")
    return EFFECTS[name].pitched(semitones)


def scale_note(step: int, instrument: str = "marimba") -> Sound:
    """Step 0, 1, 2... of a rising major scale, for counting."""
    octave, degree = divmod(step, 7)
    return Tone(f"{'CDEFGAB'[degree]}{4 + octave}", 0.5, instrument)


#: The bass figure, one bar long, of each chord.
BASS = {
    "C": "C3 . E4+G4 . G3 . E4+G4 .",
    "F": "F3 . F4+A4 . C3 . F4+A4 .",
    "G": "G3 . D4+G4 . D3 . D4+B4 .",
    "Am": "A3 . E4+A4 . E3 . C4+E4 .",
}

#: Each tune's seconds to a step, instrument, chords (one to a bar of eight steps) and air.
TUNES = {
    "morning": (
        0.27,
        "marimba",
        "C F C G Am F G C",
        "E5 . G5 . C6 - G5 . | A5 . C6 A5 F5 - . . | G5 . E5 G5 C5 . E5 . | D5 E5 D5 B4 G4 - . . |"
        "C5 . E5 . A5 - G5 E5 | F5 . A5 . C6 - A5 . | G5 . D5 F5 E5 . D5 . | C5 - - . . . G4 C5",
    ),
    "playtime": (
        0.21,
        "pluck",
        "C C F G C Am G C",
        "C5 C5 E5 G5 . E5 G5 . | C6 . G5 . E5 D5 C5 . | F5 F5 A5 C6 . A5 F5 . | G5 . B5 . D5 - . .|"
        "E5 E5 G5 C6 . G5 E5 . | A5 . E5 . C5 D5 E5 . | D5 G5 B5 G5 F5 . D5 . | C5 . G5 . C5 - . .",
    ),
    "lullaby": (
        0.36,
        "bell",
        "C Am F G C F G C",
        "G5 - E5 - G5 - - . | A5 - E5 - C5 - - . | F5 - A5 - C6 - A5 - | G5 - - - D5 - - . |"
        "E5 - G5 - C6 - - . | A5 - G5 - F5 - - . | D5 - G5 - B4 - D5 - | C5 - - - - - . .",
    ),
}


def tune(name: str) -> Sound:
    """One of TUNES, as quiet music that loops without a seam."""
    step, instrument, chords, air = TUNES[name]
    bass = " ".join(BASS[chord] for chord in chords.split())
    accompaniment = (0, melody(bass, step, "pluck"), 0.35)
    whole = mix(melody(air, step, instrument), accompaniment, loop=len(bass.split()) * step)
    return whole.softer(MUSIC_LEVEL)


def ambience(seconds: float = 12) -> Sound:
    """A breeze and far birds, as a loop."""
    dice, gusts = random.Random(3), round(seconds / 2)
    breeze = ((2 * gust, Noise(5, 200, 900, 0.5, gust), 0.3) for gust in range(gusts))
    birds = (
        (2 * gust + dice.random(), _CHIRP.pitched(dice.randint(-4, 4)), dice.uniform(0.2, 0.6))
        for gust in range(gusts)
    )
    return mix(*breeze, *birds, loop=seconds).softer(AMBIENCE_LEVEL)
