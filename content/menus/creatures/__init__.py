"""The creature of every level, for any recipe that wants to show one.

    portrait(creature_of("L", 3), 200, CHEERING, crowned=True)
    egg("M", 4).fit(150)
"""

from content.kit import *
from content.menus.creatures.cast import CREATURES, FISH_BOWL_ID, Creature, creature_of
from content.menus.creatures.eggs import egg
from content.menus.creatures.figure import ASLEEP, CHEERING, REST, Pose


def portrait(creature: Creature, size: float, pose: Pose = REST, crowned: bool = False) -> Art:
    """The whole creature, as large as fits in a square."""
    return creature.figure.posed(pose, crowned).padded(30).framed(size)
