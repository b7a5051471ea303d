"""The digital quiz's table, its classroom, its buttons and pictures, and its Swahili sounds.

The quiz writes its text in the school's ink and its gaps in a deep coral, so its room and buttons
are light for both to stand out.
"""

from content.games.digitalquiz import problems
from content.kit import *
from content.toolkit.controls import back_button

#: The quiz's own gap colour, as its code sets it.
GAP_CORAL = "#a8322a"
WALL = "#fbe6bd"  # the papered wall of the room, behind the frame's labels and the sentence

#: The answer buttons by size: ten digits, four or five numbers, and three words or pictures. Ten
#: digits and five numbers keep clear of the screen's sides; a large button is as wide as a word.
ANSWER_SIZES = {"small": (200, 300), "medium": (420, 300), "large": (428, 428)}
SPEAKER_SIZES = {"small": 200, "large": 360}
STATES = {"normal": False, "touch": True}
PICTURE_SIZE = 340  # within the large button, unscaled
END_PICTURE_SIZE = 520  # the quiz shows it a fifth larger
DOT_SIZE = 120
TAG_SIZE, TAG_RADIUS = (100, 100), 40  # stretched round a label of the frame
POPUP_PAPER = (1640, 1380)
#: High enough for the bracketed words of 96 to keep a rim above and below them (at 130 the
#: brackets all but touched the key's top); "[Cancel]" keeps clear of the paper's lower rim.
CHOICE_SIZES = {"choice": (1240, 160), "cancel": (560, 120)}


#: Where the floor meets the wall, from the top: above the tops of the answer buttons, the largest
#: of which reach 541 above the screen's foot, so that they stand whole on the floor, clear of the
#: skirting board, and the plants behind them stand clear of them too.
HORIZON = 0.66


def room() -> Art:
    """A quiet classroom, a papered wall above a wooden floor, with a plant in the corners that
    no stage uses."""
    return scenery.room(WIDTH, HEIGHT, horizon=HORIZON, wall=WALL).holding(
        emoji("potted-plant", 220).at(WIDTH * 0.06, HEIGHT * (HORIZON + 0.01), BOTTOM),
        emoji("potted-plant", 220).at(WIDTH * 0.94, HEIGHT * (HORIZON + 0.01), BOTTOM),
    )


def answer_button(width: float, height: float, pressed: bool) -> Art:
    return slab(width, height, CREAM, pressed=pressed)


def speaker(size: float, pressed: bool) -> Art:
    return button(size, symbol("speaker", size * 0.55, WHITE), AMBER, pressed=pressed)


def tag() -> Art:
    """A card that a label of the frame stands on."""
    return rect(*TAG_SIZE, CREAM, TAG_RADIUS, lighter(WOOD, 0.3), 4)


def popup_paper() -> Art:
    return rect(*POPUP_PAPER, CREAM, 48, WOOD, 12).shadowed(12)


def choice(width: float, height: float, pressed: bool) -> Art:
    return slab(width, height, AMBER, pressed=pressed)


def dot() -> Art:
    return circle(DOT_SIZE, radial(lighter(CORAL, 0.25), CORAL)).holding(
        circle(DOT_SIZE * 0.3, clear(WHITE, 0.45)).at(DOT_SIZE * 0.36, DOT_SIZE * 0.34)
    )


def recipe(pack: Pack) -> None:
    quiz = pack.folder("Games/DigitalQuiz")
    quiz["DigitalQuiz_Levels.tsv"] = tsv(problems.rows(), problems.HEADER)
    quiz["Background/digitalquiz_background.png"] = room()
    for size, (width, height) in ANSWER_SIZES.items():
        for state, pressed in STATES.items():
            name = f"AnswerButton/Digital-Quiz_button_answer_{size}_{state}.png"
            quiz[name] = answer_button(width, height, pressed)
    for size, side in SPEAKER_SIZES.items():
        for state, pressed in STATES.items():
            quiz[f"SoundButton/Digital-Quiz_button_sound_{size}_{state}.png"] = speaker(
                side, pressed
            )
    quiz["ChildNodes/Digital-Quiz_button_back_normal.png"] = back_button()
    quiz["ChildNodes/Digital-Quiz_image_dot.png"] = dot()
    quiz["ChildNodes/Digital-Quiz_image_tag.png"] = tag()
    quiz["ChildNodes/Digital-Quiz_image_popup.png"] = popup_paper()
    for name, (width, height) in CHOICE_SIZES.items():
        for state, pressed in STATES.items():
            quiz[f"ChildNodes/Digital-Quiz_button_{name}_{state}.png"] = choice(
                width, height, pressed
            )

    for word, picture in problems.PICTURES.items():
        quiz[f"QuizImages/{word}.png"] = emoji(picture, PICTURE_SIZE)
    for name, picture in problems.END_PICTURES.items():
        quiz[f"QuizImages/{name}"] = emoji(picture, END_PICTURE_SIZE)
    for words in sorted(problems.spoken()):
        quiz[f"QuizSounds/{problems.sound_file(words)}"] = say(words, "sw")
