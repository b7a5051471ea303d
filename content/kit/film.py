"""Short films written as a script: things appear and move, a voice speaks, a hand shows the way."""

import math
from collections.abc import Sequence
from dataclasses import dataclass, field
from typing import NamedTuple

from content.kit.art import Art, Point
from content.kit.effects import effect
from content.kit.media import FRAMES_PER_SECOND
from content.kit.palette import WHITE
from content.kit.shapes import circle, clear, line
from content.kit.sound import Sound, mix, silence
from content.kit.video import Placing, Video, even_size
from content.kit.voices import say
from content.kit.widgets import FINGERTIP, hand

VIDEO_WIDTH = 1280
APPEAR_TIME = 0.25
REACH_TIME = 0.5
PRESS_TIME = 0.12
BREATH = 0.25
LAST_PAUSE = 0.5
EFFECT_LEVEL = 0.6
#: The hand's size, as a share of the backdrop's height.
HAND_SIZE = 0.2
PRESSED_SCALE = 0.88


class Pose(NamedTuple):
    x: float
    y: float
    scale: float = 1
    opacity: float = 1


@dataclass
class Actor:
    """A drawing in a film, with its pose at each key time."""

    art: Art
    keys: list[tuple[float, Pose, bool]] = field(default_factory=list)

    @property
    def pose(self) -> Pose:
        return self.keys[-1][1]

    def change(self, start: float, seconds: float, eased: bool = True, **changes: float) -> None:
        start = max(start, self.keys[-1][0])
        self.keys += [
            (start, self.pose, False),
            (start + seconds, self.pose._replace(**changes), eased),
        ]

    def pose_at(self, time: float) -> Pose:
        for (start, before, _), (end, after, eased) in zip(self.keys, self.keys[1:]):
            if time < end:
                share = (time - start) / (end - start)
                share = share * share * (3 - 2 * share) if eased else share
                return Pose(*(a + (b - a) * share for a, b in zip(before, after)))
        return self.pose


class Film:
    """A script played on a backdrop, in the backdrop's coordinates. Add it to the pack as a .m4v.

    `say`, `wait` and the hand's gestures take time; all else starts now and runs on meanwhile.
    """

    def __init__(self, backdrop: Art, width: int = VIDEO_WIDTH) -> None:
        self.time = 0.0
        self._backdrop = backdrop
        self._scale = width / backdrop.width
        self._actors: list[Actor] = []
        self._sounds: list[tuple[float, Sound]] = []
        self._cues: list[tuple[float, float, str]] = []
        self._hand = Actor(self._hand_around_fingertip())
        self._hand.keys.append((0, Pose(backdrop.width * 0.7, backdrop.height, opacity=0), False))
        self.show(backdrop.at(backdrop.width / 2, backdrop.height / 2), pop=False)

    @property
    def seconds(self) -> float:
        return max([self.time, *(end for _, end, _ in self._cues)]) + LAST_PAUSE

    def wait(self, seconds: float) -> None:
        self.time += seconds

    def say(self, words: str, wait: bool = True, voice: Sound | None = None) -> None:
        """Speaks, after whatever is still being said, and adds a subtitle."""
        voice = voice or say(words)
        start = max(self.time, self._cues[-1][1] if self._cues else 0)
        self._sounds.append((start, voice))
        self._cues.append((start, start + voice.seconds + BREATH, words))
        if wait:
            self.time = self._cues[-1][1]

    def play(self, sound: str | Sound) -> None:
        """Starts an effect, given by its name, or any sound."""
        sound = effect(sound) if isinstance(sound, str) else sound
        self._sounds.append((self.time, sound.softer(EFFECT_LEVEL)))

    def show(self, art: Art, pop: bool = True) -> Actor:
        """Adds a placed drawing on top. What is shown before any time passes is simply there."""
        actor = Actor(art, [(0, Pose(*art.point(), 0.6 if pop else 1, 0), False)])
        actor.change(self.time, APPEAR_TIME if pop and self.time else 0, scale=1, opacity=1)
        self._actors.append(actor)
        return actor

    def hide(self, *actors: Actor) -> None:
        for actor in actors:
            actor.change(self.time, APPEAR_TIME, opacity=0)

    def move(self, actor: Actor, x: float, y: float, seconds: float = 0.6) -> None:
        actor.change(self.time, seconds, x=x, y=y)

    def pulse(self, actor: Actor) -> None:
        """Draws the eye to something."""
        actor.change(self.time, APPEAR_TIME, scale=1.25)
        actor.change(self.time, APPEAR_TIME, scale=1)

    def point(self, x: float, y: float) -> None:
        """Brings the hand's fingertip to a place."""
        self._move_hand(REACH_TIME, x=x, y=y, opacity=1)

    def tap(self, x: float, y: float, sound: str | Sound = "touch") -> None:
        self.point(x, y)
        self._move_hand(PRESS_TIME, scale=PRESSED_SCALE)
        self.play(sound)
        size = self._backdrop.height * HAND_SIZE / 2
        ring = circle(size, clear(WHITE, 0.3), stroke=WHITE, thickness=size / 14)
        self.show(ring.at(x, y), pop=False).change(self.time, 0.35, scale=1.7, opacity=0)
        self._move_hand(PRESS_TIME, scale=1)

    def drag(self, actor: Actor, x: float, y: float, seconds: float = 0.8) -> None:
        """The hand takes something by its middle and carries it to (x, y)."""
        self.point(actor.pose.x, actor.pose.y)
        self._move_hand(PRESS_TIME, scale=PRESSED_SCALE)
        self.play("pick")
        self._actors.sort(key=lambda other: other is actor)
        self.move(actor, x, y, seconds)
        self._move_hand(seconds, x=x, y=y)
        self.play("snap")
        self._move_hand(PRESS_TIME, scale=1)

    def trace(
        self, points: Sequence[Point], seconds: float = 1.2, ink: str = "", thickness: float = 40
    ) -> list[Actor]:
        """The hand follows the points and, given an ink, leaves a line, whose pieces it returns."""
        self.point(*points[0])
        legs = list(zip(points, points[1:]))
        speed = sum(math.dist(*leg) for leg in legs) / seconds
        pieces = []
        for start, end in legs:
            duration = math.dist(start, end) / speed
            steps = max(1, round(duration * FRAMES_PER_SECOND))
            for step in range(1, steps + 1):
                x, y = (a + (b - a) * step / steps for a, b in zip(start, end))
                stroke = [self._hand.pose[:2], (x, y)]
                self._move_hand(duration / steps, eased=False, x=x, y=y)
                if ink:
                    pieces.append(self.show(line(stroke, ink, thickness).padded(2), pop=False))
        return pieces

    def rest_hand(self) -> None:
        self._hand.change(self.time, REACH_TIME, y=self._backdrop.height, opacity=0)

    def subtitles(self) -> str:
        """The text of a .srt file, one line to a cue."""
        return "".join(
            f"{number}\n{_timestamp(start)} --> {_timestamp(end)}\n{words}\n\n"
            for number, (start, end, words) in enumerate(self._cues, 1)
        )

    def still(self, time: float) -> Art:
        """The frame at that time, for a thumbnail or to look at."""
        poses = ((actor.art, actor.pose_at(time)) for actor in (*self._actors[1:], self._hand))
        return self._backdrop.holding(
            art.scaled(pose.scale).faded(pose.opacity).at(pose.x, pose.y)
            for art, pose in poses
            if pose.opacity
        )

    def asset(self) -> Video:
        actors = (*self._actors, self._hand)
        count = math.ceil(self.seconds * FRAMES_PER_SECOND)
        frames = tuple(self._frame(actors, index / FRAMES_PER_SECOND) for index in range(count))
        pictures = tuple(actor.art.asset() for actor in actors)
        sound = mix(silence(self.seconds), *self._sounds)
        return Video(even_size(self._backdrop, self._scale), pictures, frames, sound)

    def _frame(self, actors: Sequence[Actor], time: float) -> tuple[Placing, ...]:
        poses = enumerate(actor.pose_at(time) for actor in actors)
        return tuple(
            Placing(index, x * self._scale, y * self._scale, scale * self._scale, opacity)
            for index, (x, y, scale, opacity) in poses
            if opacity
        )

    def _move_hand(self, seconds: float, **changes: float) -> None:
        self._hand.change(self.time, seconds, **changes)
        self.wait(seconds)

    def _hand_around_fingertip(self) -> Art:
        size = self._backdrop.height * HAND_SIZE
        drawn = hand(size).outlined(size * 0.025).at(size * 1.1, size * 1.1, FINGERTIP)
        return Art("", size * 2.2, size * 2.2).holding(drawn)


def _timestamp(seconds: float) -> str:
    minutes, milliseconds = divmod(round(seconds * 1000), 60_000)
    return f"00:{minutes:02}:{milliseconds // 1000:02},{milliseconds % 1000:03}"
