"""The goalkeeper and the kicker, two round birds drawn from shapes so that their beaks, wings,
eyes and legs can move from frame to frame."""

from dataclasses import dataclass

from content.kit import *

KEEPER_SIZE = (420, 420)  # square: the scene stands it on half its width
#: Room on both sides and above the keeper, for its mitts when it throws its wings up; as much
#: above as on the two sides together, so that the picture stays square and stands where it did.
KEEPER_ROOM = 40
KICKER_SIZE = (380, 400)
KEEPER_BLUE = INDIGO
KEEPER_BELLY = "#dfe6ff"
GLOVE = SUN
KICKER_RED = CORAL
KICKER_BELLY = "#ffe0c8"
BEAK = AMBER
FEET = "#f08a2e"
PUPIL = INK


@dataclass(frozen=True)
class KeeperPose:
    squash: float = 0  # a breath: positive is wider
    beak: float = 0  # how far it is open, 0 to 1
    wings: float = 0  # -1 down at the sides, 1 up and out
    pupils: bool = True  # the goal's frames leave them to the eyes that follow the ball
    blink: bool = False
    tilt: float = 0


def _keeper_eyes(pose: KeeperPose) -> str:
    eyes = ""
    for x in (172, 248):
        if pose.blink:
            eyes += f'<path d="M{x - 26} 178Q{x} 192 {x + 26} 178" stroke="{PUPIL}" stroke-width="8" fill="none" stroke-linecap="round"/>'
            continue
        radius = 40 if not pose.pupils else 34
        eyes += f'<circle cx="{x}" cy="178" r="{radius}" fill="white"/>'
        if pose.pupils:
            eyes += f'<circle cx="{x + 4}" cy="182" r="15" fill="{PUPIL}"/><circle cx="{x + 9}" cy="175" r="5" fill="white"/>'
    return eyes


def _beak(x: float, y: float, openness: float, width: float = 34, length: float = 40) -> str:
    gap = 30 * openness
    upper = f'<path d="M{x - width} {y}L{x + width} {y}L{x} {y + length * 0.7}Z" fill="{BEAK}"/>'
    lower = f'<path d="M{x - width * 0.7} {y + gap + 6}L{x + width * 0.7} {y + gap + 6}L{x} {y + gap + length * 0.55}Z" fill="{darker(BEAK, 0.12)}"/>'
    mouth = (
        f'<ellipse cx="{x}" cy="{y + 8 + gap / 2}" rx="{width * 0.6}" ry="{gap / 2}" fill="#7a2a1f"/>'
        if gap
        else ""
    )
    return mouth + lower + upper


def _with_room(figure: Art) -> Art:
    width, height = KEEPER_SIZE
    room = KEEPER_ROOM
    return figure.cropped(-room, -2 * room, width + 2 * room, height + 2 * room)


def keeper(pose: KeeperPose = KeeperPose()) -> Art:
    """The goalkeeper in the picture that the scene shows, with room for its raised mitts."""
    return _with_room(keeper_figure(pose))


def keeper_figure(pose: KeeperPose = KeeperPose()) -> Art:
    """The goalkeeper alone, in a box as large as its body."""
    width, height = KEEPER_SIZE
    body_x, body_y = 150 * (1 + pose.squash), 150 * (1 - pose.squash * 0.6)
    wing_angle = -55 * pose.wings
    parts = [
        f'<ellipse cx="170" cy="402" rx="34" ry="16" fill="{FEET}"/>',
        f'<ellipse cx="250" cy="402" rx="34" ry="16" fill="{FEET}"/>',
    ]
    for side, x in ((-1, 78), (1, 342)):
        angle = wing_angle * side
        parts.append(
            f'<g transform="rotate({angle:.1f} {x - side * 18} 250)">'
            f'<ellipse cx="{x}" cy="272" rx="40" ry="70" fill="{darker(KEEPER_BLUE, 0.15)}"/>'
            f'<circle cx="{x}" cy="336" r="36" fill="{GLOVE}"/>'
            f'<circle cx="{x}" cy="336" r="36" fill="none" stroke="{darker(GLOVE, 0.2)}" stroke-width="6"/></g>'
        )
    parts += [
        f'<ellipse cx="210" cy="{392 - body_y}" rx="{body_x}" ry="{body_y}" fill="{KEEPER_BLUE}"/>',
        f'<ellipse cx="210" cy="{392 - body_y * 0.62}" rx="{body_x * 0.66}" ry="{body_y * 0.6}" fill="{KEEPER_BELLY}"/>',
        f'<path d="M196 {392 - 2 * body_y + 6}Q206 {340 - 2 * body_y} 226 {392 - 2 * body_y + 2}" fill="{darker(KEEPER_BLUE, 0.2)}"/>',
        _keeper_eyes(pose),
        _beak(210, 212, pose.beak),
    ]
    body = svg(width, height, "".join(parts))
    return body.rotated(pose.tilt, (0.5, 0.95)) if pose.tilt else body


def keeper_eyes() -> Art:
    """The pupils alone, for the frames whose eyes follow the ball."""
    width, height = KEEPER_SIZE
    dots = "".join(
        f'<circle cx="{x}" cy="178" r="17" fill="{PUPIL}"/><circle cx="{x + 6}" cy="171" r="6" fill="white"/>'
        for x in (172, 248)
    )
    return _with_room(svg(width, height, dots))


@dataclass(frozen=True)
class KickerPose:
    leg: float = 0  # the kicking leg's angle: negative back, positive forward
    wings: float = 0  # 0 at the sides, 1 raised
    lean: float = 0  # the body's tilt, in degrees
    squash: float = 0
    beak: float = 0
    blink: bool = False


def kicker(pose: KickerPose = KickerPose()) -> Art:
    width, height = KICKER_SIZE
    hip_x, hip_y = 190, 330
    parts = [
        f'<path d="M168 330L160 392" stroke="{FEET}" stroke-width="14" stroke-linecap="round"/>',
        f'<ellipse cx="166" cy="392" rx="30" ry="12" fill="{FEET}"/>',
        f'<g transform="rotate({-pose.leg:.1f} {hip_x} {hip_y})">'
        f'<path d="M{hip_x} {hip_y}L{hip_x + 8} 388" stroke="{FEET}" stroke-width="14" stroke-linecap="round"/>'
        f'<ellipse cx="{hip_x + 26}" cy="390" rx="32" ry="13" fill="{FEET}"/></g>',
    ]
    body_w, body_h = 128 * (1 + pose.squash), 128 * (1 - pose.squash * 0.6)
    centre_y = 334 - body_h
    body = [
        f'<ellipse cx="190" cy="{centre_y}" rx="{body_w}" ry="{body_h}" fill="{KICKER_RED}"/>',
        f'<ellipse cx="214" cy="{centre_y + body_h * 0.35}" rx="{body_w * 0.62}" ry="{body_h * 0.55}" fill="{KICKER_BELLY}"/>',
        f'<g transform="rotate({-100 * pose.wings:.1f} 120 {centre_y - 10})">'
        f'<ellipse cx="108" cy="{centre_y + 40}" rx="36" ry="62" fill="{darker(KICKER_RED, 0.15)}"/></g>',
        f'<path d="M172 {centre_y - body_h + 8}Q180 {centre_y - body_h - 40} 204 {centre_y - body_h + 6}" fill="{darker(KICKER_RED, 0.2)}"/>',
    ]
    eye_y = centre_y - 40
    if pose.blink:
        body.append(
            f'<path d="M222 {eye_y}Q242 {eye_y + 12} 262 {eye_y}" stroke="{PUPIL}" stroke-width="8" fill="none" stroke-linecap="round"/>'
        )
    else:
        body.append(
            f'<circle cx="242" cy="{eye_y}" r="30" fill="white"/><circle cx="252" cy="{eye_y + 2}" r="13" fill="{PUPIL}"/><circle cx="256" cy="{eye_y - 4}" r="4" fill="white"/>'
        )
    gap = 18 * pose.beak
    body.append(
        f'<path d="M300 {eye_y + 22}L352 {eye_y + 40}L300 {eye_y + 52}Z" fill="{BEAK}"/>'
        f'<path d="M300 {eye_y + 50 + gap}L338 {eye_y + 58 + gap}L300 {eye_y + 66 + gap}Z" fill="{darker(BEAK, 0.12)}"/>'
    )
    figure = (
        "".join(parts) + f'<g transform="rotate({pose.lean:.1f} 190 330)">' + "".join(body) + "</g>"
    )
    return svg(width, height, figure)


def feather(phase: float) -> Art:
    """A blue feather, falling and turning as `phase` goes from 0 to 1."""
    width, height = 200, 300
    y, turn = 60 + 180 * phase, -40 + 80 * phase
    plume = (
        f'<g transform="translate(100 {y}) rotate({turn:.1f})">'
        f'<path d="M0 -50C34 -30 30 30 0 50C-30 30 -34 -30 0 -50Z" fill="{lighter(KEEPER_BLUE, 0.2)}"/>'
        f'<path d="M0 -50L0 62" stroke="{darker(KEEPER_BLUE, 0.2)}" stroke-width="5" stroke-linecap="round"/></g>'
    )
    return svg(width, height, plume)


def head(bird: Art, size: float) -> Art:
    """The upper part of a bird, in a round frame, to show who speaks."""
    face = bird.cropped(0, 0, bird.width, bird.width * 0.8).fit(size * 0.9)
    return (
        circle(size, CREAM, stroke=WOOD, thickness=8)
        .holding(face.at(size / 2, size * 0.55))
        .rounded(size / 2)
    )
