"""All that the pattern train needs in the pack. Its levels are built into the game."""

from content.core.lessons import MATH, game
from content.games.arithmetic.patterntrain import drawings
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

LEVELS = 5
LESSONS = [game("PatternTrain", MATH, span=(0, 3), levels=range(1, LEVELS + 1))]
NOTES = (0, 2, 4)  # the three notes of A, B and C: a chord


def _icon() -> Art:
    blocks = [drawings.figure_block(index).scaled(0.24) for index in (0, 3, 0)]
    return icon(drawings.LOCO_COLOUR, row(blocks, 4).at(125, 125))


def _still() -> Art:
    car = drawings.base(3).holding(
        (
            drawings.figure_block(index).scaled(0.88).at(109 + 247 * slot, 129)
            for slot, index in enumerate((0, 3, 0))
        ),
    )
    train = row([drawings.locomotive(), car], 40, 1)
    return drawings.background().holding(train.at(1280, drawings.RAIL_FROM_TOP, BOTTOM))


def recipe(pack: Pack) -> None:
    folder = pack.folder("PatternTrain")
    folder["_train_pattern_bg.png"] = drawings.background()
    folder["train_pattern_front_block.png"] = drawings.locomotive()
    for slots in drawings.BASES:
        folder[f"train_pattern_base_{slots}blocks.png"] = drawings.base(slots)
    folder["train_pattern_connector.png"] = drawings.connector()
    folder["train_pattern_empty_spot.png"] = drawings.empty_spot()
    folder["train_block_shape.png"] = drawings.plain_block()
    for index in range(len(drawings.FIGURES)):
        folder[f"train_pattern_block_shape_{index + 1}.png"] = drawings.figure_block(index)
        folder[f"train_pattern_block_SL_shape{index + 1}_large.png"] = drawings.large_figure(index)
    for style in (1, 2):
        for sign in ("a", "b", "c", "1", "2", "3"):
            folder[f"train_pattern_block_{sign}_{style}.png"] = drawings.sign_block(sign, style - 1)

    pack.share("NumberTrain/Sounds/Train2.m4a", effect("train", 2))
    sounds = pack.folder("SoundTrain/Sound")
    sounds.share("TrainMoves.m4a", effect("train"))
    for number, step in enumerate(NOTES, 1):
        sounds.share(f"Pattern_Train_{number}.m4a", scale_note(step))
    add_menu_pictures(pack, "PatternTrain", _icon(), _still())
