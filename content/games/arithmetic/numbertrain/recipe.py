"""All that the number train needs in the pack. Its levels are built into the game."""

from content.core.lessons import MATH, paced
from content.games.arithmetic.numbertrain import drawings
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

LEVELS = 18
#: Each run of numbers where the course counts that far.
LESSONS = paced(
    "NumberTrain",
    MATH,
    {1: range(1, 6), 2: [6], 3: [7, 8], 5: range(9, 13), 6: range(13, 16), 7: range(16, 19)},
)

#: The spoken prompts and the most that each may last: the game waits that long.
PROMPTS = {
    "arrange_from_smallest_to_largest": ("Put the numbers in order, smallest to largest.", 5.5),
    "largest_number": ("Find the largest number.", 2.5),
}


def _prompt(words: str, longest: float) -> Sound:
    voice = say(words)
    if voice.seconds > longest:
        raise ValueError(f"{words!r} lasts {voice.seconds:.1f} s, more than {longest} s")
    return voice


def _icon() -> Art:
    blocks = [
        drawings.piece_surface().holding(text(n, 90, INK).at(111, 90)).scaled(0.3)
        for n in (1, 2, 3)
    ]
    return icon(drawings.WAGON, row(blocks, 4).at(125, 125))


def _still() -> Art:
    scene = canvas(
        2560, 1800, drawings.sky().at(1280, 0, TOP), drawings.ground().at(1280, 1800, BOTTOM)
    )
    cars = row([drawings.engine()] + [drawings.wagon(*drawings.BACK)] * 3, 20, 1)
    return scene.holding(cars.at(1280, 1340, BOTTOM))


def recipe(pack: Pack) -> None:
    game_ = pack.folder("NumberTrain")
    game_["smallest_largest_bg_top.png"] = drawings.sky()
    game_["smallest_largest_bg_bottom.png"] = drawings.ground()
    game_["smallest_largest_rail.png"] = drawings.rail()
    game_["smallet_largest_rail_blocker.png"] = drawings.blocker()
    game_["smallest_largest_train_2_front.png"] = drawings.engine()
    game_["smallest_largest_train_2_back.png"] = drawings.wagon(*drawings.BACK)
    game_["smallest_largest_train_1.png"] = drawings.little_engine()
    game_["smallest_largest_train_2_connector.png"] = drawings.connector()
    game_["smallet_largest_startpoint_flag.png"] = drawings.flag()
    for state, happy in (("normal", False), ("correct", True)):
        game_[f"smallet_largest_mice_{state}.png"] = drawings.mouse(happy)
        game_[f"smallet_largest_elephant_{state}.png"] = drawings.elephant(happy)
    game_["smallet_largest_mice_bubble_2.png"] = drawings.bubble(drawings.MOUSE_BUBBLE, 0.1)
    game_["smallet_largest_elephant_bubble_2.png"] = drawings.elephant_bubble()
    game_["train_sound_normal.png"] = drawings.sound_button(active=False)
    game_["train_sound_active.png"] = drawings.sound_button(active=True)
    game_["smallest_largest_1_answerblcok_surface.png"] = drawings.piece_surface()
    game_["smallest_largest_2_answerblcok_depth.png"] = drawings.piece_depth()
    game_["smallest_largest_3_answerblcok_shadow.png"] = drawings.piece_shadow()

    sounds = pack.folder("NumberTrain/Sounds")
    sounds["Train1.m4a"] = effect("train")
    sounds.share("Train2.m4a", effect("train", 2))  # the pattern train arrives with it too
    sounds["Matrix_ClickBlock.m4a"] = effect("pick")
    sounds["Matrix_RightAnswer.m4a"] = effect("snap")
    sounds["ElephantFail.m4a"] = effect("wrong")
    sounds["MouseSuccess.m4a"] = effect("success")
    for name, (words, longest) in PROMPTS.items():
        sounds[f"{name}.m4a"] = _prompt(words, longest)
    add_menu_pictures(pack, "NumberTrain", _icon(), _still())
