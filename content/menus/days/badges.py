"""The day board's badges: mangoes that ripen, with the level's creature on those that are reached.

The app writes the day's number in dark brown, so each has a pale patch where that falls, wide and
high enough for two digits at the least size of text.
"""

from content.kit import *
from content.menus.creatures import CHEERING, CREATURES, REST, Creature, portrait
from content.menus.days.fruit import GOLD, GREEN, MANGO_SIZE, RIPENING, SILVER, Skin, crown, mango

MIDDLE = MANGO_SIZE[0] / 2
#: Where the number's middle lies, from the top.
NUMBER_ON_FUTURE, NUMBER_ON_LAST, NUMBER_ON_NEXT_LAST, NUMBER_ON_PAST = 123, 138, 93, 78
METALS = {"gold": GOLD, "silver": SILVER}


def _patch(y: float, height: float = 104) -> Art:
    return pill(132, height, "#fffdf5").at(MIDDLE, y)


def _small_crown() -> Art:
    return crown(96).rotated(-24).at(56, 46)


def _sticker(art: Art) -> Art:
    """The dark rim keeps a yellow creature apart from a golden mango."""
    return art.trimmed().outlined(3, BARK).outlined(3)


def _past(creature: Creature, skin: Skin) -> Art:
    figure = _sticker(portrait(creature, 112)).at(MIDDLE - 4, 222, BOTTOM)
    return mango(skin, _patch(NUMBER_ON_PAST, 84), figure)


def _current(creature: Creature, skin: Skin, crowned: bool) -> Art:
    pose = CHEERING if skin is GOLD else REST
    return mango(skin, _sticker(portrait(creature, 170, pose, crowned)).at(MIDDLE, 130))


def recipe(pack: Pack) -> None:
    pack = pack.folder("MainScene/DailyScene/badge")
    future = mango(GREEN, _patch(NUMBER_ON_FUTURE))
    common = {
        "future": future,
        "future_withCrown": future.holding(_small_crown()),
        "future_crown": mango(GREEN, _patch(NUMBER_ON_LAST), crown(116).at(MIDDLE, 46)),
        "front": mango(RIPENING, _patch(NUMBER_ON_FUTURE)),
        "front_crown": mango(RIPENING, _patch(NUMBER_ON_NEXT_LAST, 84), crown(104).at(120, 174)),
        "past_crown": canvas(*MANGO_SIZE, _small_crown()),
        "current_effect": glow(400, "#fff3a6").holding(rays(420, "#fffbe0", 14)),
    }
    for name, art in common.items():
        pack[f"daily_badge_common_{name}.png"] = art

    for creature in CREATURES.values():
        stem = f"daily_badge_bird{creature.id}"
        for metal, skin in METALS.items():
            pack[f"{stem}_past-{metal}.png"] = _past(creature, skin)
            pack[f"{stem}_current-{metal}.png"] = _current(creature, skin, crowned=False)
            pack[f"{stem}_current-{metal}_withCrown.png"] = _current(creature, skin, crowned=True)
