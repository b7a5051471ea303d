"""The lights around an egg that hatches, and around the creature that came out."""

from content.kit import *


def _halo(size: float) -> Art:
    centre = (size / 2, size / 2)
    places = ring_points(10, size * 0.45, centre)
    colours = (SUN, WHITE, PINK, WHITE, SKY) * 2
    return canvas(
        size,
        size,
        (
            star(size * (0.05 if colour == WHITE else 0.085), colour).at(*place)
            for place, colour in zip(places, colours)
        ),
    )


def recipe(pack: Pack) -> None:
    pack = pack.folder("CoopScene")
    pack["effect_egg_glow_1.png"] = glow(1200, "#fffbe6")
    pack["effect_egg_glow_2.png"] = rays(1700, SUN, 12)
    pack["effect_egg_glow_3.png"] = rays(1400, WHITE, 18)
    pack["main_effect_sparkle_3.png"] = glow(120, "#fff3b0").faded(0.7).holding(sparkle(110))
    pack["new_creature_effect.png"] = _halo(560)
