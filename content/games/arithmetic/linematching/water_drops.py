"""The splash over each stone of a finished board: "LineMatching/waterdrop.nodes", range "ani1"."""

import math

from content.kit import *
from content.kit.keyframes import key
from content.kit.nodes import Timeline, node, node_file, sprite

FOLDER = "LineMatching/Effects"
DROP, SPLASH, RING, DROPLET = (
    f"{FOLDER}/{name}.png" for name in ("drop", "splash", "ring", "droplet")
)
FALL_HEIGHT = 420
#: The frames of the fall, the splash and the end; "ani1" spans them all.
LANDS, SETTLES, ENDS = 14, 30, 48
_DROPLETS = 7


def recipe(pack: Pack) -> None:
    pack[DROP] = _drop(120)
    pack[SPLASH] = _splash(260)
    pack[RING] = ellipse(360, 150, None, stroke=clear(WHITE, 0.9), thickness=14).padded(8)
    pack[DROPLET] = circle(
        40, radial(lighter(WATER, 0.5), WATER), stroke=WHITE, thickness=4
    ).padded(2)
    pack["LineMatching/waterdrop.nodes"] = water_drop_node()


def water_drop_node() -> str:
    """A drop falls onto the stone, bursts into a crown and a ring, and throws droplets about."""
    children = [
        sprite("ring", RING, at=(0, -30), opacity=0, scale=0.2),
        sprite("drop", DROP, at=(0, FALL_HEIGHT), opacity=0),
        node("droplets", *(sprite(f"droplet{i}", DROPLET, opacity=0) for i in range(_DROPLETS))),
    ]
    tracks = {
        "drop": {
            "position": [
                key(0, (0, FALL_HEIGHT), "in"),
                key(LANDS, (0, 0)),
                key(LANDS + 1, (0, 40)),
            ],
            "picture": [key(0, DROP), key(LANDS, SPLASH)],
            "scale": [
                key(0, (0.8, 1.1)),
                key(LANDS - 1, (0.8, 1.3)),
                key(LANDS, (0.6, 0.4), "backOut"),
                key(SETTLES, (1.1, 1.0)),
            ],
            "opacity": [key(0, 0), key(3, 255), key(SETTLES - 4, 255), key(SETTLES + 6, 0)],
        },
        "ring": {
            "scale": [key(LANDS, 0.2, "out"), key(ENDS, 1.5)],
            "opacity": [key(LANDS, 255), key(ENDS, 0)],
        },
    }
    for i in range(_DROPLETS):
        angle = math.pi * (0.12 + 0.76 * i / (_DROPLETS - 1))
        reach = 230 + 60 * (i % 3)
        peak = (math.cos(angle) * reach * 0.6, 120 + math.sin(angle) * reach * 0.7)
        lands = (math.cos(angle) * reach, -40 + 30 * (i % 2))
        tracks[f"droplets/droplet{i}"] = {
            "position": [key(LANDS, (0, 30), "out"), key(LANDS + 10, peak, "in"), key(ENDS, lands)],
            "scale": [key(LANDS, 0.5), key(ENDS, 1.0 - 0.15 * (i % 3))],
            "opacity": [key(LANDS, 0), key(LANDS + 2, 255), key(ENDS - 8, 255), key(ENDS, 0)],
        }
    return node_file(
        *children,
        name="waterdrop",
        timeline=Timeline(tracks, ranges={"ani1": (0, ENDS)}, length=ENDS),
    )


def _drop(height: float) -> Art:
    width = height * 0.7
    outline = (
        f"M{width / 2} 4 C{width * 0.55} {height * 0.3} {width - 4} {height * 0.45} {width - 4} {height * 0.68} "
        f"A{width / 2 - 4} {width / 2 - 4} 0 0 1 4 {height * 0.68} "
        f"C4 {height * 0.45} {width * 0.45} {height * 0.3} {width / 2} 4 Z"
    )
    water = path(outline, vertical(lighter(WATER, 0.45), WATER), stroke=WHITE, thickness=5)
    gleam = (
        ellipse(width * 0.16, height * 0.2, clear(WHITE, 0.8))
        .rotated(-20)
        .at(width * 0.32, height * 0.62)
    )
    return canvas(width, height, water, gleam).padded(4)


def _splash(width: float) -> Art:
    """A crown of water thrown up from a shallow pool."""
    height = width * 0.6
    x = [width * share for share in (0.08, 0.2, 0.3, 0.42, 0.5, 0.58, 0.7, 0.8, 0.92)]
    tips = [height * share for share in (0.9, 0.3, 0.62, 0.08, 0.5, 0.08, 0.62, 0.3, 0.9)]
    crown = f"M{x[0]:g} {tips[0]:g}"
    for i in range(1, len(x), 2):
        crown += f"Q{x[i]:g} {tips[i] - height * 0.12:g} {x[i + 1]:g} {tips[i + 1]:g}"
    crown += "Z"
    water = path(
        crown, vertical(lighter(WATER, 0.6), lighter(WATER, 0.2)), stroke=WHITE, thickness=5
    )
    pool = ellipse(width - 8, height * 0.3, lighter(WATER, 0.15), stroke=WHITE, thickness=5)
    return canvas(width, height, pool.at(width / 2, height * 0.84), water).padded(4)
