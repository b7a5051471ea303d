"""The completion popup and the coin tab."""

from content.kit import *

GOLD_EDGE = "#d98e1f"
COIN_FRAME_SIDE = 248
COIN_FRAMES = 6
MEDAL_SIZE = (960, 710)
#: The popup writes its praise, in cream, this far below the middle of the medal's picture.
TITLE_DROP = 250
BANNER_HEIGHT = 170


def coin(size: float) -> Art:
    emblem = star(112, GOLD_EDGE).at(100, 100), star(112, lighter(SUN, 0.55)).at(100, 94)
    face = circle(200, AMBER, stroke=SUN, thickness=20).holding(emblem)
    return canvas(212, 212, circle(212, GOLD_EDGE), face.at(106, 102)).fit(size)


def _medal() -> Art:
    width, height = MEDAL_SIZE
    scallops = (circle(110, AMBER).at(*point) for point in ring_points(18, 225, (280, 280)))
    face = circle(440, SUN, stroke=lighter(SUN, 0.5), thickness=14)
    emblem = star(340, GOLD_EDGE).at(280, 292), star(340, CREAM).at(280, 278)
    rosette = canvas(560, 560, scallops, circle(470, GOLD_EDGE).at(280, 284), face, emblem)
    band_top = height / 2 + TITLE_DROP - BANNER_HEIGHT * 0.4
    banner = ribbon(width, BANNER_HEIGHT, darker(CORAL, 0.2)).at(width / 2, band_top, TOP)
    return canvas(width, height, rosette.at(width / 2, 290), banner)


def _done_button(pressed: bool) -> Art:
    return slab(360, 170, LEAF, symbol("tick", 110), radius=85, pressed=pressed)


def recipe(pack: Pack) -> None:
    popup = pack.folder("Common/Controls/CompletePopup")
    popup["game_effect_glow.png"] = glow(1300, lighter(SUN, 0.55)).faded(0.75)
    popup["game_effect_rotatingright.png"] = rays(1400, SUN, 12)
    popup["game_effect_rotatingleft.png"] = rays(1150, CREAM, 9).faded(0.7)
    popup["game_effect_starmedal.png"] = _medal()
    popup["game_effect_sparkle_1.png"] = glow(130).faded(0.5).holding(sparkle(130))
    popup["game_effect_done_normal.png"] = _done_button(pressed=False)
    popup["game_effect_done_touch.png"] = _done_button(pressed=True)

    controls = pack.folder("Common/Controls")
    controls["daily_coinstatus_bg.png"] = pill(340, 116, BARK, stroke=CREAM, thickness=8)
    controls["Coin/daily_coinstatus_coin.png"] = coin(140)
    spin = posing.spinning(coin(COIN_FRAME_SIDE - 8).padded(4), COIN_FRAMES)
    controls.add_frames("Coin/coin_frame_{}.png", spin)
