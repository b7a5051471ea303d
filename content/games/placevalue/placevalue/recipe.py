"""All that place value needs in the pack."""

from content.games.placevalue.placevalue import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

HEADER = ("#language", "level", "worksheet", "problem", "answer", "start")
KINDS = {"hundreds": "hundred", "tens": "ten", "ones": "one"}


def _still() -> Art:
    board = canvas(2560, 1800, drawings.sky(), drawings.land().at(1280, 1354, TOP))
    x = 125
    for name, width in drawings.TANK_WIDTHS.items():
        board = board.holding(drawings.tank(name).at(x, 275, TOP_LEFT))
        x += width
    return board.holding(drawings.pipe().at(1280, 275, TOP))


def recipe(pack: Pack) -> None:
    game = pack.folder("PlaceValue")
    pack["Games/PlaceValue/placevalue_level.tsv"] = tsv(levels.rows(), HEADER)
    game["bg-sky.png"] = drawings.sky()
    game["image-land.png"] = drawings.land()
    game["bg-bush.png"] = drawings.bush()
    for index in range(3):
        game[f"image-cloud-0{index + 1}.png"] = drawings.cloud(index)
    for tank, kind in KINDS.items():
        game[f"image-water-tank-{tank}.png"] = drawings.tank(tank)
        game[f"image-water-tank-{tank}-effect.png"] = drawings.area(tank)
        game[f"image-{tank}-text-bg.png"] = drawings.plate(tank)
        game[f"image-{kind}-indication-text-bg.png"] = drawings.indication()
        for place, on_land in (("on-land", True), ("in-tank", False)):
            game[f"button-drop-{place}-{kind}.png"] = drawings.drop(kind, on_land)
            game[f"button-drop-{place}-{kind}-shadow.png"] = drawings.drop_shadow(kind, on_land)
    game["image-pipe-01.png"] = drawings.pipe()
    game["image-pipe-02.png"] = drawings.answer_pipe()
    game["image-answer-text-bg.png"] = drawings.answer_box()
    for frame in range(5):
        game[f"minusWaterDrop/effect-subtract-0{frame + 1}.png"] = drawings.splash(frame)
    add_menu_pictures(pack, "PlaceValue", icon(SKY, drawings.icon_motif()), _still())
