"""All that bird phonics needs in the pack."""

from content.games.sentences.birdphonics import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

LOOKS = ("normal", "active", "correct")


def _icon() -> Art:
    blue = drawings.bird("B", "active").scaled(0.3).at(85, 135)
    red = drawings.bird("A", "normal").scaled(0.3).at(165, 135)
    return icon(SKY, blue, red, drawings.bread().scaled(0.18).at(125, 205))


def _still() -> Art:
    scene = drawings.backdrop().holding(
        drawings.ground().at(drawings.WIDTH / 2, drawings.HEIGHT - drawings.GROUND_LINE / 2)
    )
    ground_line = drawings.HEIGHT - drawings.GROUND_LINE
    for x, kind in ((0.3, "B"), (0.7, "A")):
        scene = scene.holding(
            drawings.spotlight().at(drawings.WIDTH * x, 0, TOP),
            drawings.bird(kind, "normal").at(drawings.WIDTH * x, ground_line, BOTTOM),
        )
    for x, y in ((0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)):
        place = (drawings.WIDTH * x, drawings.HEIGHT - drawings.GROUND_LINE * y)
        scene = scene.holding(drawings.bread().at(*place))
    return scene


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/BirdPhonics")
    game["BirdPhonics_level.tsv"] = tsv(levels.rows(), levels.HEADER)
    sounds = {sound for level in levels.LEVELS for sound in level.sounds}
    for sound in sorted(sounds):
        game[f"sounds/{levels.sound_file(sound)}"] = phonic(sound)
    # The words are spoken by the host's voice; their recordings are never played.
    pack.optional("Games/BirdPhonics/sounds/word_*")

    art = pack.folder("BirdPhonics")
    art["phonics_bg.jpg"] = drawings.backdrop()
    art["phonics_bottom_bg.png"] = drawings.ground()
    art["phonics_spotlight_normal.png"] = drawings.spotlight()
    art["phonics_bread_answers.png"] = drawings.bread()
    for kind in drawings.BIRD_COLOURS:
        art[f"phonics_birdtype{kind}_silhouette.png"] = drawings.bird(kind, "silhouette")
        for look in LOOKS:
            art[f"phonics_birdtype{kind}_option1_{look}.png"] = drawings.bird(kind, look)
    art["Effect/Light_on.m4a"] = effect("magic")
    art["Effect/Success.m4a"] = effect("munch")

    add_menu_pictures(pack, "BirdPhonics", _icon(), _still())
