"""All that the sound train needs in the pack."""

from content.games.sentences.soundtrain import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _icon() -> Art:
    return icon(
        SKY,
        drawings.locomotive().scaled(0.24).at(125, 125),
        drawings.lion(1).scaled(0.3).at(146, 108),
    )


def _still() -> Art:
    top = drawings.HEIGHT - drawings.RAIL
    loco = drawings.locomotive().holding(drawings.lion(1).at(510, 136)).at(760, top, BOTTOM)
    cars = [
        drawings.car(drawings.SHORT_CAR).at(1160 + index * 420, top, BOTTOM) for index in range(3)
    ]
    cards = [
        drawings.card(drawings.SHORT_CARD)
        .holding(text(letter, 140, INK))
        .at(x, drawings.HEIGHT - 215)
        for letter, x in (("t", 950), ("c", 1280), ("a", 1610))
    ]
    return drawings.backdrop().holding(loco, cars, cards)


def recipe(pack: Pack) -> None:
    game = pack.folder("SoundTrain")
    game["SoundTrain_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["_train_sound_bg.png"] = drawings.backdrop()
    game["train_compartment_front.png"] = drawings.locomotive()
    game["train_compartment_normal.png"] = drawings.car(drawings.SHORT_CAR)
    game["train_compartment_long.png"] = drawings.car(drawings.LONG_CAR)
    game["train_connector.png"] = drawings.connector()
    game["train_card_surface.png"] = drawings.card(drawings.SHORT_CARD)
    game["train_card_long_surface.png"] = drawings.card(drawings.LONG_CARD)
    game["train_lion.png"] = drawings.lion(1)
    game["train_lion_2.png"] = drawings.lion(2)
    game["train_soundbubble.png"] = drawings.bubble()
    game["train_sound_normal.png"] = drawings.sound_icon(active=False)
    game["train_sound_active.png"] = drawings.sound_icon(active=True)

    game["Sound/TrainCombine.m4a"] = effect("snap", -3)
    # "Sound/Pattern_Train_1" to "_3", and the number train's "Train1" and "Train2", come with
    # the pattern train and the number train.

    spoken = {"".join(pieces) for pieces in levels.words()}
    pieces = {piece for word in levels.words() for piece in word}
    for name in sorted(spoken | pieces):
        game[f"Sounds/{name}.m4a"] = say(name) if name in spoken else phonic(name)

    add_menu_pictures(pack, "SoundTrain", _icon(), _still())
