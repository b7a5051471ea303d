"""The reading bird's two characters, drawn from shapes so that beaks, eyes and wings move: the
yellow bird with the card it holds up, and the green prompter that pops up in the corner. Frames
are a quarter of the size at which they are shown."""

import math
from dataclasses import dataclass, replace

from content.kit import *

FRAME = (400, 330)  # the bird's, centred where it is shown
WIDE_FRAME = (500, 330)  # for the frames that are shown further right
PROMPTER_FRAME = (160, 200)
PROMPTER_SIZE = 120
PROMPTER_CORNER_SIZE = 76
# From the frame's right edge, which the scene sets at the window's, to the prompter's wing: as
# much room as lies between its other wing and the long card's end at 4:3.
PROMPTER_CORNER_MARGIN = 13
BIRD_AT = (200, 100)
CARD_A = (197, 224, 170, 96)  # middle and size, where the short texts are written
CARD_B = (200, 280, 390, 70)
BODY = SUN
BELLY = "#fff3c4"
PROMPTER = LEAF
PROMPTER_BELLY = "#e4f6cf"
CARD_FILL = "#fffdf6"
CARD_RISE = 40  # how far the card comes up, in the frame's units
STEPS = 6  # poses a movement is drawn in; frames in between repeat them


@dataclass(frozen=True)
class Pose:
    dx: float = 0
    dy: float = 0
    beak: float = 0  # how far it is open, 0 to 1
    eyes: str = "open"  # open, happy, sad, closed, side
    wing: float = 0  # 0 at the side, 1 held up
    squash: float = 0
    tilt: float = 0
    card: str = ""  # "A", "B" or none
    card_rise: float = 1  # 0 unseen a little lower, 1 in its place
    shift: tuple[float, float] = (0, 0)  # of the whole picture, for frames shown elsewhere
    grow: float = 1  # the prompter's size, from its feet: 0 unseen, 1 its own


def step(t: float) -> float:
    """Rounded to one of STEPS poses, so that equal frames share their place on the sheet."""
    return round(max(0.0, min(1.0, t)) * STEPS) / STEPS


def _eyes(kind: str, x: float, y: float) -> str:
    parts = []
    for ex in (x - 26, x + 26):
        if kind == "happy":
            parts.append(
                f'<path d="M{ex - 12} {y + 4}Q{ex} {y - 10} {ex + 12} {y + 4}" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            )
        elif kind == "closed":
            parts.append(
                f'<path d="M{ex - 12} {y}H{ex + 12}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            )
        else:
            look = 5 if kind == "side" else 0
            parts.append(f'<circle cx="{ex}" cy="{y}" r="15" fill="white"/>')
            parts.append(f'<circle cx="{ex + 2 + look}" cy="{y + 2}" r="7" fill="{INK}"/>')
            if kind == "sad":
                outer = -1 if ex < x else 1
                brow = f"M{ex + 14 * outer} {y - 16}L{ex - 10 * outer} {y - 23}"
                parts.append(
                    f'<path d="{brow}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                )
    return "".join(parts)


def _beak(x: float, y: float, openness: float) -> str:
    gap = 16 * openness
    mouth = (
        f'<ellipse cx="{x}" cy="{y + 5 + gap / 2}" rx="10" ry="{gap / 2}" fill="#7a2a1f"/>'
        if gap
        else ""
    )
    return (
        mouth
        + f'<path d="M{x - 12} {y + gap + 3}L{x + 12} {y + gap + 3}L{x} {y + gap + 14}Z" fill="{darker(CORAL, 0.1)}"/>'
        + f'<path d="M{x - 16} {y}L{x + 16} {y}L{x} {y + 14}Z" fill="{CORAL}"/>'
    )


def _figure(pose: Pose, body: str, belly: str, size: float) -> str:
    """A round bird of `size` across, its middle at (0, 0)."""
    r = size / 2
    sx, sy = 1 + pose.squash, 1 - pose.squash
    wing_angle = -110 * pose.wing
    wing = (
        f'<g transform="rotate({wing_angle} {-r * 0.75} {-r * 0.05})">'
        f'<ellipse cx="{-r * 0.75}" cy="{r * 0.25}" rx="{r * 0.28}" ry="{r * 0.48}" fill="{darker(body, 0.12)}"/></g>'
    )
    # The eyes are drawn for the birds of full size: a smaller bird has them smaller, in its head.
    eye_scale = min(1.0, size / PROMPTER_SIZE)
    eyes = (
        f'<g transform="translate(0 {-r * 0.3}) scale({eye_scale:g}) translate(0 {r * 0.3})">'
        f"{_eyes(pose.eyes, 0, -r * 0.3)}</g>"
    )
    other = f'<ellipse cx="{r * 0.8}" cy="{r * 0.25}" rx="{r * 0.24}" ry="{r * 0.44}" fill="{darker(body, 0.12)}"/>'
    return (
        f'<g transform="rotate({pose.tilt}) scale({sx} {sy})">'
        f'<rect x="{-r * 0.35}" y="{r * 0.85}" width="8" height="{r * 0.35}" rx="3" fill="#f08a2e"/>'
        f'<rect x="{r * 0.2}" y="{r * 0.85}" width="8" height="{r * 0.35}" rx="3" fill="#f08a2e"/>'
        f'<path d="M-10 {-r * 0.95}Q0 {-r * 1.35} 10 {-r * 0.95}Z" fill="{darker(body, 0.1)}"/>'
        f'{other}<circle r="{r}" fill="{body}"/><ellipse cy="{r * 0.3}" rx="{r * 0.62}" ry="{r * 0.58}" fill="{belly}"/>'
        f"{wing}{eyes}{_beak(0, -r * 0.08, pose.beak)}</g>"
    )


def _card(kind: str, rise: float, height: float) -> str:
    """The card comes up and into sight as it rises, without reaching the frame's bottom, where
    it would be cut flat."""
    x, y, w, h = CARD_A if kind == "A" else CARD_B
    room = height - (y + h / 2) - 6
    y = y + (1 - rise) * min(CARD_RISE, room)
    return (
        f'<g opacity="{rise:g}">'
        f'<rect x="{x - w / 2 + 3}" y="{y - h / 2 + 5}" width="{w}" height="{h}" rx="14" fill="{clear(INK, 0.25)}"/>'
        f'<rect x="{x - w / 2}" y="{y - h / 2}" width="{w}" height="{h}" rx="14" fill="{CARD_FILL}" stroke="{AMBER}" stroke-width="4"/>'
        "</g>"
    )


BIRD_SIZE = 130
BIRD_FEET = BIRD_SIZE * 0.6  # below its middle


def bird(pose: Pose, frame: tuple[int, int] = FRAME) -> Art:
    """The shadow lies under the bird wherever it is moved across, and grows with it."""
    width, height = frame
    left = (width - FRAME[0]) / 2 + pose.shift[0]
    card = _card(pose.card, pose.card_rise, height) if pose.card else ""
    x, y = BIRD_AT[0] + pose.dx + left, BIRD_AT[1] + pose.dy + pose.shift[1]
    grown = f"translate(0 {BIRD_FEET}) scale({pose.grow:g}) translate(0 {-BIRD_FEET})"
    figure = (
        f'<g transform="translate({x} {y}) {grown}">{_figure(pose, BODY, BELLY, BIRD_SIZE)}</g>'
    )
    shadow_ = f'<ellipse cx="{BIRD_AT[0] + pose.dx + left}" cy="{BIRD_AT[1] + 82 + pose.shift[1]}" rx="{44 * pose.grow:g}" ry="{8 * pose.grow:g}" fill="{clear(INK, 0.15)}"/>'
    card = f'<g transform="translate({left + 0} {pose.shift[1]})">{card}</g>' if card else ""
    return svg(width, height, shadow_ + card + figure)


def prompter(pose: Pose, corner: bool = True) -> Art:
    """In the corner it stands a little above the frame's bottom, so that its feet stay in sight
    on every shape of window, and small enough to stand clear of both the long card and the
    window's edge at 4:3. It pops up and goes by growing from its feet and shrinking to them where
    it stands: sliding in from below, it was cut flat by the window's lower edge. Dancing in the
    middle, it is as large as the bird."""
    width, height = PROMPTER_FRAME
    size = PROMPTER_CORNER_SIZE if corner else PROMPTER_SIZE
    # The wings reach a little more than the body's half width to each side.
    across = width - PROMPTER_CORNER_MARGIN - size * 0.52 if corner else width * 0.5
    x, y = across + pose.dx, height * 0.55 + pose.dy
    feet = size * 0.6
    grown = f"translate(0 {feet}) scale({pose.grow:g}) translate(0 {-feet})"
    return svg(
        width,
        height,
        f'<g transform="translate({x} {y}) {grown}">'
        f"{_figure(pose, PROMPTER, PROMPTER_BELLY, size)}</g>",
    )


def bob(t: float, depth: float = 4) -> float:
    return -abs(math.sin(t * math.pi * 2)) * depth


def talking(count: int, happy: bool, card: str) -> list[Pose]:
    """A clip of `count` frames: the beak opens and shuts twice or so."""
    eyes = "happy" if happy else "sad"
    return [
        Pose(
            beak=step(abs(math.sin(index / count * math.pi * 2))),
            eyes=eyes,
            card=card,
            tilt=0 if happy else -4,
        )
        for index in range(count)
    ]


def with_card(poses: list[Pose], card: str) -> list[Pose]:
    return [replace(pose, card=card) for pose in poses]
