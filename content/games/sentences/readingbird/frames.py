"""Every frame of the reading bird's 24 sprite sheets, by sheet and frame name."""

import math
from collections.abc import Callable, Iterable

from content.games.sentences.readingbird.characters import (
    FRAME,
    WIDE_FRAME,
    Pose,
    bird,
    bob,
    prompter,
    step,
    talking,
)
from content.kit import Art

#: The bird is shown further right while it appears, and moved while it suggests; its frames are
#: drawn the other way so that it stands where it stands otherwise. In frame pixels.
APPEAR_SHIFT = (-101, 5)
SUGGEST_SHIFT = {"A": (0, 28), "B": (-51, 0)}


def _named(pattern: str, poses: Iterable[Art], first: int = 1) -> dict[str, Art]:
    return {pattern % number: art for number, art in enumerate(poses, first)}


def _over(count: int, pose: Callable[[float], Pose], frame=FRAME) -> list[Art]:
    """`count` frames of a movement from t = 0 to 1."""
    return [bird(pose(step(index / max(count - 1, 1))), frame) for index in range(count)]


#: Of the 45 frames of the bird's appearing: it grows from its feet where it stands, with its
#: shadow, and then hops once, flapping. Flying in from the right, it passed in front of the
#: shelf's books, and its shadow waited for it in the middle.
APPEAR_FRAMES, APPEAR_GROWN, APPEAR_HOP = 45, 0.4, (0.55, 0.85)
APPEAR_HOP_HEIGHT = 24


def _appear() -> dict[str, Art]:
    def rounded(value: float, steps: int = 12) -> float:
        return round(value * steps) / steps

    def pose(index: int) -> Pose:
        t = index / (APPEAR_FRAMES - 1)
        grown = rounded(min(1.0, t / APPEAR_GROWN))
        start, end = APPEAR_HOP
        hop = math.sin(math.pi * min(1.0, max(0.0, (t - start) / (end - start))))
        return Pose(
            grow=max(grown, 1 / 12),
            dy=-rounded(hop, 6) * APPEAR_HOP_HEIGHT,
            wing=step(hop),
            beak=step(hop) * 0.5,
            shift=APPEAR_SHIFT,
        )

    return _named("appear%04d.png", [bird(pose(index)) for index in range(APPEAR_FRAMES)], first=9)


def _suggest(card: str, count: int) -> dict[str, Art]:
    def pose(t: float) -> Pose:
        return Pose(
            card=card,
            card_rise=t,
            wing=step(math.sin(t * math.pi)),
            beak=step(math.sin(t * math.pi * 3) ** 2),
            shift=SUGGEST_SHIFT[card],
        )

    return _named(
        f"suggest_{card}%04d.png", _over(count, pose, WIDE_FRAME if card == "B" else FRAME)
    )


def _induce(card: str, count: int, happy: bool) -> list[Art]:
    eyes = "happy" if happy else "open"

    def pose(t: float) -> Pose:
        return Pose(
            card=card,
            wing=step(math.sin(t * math.pi)),
            beak=step(math.sin(t * math.pi * 2) ** 2),
            eyes=eyes,
            dy=bob(t),
        )

    return _over(count, pose)


def _look(card: str, reverse: bool) -> list[Art]:
    def pose(t: float) -> Pose:
        turn = 1 - t if reverse else t
        return Pose(
            card=card,
            eyes="side" if turn > 0.3 else "open",
            tilt=step(turn) * 12,
            dx=step(turn) * 6,
        )

    return _over(15, pose)


def _listen(card: str, stop: bool) -> list[Art]:
    def pose(t: float) -> Pose:
        lean = 1 - t if stop else t
        return Pose(
            card=card,
            wing=step(lean) * 0.9,
            tilt=-step(lean) * 10,
            eyes="closed" if lean > 0.5 else "open",
        )

    return _over(17 if stop else 20, pose)


def _dance(count: int) -> list[Art]:
    return [
        bird(
            Pose(
                tilt=15 * math.sin(index / count * math.pi * 2),
                dy=bob(index / count * 2, 14),
                wing=step(abs(math.sin(index / count * math.pi * 2))),
                eyes="happy",
                beak=0.4,
            )
        )
        for index in range(count)
    ]


def _prompter_frames() -> dict[str, Art]:
    frames: list[Art] = []
    for index in range(29):  # up from its feet where it stands, with a little hop
        t = step(index / 28)
        frames.append(prompter(Pose(grow=max(t, 0.1), dy=-math.sin(t * math.pi) * 10)))
    frames.append(prompter(Pose()))  # 30: still
    for index in range(66):  # 31 to 96: talking
        frames.append(
            prompter(Pose(beak=step(abs(math.sin(index / 5 * math.pi))), dy=bob(index / 22, 3)))
        )
    for index in range(18):  # 97 to 114: down to its feet again
        frames.append(prompter(Pose(grow=max(1 - step(index / 17), 0.1))))
    return _named("urgeCharacter%04d.png", frames)


def _prompter_dance() -> dict[str, Art]:
    frames = [
        prompter(
            Pose(
                tilt=14 * math.sin(index / 57 * math.pi * 6),
                dy=bob(index / 19, 12),
                beak=0.5,
                eyes="happy",
                wing=step(abs(math.sin(index / 57 * math.pi * 6))),
            ),
            corner=False,
        )
        for index in range(57)
    ]
    return _named("dancing%04d.png", frames)


def _speaking(mood: str, counts: tuple[int, int, int], card: str) -> dict[str, Art]:
    frames: dict[str, Art] = {}
    for clip, count in enumerate(counts, 1):
        frames |= _named(
            f"speak{mood}{clip}_{card}%04d.png",
            [bird(pose) for pose in talking(count, mood == "Happy", card)],
        )
    return frames


def _split(frames: dict[str, Art]) -> tuple[dict[str, Art], dict[str, Art]]:
    names = list(frames)
    half = len(names) // 2
    return {name: frames[name] for name in names[:half]}, {
        name: frames[name] for name in names[half:]
    }


def sheets() -> dict[str, dict[str, Art]]:
    suggest_b = _split(_suggest("B", 33))
    happy_b = _split(_speaking("Happy", (10, 11, 13), "B"))
    return {
        "bird_appear": _appear(),
        "bird_idle": _named(
            "idle%04d.png",
            [bird(Pose(dy=bob(index / 6, 5), squash=0.02 * (index % 2))) for index in range(6)],
        ),
        "bird_suggest_a": _suggest("A", 27),
        "bird_suggest_b_1": suggest_b[0],
        "bird_suggest_b_2": suggest_b[1],
        "bird_induceIdle_A": _named("induceldle_A%04d.png", _induce("A", 18, False)),
        "bird_induceIdle_B": _named("induceldle_B%04d.png", _induce("B", 19, False)),
        "bird_induceHappy_A": _named("induceHappy_A%04d.png", _induce("A", 18, True)),
        "bird_induceHappy_B": _named("induceHappy_B%04d.png", _induce("B", 19, True)),
        "bird_look_A": _named("look_A%04d.png", _look("A", False)),
        "bird_look_B": _named("look_B%04d.png", _look("B", False)),
        "bird_stopLook_A": _named("stopLook_A%04d.png", _look("A", True)),
        "bird_stopLook_B": _named("stopLook_B%04d.png", _look("B", True)),
        "bird_listen": _named("listen_A%04d.png", _listen("A", False))
        | _named("listen_B%04d.png", _listen("B", False)),
        "bird_stopListen_A": _named("stopListen_A%04d.png", _listen("A", True)),
        "bird_stopListen_B": _named("stopListen_B%04d.png", _listen("B", True)),
        "bird_speakHappy_A": _speaking("Happy", (10, 11, 13), "A"),
        "bird_speakHappy_B_1": happy_b[0],
        "bird_speakHappy_B_2": happy_b[1],
        "bird_speakUnhappy_A": _speaking("Unhappy", (9, 6, 7), "A"),
        "bird_speakUnhappy_B": _speaking("Unhappy", (8, 6, 6), "B"),
        "urgeCharacter": _prompter_frames(),
        "dancingA": _named("dancingA%04d.png", _dance(16)),
        "dancing": _prompter_dance(),
    }
