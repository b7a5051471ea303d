"""All that the reading bird needs in the pack."""

from content.games.sentences.readingbird import characters, frames, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

FOLDER = "Games/ReadingBird"


def _backdrop() -> Art:
    """A reading corner: a window on a sunny day, a shelf of books and a rug."""
    room = scenery.room(2560, 1800)
    shelf = plank(700, 60, WOOD).at(2150, 520)
    books = [
        rect(60, 170, colour, radius=8).at(1880 + index * 70, 400)
        for index, colour in enumerate((CORAL, TEAL, AMBER, INDIGO, PLUM, LEAF, SKY))
    ]
    rug = ellipse(1800, 260, clear(CORAL, 0.35)).at(1280, 1560)
    return room.holding(scenery.window(560, 460).at(420, 460), shelf, books, rug)


LISTENING_SIDE = 200


def _listening() -> Art:
    """A microphone on a round badge, shown while the game waits for the child's voice."""
    side = LISTENING_SIDE
    microphone = svg(
        100,
        100,
        f'<rect x="36" y="10" width="28" height="48" rx="14" fill="{CORAL}"/>'
        f'<path d="M26 44Q26 70 50 70Q74 70 74 44M50 70V84M34 88H66" fill="none" '
        f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>',
    ).fit(side * 0.62)
    badge = circle(side - 12, CREAM, stroke=AMBER, thickness=10)
    return canvas(
        side,
        side,
        circle(side - 12, clear(INK, 0.2)).at(side / 2, side / 2 + 5),
        badge.at(side / 2, side / 2),
        microphone.at(side / 2, side / 2),
    )


def _listening_ring() -> Art:
    """A ring that spreads from the badge, as sound would."""
    side = LISTENING_SIDE
    return canvas(
        side, side, circle(side - 12, None, stroke=AMBER, thickness=8).at(side / 2, side / 2)
    )


def _icon() -> Art:
    bird = characters.bird(characters.Pose(card="A", beak=0.6, eyes="happy")).fit(190)
    return icon(SUN, bird.at(125, 125))


def _still() -> Art:
    bird = characters.bird(characters.Pose(card="A", wing=0.6)).scaled(4)
    scene = _backdrop().holding(bird.at(1280, 900 + 80))
    return scene.holding(text("cat", 260, "#41403e").at(1267, 1800 - 569 - 80))


def recipe(pack: Pack) -> None:
    game = pack.folder(FOLDER)
    game["ReadingBird_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["speech.txt"] = "".join(
        f"{levels.sound_file(text)[:-4]},{levels.spoken(text).lower()}\n" for text in levels.texts()
    )
    game["bg.png"] = _backdrop()
    game["listening.png"] = _listening()
    game["listening_ring.png"] = _listening_ring()
    game["effect/drop_card.m4a"] = effect("drop")
    game["effect/dancing.m4a"] = tune("playtime")
    for sheet, named in frames.sheets().items():
        add_sprite_sheet(pack, f"{FOLDER}/{sheet}.plist", named)

    spoken = pack.folder(f"localized/{FOLDER}")
    for text in levels.texts():
        spoken[f"sound/{levels.sound_file(text)}"] = say(levels.spoken(text))
    spoken["effect/readaloud_en.m4a"] = say("Read it out loud!")
    pack.share("Main/Common/Sounds/Effect/SFX_Button.m4a", effect("touch"))

    add_menu_pictures(pack, "ReadingBird", _icon(), _still())
