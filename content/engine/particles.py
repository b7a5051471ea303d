"""The particle effects that games ask for by name, and the snowflake of the falling snow."""

import math

from content.kit import *

COMMON = "main/common/effects/particle"
BURST = 0.1  # seconds of letting out for an effect that bursts once
FADED = "00"  # the alpha that ends a particle's life unseen


def recipe(pack: Pack) -> None:
    _shine(pack)
    _stars(pack)
    _trail(pack)
    _quick_facts(pack)
    pack[f"{COMMON}/snowflake.png"] = _snowflake(32)


def _shine(pack: Pack) -> None:
    """Three layers of the glow around something that is joined, placed or right."""
    add_emitter(
        pack,
        f"{COMMON}/shining_particle_blur.plist",
        Emitter(
            total=30,
            life=1.2,
            life_variance=0.4,
            position_variance=(60, 50),
            angle_variance=180,
            speed=12,
            speed_variance=8,
            size=56,
            size_variance=16,
            end_size=84,
            end_size_variance=16,
            color=clear(lighter(AMBER, 0.35), 0.5),
            color_variance="#10100020",
            end_color=lighter(SUN, 0.5) + FADED,
        ),
        glow(64, WHITE),
    )
    add_emitter(
        pack,
        f"{COMMON}/shining_particle_circle.plist",
        Emitter(
            total=20,
            life=1.0,
            life_variance=0.3,
            position_variance=(60, 40),
            angle_variance=40,
            speed=40,
            speed_variance=20,
            size=18,
            size_variance=6,
            end_size=6,
            color=clear(lighter(SUN, 0.3), 0.9),
            color_variance="#00201000",
            end_color=SUN + FADED,
        ),
        canvas(40, 40, glow(40), circle(26, clear(WHITE, 0.3), stroke=WHITE, thickness=4)),
    )
    add_emitter(
        pack,
        f"{COMMON}/shining_particle_star.plist",
        Emitter(
            total=16,
            life=0.8,
            life_variance=0.3,
            position_variance=(64, 54),
            size=34,
            size_variance=12,
            end_size=0,
            spin_variance=45,
            end_spin=90,
            end_spin_variance=45,
            end_color="#ffffff60",
        ),
        canvas(72, 72, glow(72, SUN).faded(0.5), sparkle(60).outlined(3, AMBER)),
    )


def _snowflake(size: float) -> Art:
    """Six arms, each with a pair of twigs, and a faint glow."""
    middle, reach = size / 2, size * 0.42
    strokes = []
    for arm in range(6):
        angle = math.radians(60 * arm)
        tip = (middle + reach * math.cos(angle), middle + reach * math.sin(angle))
        strokes.append(line([(middle, middle), tip], WHITE, size * 0.08))
        fork = (middle + reach * 0.6 * math.cos(angle), middle + reach * 0.6 * math.sin(angle))
        for side in (-1, 1):
            twig = angle + side * math.radians(45)
            end = (fork[0] + reach * 0.35 * math.cos(twig), fork[1] + reach * 0.35 * math.sin(twig))
            strokes.append(line([fork, end], WHITE, size * 0.06))
    return canvas(size, size, glow(size).faded(0.5), strokes)


def _star_burst(colour: str, end_colour: str, colour_variance: str, count: int) -> Emitter:
    """Stars that fly out from one point, slow down, turn, and shrink away; drawn six times as
    large. They stay bright to the end, so that they show on the sky as on a card."""
    return Emitter(
        total=count,
        life=0.8,
        life_variance=0.2,
        duration=BURST,
        rate=count / BURST,
        angle_variance=180,
        speed=90,
        speed_variance=30,
        radial_acceleration=-70,
        size=12,
        size_variance=4,
        end_size=2,
        spin_variance=180,
        end_spin_variance=360,
        color=colour,
        color_variance=colour_variance,
        end_color=end_colour + "80",
    )


def _stars(pack: Pack) -> None:
    add_emitter(
        pack,
        f"{COMMON}/star_particle.plist",
        _star_burst(SUN, AMBER, "#00201000", 24),
        canvas(36, 36, star(30, WHITE).outlined(2, AMBER)),
    )
    # Of many colours, for the shapes that fly off in pairs.
    add_emitter(
        pack,
        "games/shapematching/particle/star_particle.plist",
        _star_burst("#ffb0a0", "#ff80c0", "#00705000", 30),
        canvas(36, 36, star(30, WHITE, points=4, waist=0.45).outlined(2, lighter(PLUM, 0.4))),
    )


def _trail(pack: Pack) -> None:
    """Stars that a right line's end leaves behind as it runs along the line. Turned with the
    system, "down" is back along the way it goes."""
    add_emitter(
        pack,
        "games/linematching/star.plist",
        Emitter(
            total=80,
            life=0.5,
            life_variance=0.15,
            duration=1.2,  # longer than a flight over the whole board
            rate=120,
            position_variance=(14, 0),
            angle=270,
            angle_variance=15,
            speed=60,
            speed_variance=30,
            size=40,
            size_variance=12,
            end_size=8,
            spin_variance=180,
            end_spin_variance=360,
            end_color=SUN + FADED,
        ),
        canvas(48, 48, glow(48, WHITE).faded(0.5), star(40, WHITE)),
    )


def _quick_facts(pack: Pack) -> None:
    """The bursts of a right answer: from a few bits of light to a shower, as the combo grows."""
    folder = "games/quickfacts/effects/code_effect"
    bit = canvas(24, 24, rect(16, 16, WHITE, radius=3))
    plus = canvas(32, 32, rect(8, 28, WHITE, radius=4), rect(28, 8, WHITE, radius=4))
    ring = canvas(96, 96, circle(84, None, stroke=WHITE, thickness=8))
    spark = canvas(48, 48, glow(48).faded(0.6), star(40, WHITE))
    shower = canvas(40, 40, sparkle(40))
    add_emitter(
        pack,
        f"{folder}/quick-facts_01.plist",
        Emitter(
            total=16,
            life=0.5,
            life_variance=0.15,
            duration=BURST,
            rate=160,
            blend="additive",
            angle_variance=180,
            speed=260,
            speed_variance=60,
            radial_acceleration=-300,
            size=14,
            size_variance=4,
            end_size=4,
            spin_variance=45,
            color=lighter(SKY, 0.3),
            color_variance="#20200000",
            end_color=SKY + FADED,
        ),
        bit,
    )
    add_emitter(
        pack,
        f"{folder}/quick-facts_02.plist",
        Emitter(
            total=14,
            life=0.7,
            life_variance=0.2,
            duration=BURST,
            rate=140,
            position_variance=(60, 30),
            speed=160,
            speed_variance=50,
            angle_variance=35,
            gravity=(0, -200),
            size=22,
            size_variance=6,
            end_size=10,
            spin_variance=30,
            color=lighter(GRASS, 0.2),
            color_variance="#18180000",
            end_color=GRASS + FADED,
        ),
        plus,
    )
    add_emitter(
        pack,
        f"{folder}/quick-facts_03.plist",
        Emitter(
            total=3,
            life=0.55,
            life_variance=0.1,
            duration=0.3,
            rate=10,
            size=40,
            end_size=200,
            end_size_variance=20,
            color=AMBER,
            end_color=lighter(AMBER, 0.4) + FADED,
        ),
        ring,
    )
    add_emitter(
        pack,
        f"{folder}/quick-facts_04.plist",
        Emitter(
            total=22,
            life=0.8,
            life_variance=0.2,
            duration=BURST,
            rate=220,
            angle_variance=180,
            speed=300,
            speed_variance=80,
            radial_acceleration=-320,
            size=30,
            size_variance=8,
            end_size=10,
            spin_variance=180,
            end_spin_variance=360,
            color=CORAL,
            color_variance="#20300000",
            end_color=AMBER + FADED,
        ),
        spark,
    )
    add_emitter(
        pack,
        f"{folder}/quick-facts_05.plist",
        Emitter(
            total=30,
            life=1.1,
            life_variance=0.3,
            duration=0.15,
            rate=200,
            blend="additive",
            position_variance=(30, 30),
            angle=90,
            angle_variance=60,
            speed=380,
            speed_variance=100,
            gravity=(0, -500),
            size=30,
            size_variance=10,
            end_size=12,
            spin_variance=180,
            end_spin_variance=360,
            color="#ffffffff",
            color_variance="#60606000",
            end_color=SUN + FADED,
        ),
        shower,
    )
