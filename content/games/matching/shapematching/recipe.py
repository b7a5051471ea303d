"""All that the shape matching game needs in the pack."""

from content.games.matching.shapematching import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

IMAGES = "Images"


def _add_shapes(pictures: Pack) -> None:
    for shape in levels.FLAT_SHAPES:
        for variant, colour in drawings.COLOURS.items():
            for size, side in drawings.SIZES.items():
                name = f"matchinggame_{shape.key}_{variant}_{size}.png"
                pictures[name] = drawings.flat_shape(shape.key, side, colour)
    for shape in levels.SOLIDS:
        for variant, colour in drawings.COLOURS.items():
            pictures[f"matchinggame_{shape.key}_{variant}.png"] = drawings.solid(
                shape.key, drawings.PICTURE, colour
            )
    for shape in levels.ADVANCED:
        draw = drawings.solid if shape.is_solid else drawings.flat_shape
        pictures[f"matchinggame_{shape.key}.png"] = draw(
            shape.key, drawings.PICTURE, drawings.MIXED
        )
    for shape in levels.OBJECT_SHAPES:
        pictures[f"matchinggame_{shape.key}_object.png"] = drawings.thing(shape.key)
    counts = {int(shape.sides) for shape in levels.SHAPES if shape.sides != levels.NONE}
    counts |= {int(shape.faces) for shape in levels.SHAPES if shape.faces != levels.NONE}
    for count in sorted(counts):
        pictures[f"matchinggame_numbers_type1_{count}.png"] = drawings.number(count)
    pictures["matching_shape_cardbg.png"] = drawings.card_background()
    pictures["matching_shape_table.jpg"] = drawings.table()


def _on_card(face: Art) -> Art:
    return drawings.card_background().scaled(1.2).holding(face)


def _still() -> Art:
    left = (drawings.TABLE_SIZE[0] - WIDTH) / 2  # of the table, which is wider than the still
    cards = (
        _on_card(drawings.flat_shape("triangle", 200, drawings.COLOURS["1"]))
        .rotated(-6)
        .at(left + 500, 430),
        _on_card(drawings.thing("triangle")).rotated(5).at(left + 1000, 470),
        _on_card(drawings.solid("cube", 230, drawings.COLOURS["2"])).at(left + 1750, 900),
        _on_card(drawings.number(6)).rotated(-4).at(left + 2250, 1000),
    )
    return drawings.table().holding(cards).cropped(left, 0, WIDTH, HEIGHT)


def _icon() -> Art:
    square = _on_card(drawings.flat_shape("square", 200, drawings.COLOURS["1"])).scaled(0.28)
    circle_card = _on_card(drawings.flat_shape("circle", 200, drawings.COLOURS["2"])).scaled(0.28)
    return icon(GRASS, square.rotated(-8).at(95, 128), circle_card.rotated(8).at(158, 124))


def recipe(pack: Pack) -> None:
    game = pack.folder("ShapeMatching")
    game["ShapeMatching_Levels.tsv"] = levels.table()
    _add_shapes(game.folder(IMAGES))
    names = {shape.name: say(shape.name.replace("_", " ")) for shape in levels.SHAPES}
    game["Sound/Durations.tsv"] = durations(names, clock=True)
    game["Sound/Train_Slotin.m4a"] = effect("pick")
    game["Sound/Quiz_Correct.m4a"] = effect("right")
    add_menu_pictures(pack, "ShapeMatching", _icon(), _still())
