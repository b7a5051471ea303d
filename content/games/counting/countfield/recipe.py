"""The insects' frames, which number tracing and the moving-insects game share."""

from content.games.counting.countfield.anatomy import Moment
from content.games.counting.countfield.kinds import KINDS, PLAIN, PRIME
from content.kit import *

GLOW_SIZE = 320
#: The glow marks the insects to tap now: its white ring stands out on an insect, the deep amber
#: one around it on the grass and the leaf, at 3:1 on both.
GLOW_RIM = darker(AMBER, 0.6)
LITTLE_BUTTERFLY_SIZE = 256


def _glow() -> Art:
    """It lies over an insect, so its middle is clear."""
    opacities = (0, 0, 0.05, 0.25, 0.8, 0)
    halo = circle(GLOW_SIZE, radial(*(clear(SUN, opacity) for opacity in opacities)))
    rim = circle(GLOW_SIZE - 4, None, stroke=GLOW_RIM, thickness=8)
    ring = circle(GLOW_SIZE - 20, None, stroke=WHITE, thickness=8)
    return halo.holding(rim, ring)


def _little_butterfly(phase: float) -> Art:
    flying = KINDS["YellowButterfly"].picture(moment=Moment(phase, walking=True))
    return canvas(LITTLE_BUTTERFLY_SIZE, LITTLE_BUTTERFLY_SIZE, flying.fit(LITTLE_BUTTERFLY_SIZE))


def recipe(pack: Pack) -> None:
    field = pack.folder("Games/NumberTrace")
    field["daily_mango_active_number_glow.png"] = _glow()

    objects = field.folder("Objects")
    for kind in KINDS.values():
        for variant, suffix in ((PLAIN, ""), (PRIME, "_Prime")):
            stem = f"{kind.folder}{suffix}/{kind.stem}"
            objects.add_frames(stem + "_normal_{:04}.png", kind.frames(variant, walking=False))
            objects.add_frames(stem + "_out_{:04}.png", kind.frames(variant, walking=True))
    flapping = posing.frames(2, _little_butterfly)
    objects.add_frames("Little_Butterfly/LittleButterfly.{}.png", flapping, first=0)
