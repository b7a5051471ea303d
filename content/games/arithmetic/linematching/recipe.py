"""All that line matching needs in the pack."""

from content.games.arithmetic.linematching import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _icon() -> Art:
    join = line([(70, 170), (180, 80)], SUN, 18)
    ends = [drawings.animal("cat").scaled(0.36).at(x, y) for x, y in ((70, 170), (180, 80))]
    return icon(WATER, join, ends)


def _still() -> Art:
    scene = drawings.background().cropped(320, 0, 2560, 1800)
    stones = [
        drawings.stone().holding(drawings.animal(name).scaled(0.8)) for name in drawings.ANIMALS[:4]
    ]
    return scene.holding(row(stones, 260).at(1280, 500), row(stones, 260).at(1280, 1400))


def recipe(pack: Pack) -> None:
    game = pack.folder("LineMatching")
    game["line-matching_image_wooden-bgpng.png"] = drawings.background()
    game["line-matching_image_stone.png"] = drawings.stone()
    game["Dot_Yellow.png"] = drawings.dot(SUN)
    game["Dot_Red.png"] = drawings.dot(CORAL)
    game["tutorial_image_guideHand_normal.png"] = hand(200)
    for name in drawings.ANIMALS:
        game[f"Animals/{name}.png"] = drawings.animal(name)
    for shape in drawings.SHAPES:
        for colour_name, colour in drawings.COLOURS.items():
            game[f"Shapes/{shape}_{colour_name}.png"] = drawings.shape(shape, colour)
    for family, variants in drawings.FAMILIES.items():
        for index, name in enumerate(variants):
            game[f"Family/{family}_{index}.png"] = drawings.animal(name)
    for name in drawings.GROWING:
        game[f"Growing/{name}.png"] = drawings.animal(name)
    for number in drawings.NUMBERS:
        game[f"Numbers/numeral_{number}.png"] = drawings.numeral(number)
        game[f"Numbers/dots_{number}.png"] = drawings.dots(number)
        game[f"Numbers/apples_{number}.png"] = drawings.apples(number)
    problems = game.folder("Problems")
    for name, text_ in levels.files().items():
        problems[name] = text_
    sounds = game.folder("Sounds")
    sounds["Boom.m4a"] = effect("splash")
    sounds["LineBack.m4a"] = effect("slide").softer(0.7)
    sounds["LineStart.m4a"] = effect("tick")
    pack.share("main/UI_StarAdded.m4a", effect("coin"))  # a right line rings the star
    add_menu_pictures(pack, "LineMatching", _icon(), _still())
