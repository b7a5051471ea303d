"""The creatures' sprite sheets and calls, and the eggs."""

from collections.abc import Iterable

from content.kit import *
from content.menus.courses import LITERACY, MATH
from content.menus.creatures.cast import COURSES, CREATURES, FISH_BOWL_ID, Creature
from content.menus.creatures.eggs import CRACKS, EGG_SIZE, crack, egg
from content.menus.creatures.figure import FEET, REST, Pose
from content.menus.creatures.fish_bowl import FishBowl

FRAME = 220
FISH_BOWL_FRAME = 180
#: How far a pose may reach out of the square that it is drawn in.
REACH = 50
SPECIAL_LEVEL = 10

INHALING, FULL = Pose(0.015, wag=2, flap=0.04), Pose(0.032, nod=-1.5, wag=4, flap=0.09)
BLINK = Pose(eyes="shut")
GLANCE, LOOK_UP = Pose(0.01, nod=-4, wag=-4), Pose(0.02, nod=-9, wag=-9, flap=0.15)
BOW, PECK = Pose(-0.01, nod=5, wag=5), Pose(-0.02, nod=10, wag=10)
CROUCH = Pose(-0.08, nod=4, wag=-5, eyes="shut")
LEAP = Pose(0.04, lift=6, nod=-3, flap=0.5, calling=True)
FLAP_UP = Pose(0.03, lift=12, nod=-8, wag=10, flap=1, eyes="happy", calling=True)
FLAP_DOWN = Pose(0.01, lift=10, nod=-6, wag=-6, flap=0.3, eyes="happy", calling=True)

#: The three clips, of 40, 31 and 31 frames, as poses and how long each is held. They share a dozen
#: poses, which keeps all the sheets small enough to stay in memory.
BREATHE = (REST, 4), (INHALING, 4), (FULL, 9), (INHALING, 4), (REST, 8), (BLINK, 4), (REST, 7)
LOOK_AROUND = (
    (REST, 2),
    (GLANCE, 2),
    (LOOK_UP, 8),
    (GLANCE, 2),
    (REST, 2),
    (BOW, 2),
    (PECK, 7),
    (BOW, 2),
    (REST, 4),
)
FLUTTER = (FLAP_UP, 3), (FLAP_DOWN, 3)
CALL = (
    (CROUCH, 3),
    (LEAP, 2),
    *FLUTTER,
    *FLUTTER,
    (FLAP_UP, 3),
    (LEAP, 2),
    (CROUCH, 2),
    (LOOK_UP, 3),
    (GLANCE, 2),
    (REST, 2),
)
POSES = [pose for pose, held in (*BREATHE, *LOOK_AROUND, *CALL) for _ in range(held)]


def _largest_scale(creature: Creature, side: int, poses: Iterable[Pose]) -> float:
    """At which no pose leaves the frame while the feet are where the app expects them."""
    crowned = creature.id != FISH_BOWL_ID
    every_pose = group(creature.figure.posed(pose, crowned) for pose in poses)
    left, top, width, _ = every_pose.padded(REACH).trimmed().padded(1).box
    across, up = creature.feet
    return side * min(
        across / (FEET[0] - left),
        (1 - across) / (left + width - FEET[0]),
        (1 - up) / (FEET[1] - top),
    )


def frames(creature: Creature, side: int, crowned: bool = False) -> list[Art]:
    poses = dict.fromkeys(POSES)
    scale = _largest_scale(creature, side, poses)
    feet = side * creature.feet[0], side * (1 - creature.feet[1])
    drawn = {
        pose: canvas(
            side, side, creature.figure.posed(pose, crowned).scaled(scale).at(*feet, BOTTOM)
        )
        for pose in poses
    }
    return [drawn[pose] for pose in POSES]


def _add_sheet(pack: Pack, path: str, frame_stem: str, pictures: list[Art]) -> None:
    named = {f"{frame_stem}_{number:04}.png": art for number, art in enumerate(pictures, 1)}
    add_sprite_sheet(pack, f"{path}-0.plist", named)


def _add_creature(pack: Pack, creature: Creature, can_be_crowned: bool) -> None:
    name, number = f"Bird{creature.id}", f"{creature.id:02}"
    _add_sheet(pack, f"{name}/{name}", f"{name}/default/{number}", frames(creature, FRAME))
    if can_be_crowned:
        crowned = frames(creature, FRAME, crowned=True)
        _add_sheet(pack, f"{name}/{name}-crown", f"{name}/crown/{number}", crowned)


def _add_fish_bowl(pack: Pack) -> None:
    swimming = frames(CREATURES[FISH_BOWL_ID], FISH_BOWL_FRAME)
    _add_sheet(pack, "Bird23/Bird23", "fishpresent/default/fishpresent", swimming)
    waiting = FishBowl.holding(symbol("question", 70).at(100, 122)).greyed(0.35)
    pack["fishpresent_disabled.png"] = waiting.trimmed().fit(EGG_SIZE[1])


def recipe(pack: Pack) -> None:
    pack = pack.folder("BirdAnimation")
    for course, caller in ((LITERACY, "Bird"), (MATH, "Reptile")):
        for level, creature in enumerate(COURSES[course.letter]):
            pack[f"Sound/{caller}_{course.letter}{level}.m4a"] = creature.call
            if level <= SPECIAL_LEVEL:
                _add_creature(pack, creature, can_be_crowned=level < SPECIAL_LEVEL)
            if 1 <= level <= SPECIAL_LEVEL:
                pack[f"coop_egg_{course.subject}_{level}.png"] = egg(course.letter, level)
    _add_fish_bowl(pack)
    stages = range(1, len(CRACKS) + 1)
    add_sprite_sheet(
        pack, "egg_crack.plist", {f"egg_crack_stage_{n}.png": crack(n) for n in stages}
    )
