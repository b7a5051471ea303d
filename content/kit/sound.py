"""Sounds as descriptions: notes, noises and mixes of them, levelled when they are written."""

from __future__ import annotations

import io
import wave
from collections.abc import Iterable
from dataclasses import dataclass

import numpy as np

from content.builder.asset import Asset
from content.kit import media
from content.kit.media import RATE

#: The loudness (root mean square) of the loudest stretch of every sound, and the highest peak.
LOUDNESS = 0.17
PEAK = 0.85
LOUDNESS_WINDOW = 0.1
EDGE_FADE = 0.004

#: Each instrument's partials (multiple of the pitch, strength, how many times faster it dies),
#: its attack in seconds, and how far it dies away during a note.
INSTRUMENTS = {
    "marimba": (((1, 1, 1), (4, 0.3, 3), (9.2, 0.06, 6)), 0.003, 5),
    "bell": (((1, 1, 1), (2, 0.35, 1.5), (3, 0.15, 2), (4.2, 0.1, 3)), 0.003, 4),
    "pluck": (((1, 1, 1), (2, 0.5, 1.6), (3, 0.28, 2.4), (4, 0.14, 3), (5, 0.07, 4)), 0.004, 4),
    "wood": (((1, 1, 1), (2.57, 0.5, 1.6), (4.1, 0.25, 2.5)), 0.001, 8),
    "flute": (((1, 1, 1), (2, 0.18, 1), (3, 0.06, 1)), 0.035, 0.5),
    "horn": (((1, 1, 1), (2, 0.6, 1), (3, 0.42, 1.3), (4, 0.22, 1.6), (5, 0.1, 2)), 0.02, 0.8),
    "pure": (((1, 1, 1),), 0.006, 2),
}

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class Sound(Asset):
    suffixes = (".m4a", ".wav", ".mp3")
    made_with = (__name__, media.__name__)

    def samples(self) -> np.ndarray:
        """Mono, at RATE, at its natural strength."""
        raise NotImplementedError

    @property
    def seconds(self) -> float:
        """The length of the file that it makes."""
        return len(self.samples()) / RATE

    def finished(self) -> np.ndarray:
        """The samples as they are written: levelled, and starting and ending in silence."""
        return faded(levelled(self.samples()), EDGE_FADE, EDGE_FADE)

    def encode(self, suffix: str) -> bytes:
        if suffix != ".wav":
            return media.encode_sound(self.finished(), suffix)
        file = io.BytesIO()
        with wave.open(file, "wb") as writer:
            writer.setparams((1, 2, RATE, 0, "NONE", ""))
            writer.writeframes((self.finished() * 32767).astype("<i2").tobytes())
        return file.getvalue()

    def pitched(self, semitones: float) -> Sound:
        """Played faster and higher, or slower and lower."""
        return Pitched(self, semitones) if semitones else self

    def softer(self, share: float) -> Sound:
        """Written that much below the common level, as music and ambience should be."""
        return Softened(self, share)


def levelled(samples: np.ndarray) -> np.ndarray:
    if not samples.any():
        return samples
    window = round(LOUDNESS_WINDOW * RATE)
    energy = np.cumsum(np.pad(samples.astype(float) ** 2, window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * min(LOUDNESS / loudest, PEAK / np.abs(samples).max())


def faded(samples: np.ndarray, rise: float, fall: float) -> np.ndarray:
    times = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, np.minimum(times / rise, times[::-1] / fall))


def resampled(samples: np.ndarray, stretch: float) -> np.ndarray:
    """The same wave in `stretch` times as many samples."""
    padded = 1 << len(samples).bit_length()  # Transforms of awkward lengths are slow.
    whole = np.fft.irfft(np.fft.rfft(samples, padded), 2 * round(padded * stretch / 2))
    return whole[: round(len(samples) * stretch)] * stretch


def hertz(pitch: str | float) -> float:
    """A number as it is, or a note such as "C5", "F#4" or "Bb3"."""
    if not isinstance(pitch, str):
        return pitch
    steps = SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * (int(pitch[-1]) - 4)
    return 440 * 2 ** (steps / 12)


@dataclass(frozen=True)
class Tone(Sound):
    """A note, which may slide through the pitches of `glide` and waver by `vibrato` semitones."""

    pitch: str | float
    length: float = 0.3
    instrument: str = "marimba"
    glide: tuple[str | float, ...] = ()
    vibrato: float = 0
    vibrato_rate: float = 6

    def samples(self) -> np.ndarray:
        partials, attack, decay = INSTRUMENTS[self.instrument]
        times = np.arange(round(self.length * RATE)) / RATE
        stops = np.log2([hertz(pitch) for pitch in (self.pitch, *self.glide)])
        octaves = np.interp(times, np.linspace(0, self.length, len(stops)), stops)
        octaves += self.vibrato / 12 * np.sin(2 * np.pi * self.vibrato_rate * times)
        phase = 2 * np.pi * np.cumsum(2**octaves) / RATE
        note = sum(
            strength * np.sin(multiple * phase) * np.exp(-decay * haste * times / self.length)
            for multiple, strength, haste in partials
            if multiple * 2 ** stops.max() < RATE / 2
        )
        return faded(note * 0.3, attack, min(0.06, self.length / 3))


@dataclass(frozen=True)
class Noise(Sound):
    """A hiss between two frequencies, loudest at the share `peak` of its length."""

    length: float
    low: float = 400
    high: float = 4000
    peak: float = 0.02
    seed: int = 0

    def samples(self) -> np.ndarray:
        count = round(self.length * RATE)
        spectrum = np.fft.rfft(np.random.RandomState(self.seed).standard_normal(count))
        frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
        spectrum /= (1 + (self.low / frequencies) ** 4) * (1 + (frequencies / self.high) ** 4)
        hiss = np.fft.irfft(spectrum, count)
        envelope = np.interp(np.linspace(0, 1, count), (0, self.peak, 1), (0, 1, 0)) ** 2
        return hiss / hiss.std() * 0.15 * envelope


@dataclass(frozen=True)
class Mix(Sound):
    """Sounds as (start, sound, gain). With a `loop` length, what rings past it starts the loop."""

    parts: tuple[tuple[float, Sound, float], ...]
    least_length: float = 0
    loop: float = 0

    def samples(self) -> np.ndarray:
        waves = {sound: sound.samples() for sound in {sound for _, sound, _ in self.parts}}
        placed = [(round(start * RATE), waves[sound], gain) for start, sound, gain in self.parts]
        ends = (start + len(samples) for start, samples, _ in placed)
        whole = np.zeros(max([round(max(self.least_length, self.loop) * RATE), *ends]))
        for start, samples, gain in placed:
            whole[start : start + len(samples)] += samples * gain
        if not self.loop:
            return whole
        period = round(self.loop * RATE)
        return np.pad(whole, (0, -len(whole) % period)).reshape(-1, period).sum(axis=0)


@dataclass(frozen=True)
class Pitched(Sound):
    sound: Sound
    semitones: float

    def samples(self) -> np.ndarray:
        return resampled(self.sound.samples(), 2 ** (-self.semitones / 12))


@dataclass(frozen=True)
class Softened(Sound):
    sound: Sound
    share: float

    def samples(self) -> np.ndarray:
        return self.sound.finished() * self.share

    def finished(self) -> np.ndarray:
        return self.samples()


def mix(*parts: Sound | tuple, loop: float = 0) -> Sound:
    """Sounds together; each is a sound, (start, sound) or (start, sound, gain)."""
    timed = (part if isinstance(part, tuple) else (0, part) for part in parts)
    return Mix(tuple((*part, 1)[:3] for part in timed), loop=loop)


def silence(seconds: float) -> Sound:
    return Mix((), seconds)


@dataclass(frozen=True)
class Chain(Sound):
    sounds: tuple[Sound, ...]

    def samples(self) -> np.ndarray:
        return np.concatenate([sound.finished() for sound in self.sounds])


def chain(*parts: Sound | float) -> Sound:
    """Sounds one after the other, each at the common level; a number is a pause in seconds."""
    return Chain(tuple(part if isinstance(part, Sound) else silence(part) for part in parts))


def melody(score: str, step: float = 0.12, instrument: str = "marimba", ring: float = 0.3) -> Sound:
    """Notes such as "C5 E5 - . | C5+G5", where "-" holds, "." rests and "+" makes a chord."""
    return mix(*_notes(score.replace("|", " ").split(), step, instrument, ring))


def _notes(beats: list[str], step: float, instrument: str, ring: float) -> Iterable[tuple]:
    for index, beat in enumerate(beats):
        if beat in ("-", "."):
            continue
        held = 1
        while beats[index + held : index + held + 1] == ["-"]:
            held += 1
        for pitch in beat.split("+"):
            yield index * step, Tone(pitch, held * step + ring, instrument)
