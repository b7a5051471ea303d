"""The older day board: its small badges, its start button and its strip of games."""

from content.kit import *
from content.menus.days.free_choice import CUPBOARD, RAIL_HEIGHT, RAIL_TOP
from content.menus.days.fruit import GOLD, GREEN, RED, crown, mango
from content.menus.days.orchard import beam, orchard

BUTTON_SIZE = (846, 582)
#: Where the app writes the day, from the button's top.
BUTTON_TEXT_Y = 197
#: Dark enough for white lettering.
BUTTON_COLOUR = "#c93d33"
STRIP_HEIGHT = 385
RING = 200


def _stand() -> Art:
    width, height = BUTTON_SIZE
    legs = (rect(70, 240, BARK, 14).at(x, height, BOTTOM) for x in (190, width - 190))
    return canvas(width, height, legs, plank(width, 410).at(0, 0, TOP_LEFT))


def _button(pressed: bool) -> Art:
    key = slab(750, 310, BUTTON_COLOUR, radius=70, pressed=pressed)
    return canvas(*BUTTON_SIZE, key.at(BUTTON_SIZE[0] / 2, BUTTON_TEXT_Y + 6))


def _strip() -> Art:
    """It is stretched sideways, so nothing in it changes from left to right."""
    width = 120
    return canvas(
        width,
        STRIP_HEIGHT,
        rect(width, STRIP_HEIGHT, CUPBOARD).at(0, RAIL_TOP, TOP_LEFT),
        slab(width, RAIL_HEIGHT, WOOD, radius=0, depth=12).at(0, RAIL_TOP, TOP_LEFT),
    )


def _ring(colour: str) -> Art:
    return circle(RING, None, stroke=colour, thickness=12)


def recipe(pack: Pack) -> None:
    pack = pack.folder("MainScene/DailyScene")
    pack["daily_bg.png"] = orchard((790, 730), (540, 470))
    pack["daily_beam.png"] = beam(760, 440)

    for status, skin in (("done", GOLD), ("active", RED), ("unavailable", GREEN)):
        pack[f"daily_day_crown_{status}.png"] = crown(210, skin, jewels=False)
        pack[f"daily_day_mango_{status.replace('unavai', 'unavi')}.png"] = mango(skin).fit(172)
    pack["daily_mango_active_glow.png"] = glow(330, SUN).holding(rays(330, CREAM))
    pack["daily_mango_active_number_glow.png"] = glow(120, RED.edge)

    pack["daily_button_woodpanel.png"] = _stand()
    pack["daily_button_normal.png"] = _button(pressed=False)
    pack["daily_button_active.png"] = _button(pressed=True)
    pack["daily_button_effect_glow.png"] = glow(620, SUN, 240).faded(0.14)
    pack["daily_button_shadow.png"] = shadow(860, 110)

    pack["daily_bottom_tap_bg.png"] = _strip()
    for direction in ("up", "down"):
        handle = slab(240, 110, CORAL, symbol(direction, 64), radius=46, depth=10)
        pack[f"daily_bottom_tap_arrow_{direction}.png"] = handle
    twinkles = (sparkle(44).at(*place) for place in ring_points(6, RING / 2, (125, 125)))
    rings = {
        "available": _ring(CREAM),
        "new": _ring(SUN),
        "new_effect_1": canvas(250, 250, twinkles),
        "new_effect_2": glow(320, SUN),
        "unavailable": circle(RING, clear(INK, 0.75)).holding(symbol("lock", 80, SAND)),
    }
    for name, art in rings.items():
        pack[f"daily_freechoice_circleicon_{name}.png"] = art
