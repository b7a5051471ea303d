"""The two pictures by which the menus show a game, and the film that they play before it."""

from content.kit import *

ICON_SIZE = 250
THUMBNAIL_SIZE = (800, 510)


def icon(colour: str, *motif: Layers) -> Art:
    """A round icon. The motif, some 170 across, is drawn as on a square of `ICON_SIZE`."""
    disc = circle(ICON_SIZE, vertical(lighter(colour, 0.3), colour))
    return disc.holding(motif).rounded(ICON_SIZE / 2)


def thumbnail(scene: Art) -> Art:
    """The middle of a scene of any size, such as a still of the game."""
    width, height = THUMBNAIL_SIZE
    cover = scene.scaled(max(width / scene.width, height / scene.height))
    return canvas(width, height, cover.at(width / 2, height / 2)).rounded(0)


def add_menu_pictures(pack: Pack, game: str, game_icon: Art, scene: Art) -> None:
    """`game` is the name by which the curriculum starts it."""
    pack[f"icons/game_icon_{game}.png"] = game_icon
    pack[f"Main/MainScene/FreeChoiceThumbnail/freechoice_game_{game}.png"] = thumbnail(scene)


def add_tutorial(pack: Pack, name: str, film: Film) -> None:
    """Under a game's name, the film is shown before its level 1."""
    pack[f"TutorialVideo/fEnlow Tutorial - {name}.m4v"] = film
