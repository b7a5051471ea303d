"""The digital quiz's table, its dark test room, its buttons and pictures, and its Swahili sounds.

The quiz writes its text in blue (23, 163, 232) and its gaps in pink (252, 105, 134), so its grounds
are dark enough for both to stand out.
"""

from content.games.digitalquiz import problems
from content.kit import *

#: The quiz's own text colours, as its code sets them.
TEXT_BLUE = "#17a3e8"
GAP_PINK = "#fc6986"
ROOM = "#141b3d"  # the ground behind every stage
FACE = "#243266"  # the answer buttons' face, a step lighter than the room; the text reads on it
RIM = "#6276cc"  # round every button, so that it stands out of the room

#: The answer buttons by size: ten digits, four or five numbers, and three words or pictures. Ten
#: digits and five numbers keep clear of the screen's sides; a large button is as wide as a word.
ANSWER_SIZES = {"small": (200, 300), "medium": (420, 300), "large": (428, 428)}
SPEAKER_SIZES = {"small": 200, "large": 360}
STATES = {"normal": False, "touch": True}
PICTURE_SIZE = 340  # within the large button, unscaled
END_PICTURE_SIZE = 520  # the quiz shows it a fifth larger
DOT_SIZE = 120
BACK_SIZE = 150  # an adult's way out, under the problem's label


def room() -> Art:
    """A quiet night-blue room with a few faint lights, dark everywhere that text stands."""
    lights = (
        circle(size, clear(INDIGO, 0.08)).at(x, y)
        for x, y, size in ((380, 900, 520), (2200, 1000, 560), (1500, 300, 300), (2350, 1650, 200))
    )
    return canvas(WIDTH, HEIGHT, rect(WIDTH, HEIGHT, ROOM), lights)


def answer_button(width: float, height: float, pressed: bool) -> Art:
    radius = min(min(width, height) * 0.2, 64)  # as the slab's own corners
    face = slab(width, height, FACE, radius=radius, pressed=pressed)
    return face.holding(rect(width, height, None, radius, RIM, 8))


def speaker(size: float, pressed: bool) -> Art:
    return button(size, symbol("speaker", size * 0.55, WHITE), AMBER, pressed=pressed)


def back_button() -> Art:
    return button(BACK_SIZE, "left", AMBER)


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

    for word, picture in problems.PICTURES.items():
        quiz[f"QuizImages/{word}.png"] = emoji(picture, PICTURE_SIZE)
    for name, picture in problems.END_PICTURES.items():
        quiz[f"QuizImages/{name}"] = emoji(picture, END_PICTURE_SIZE)
    for words in sorted(problems.spoken()):
        quiz[f"QuizSounds/{problems.sound_file(words)}"] = say(words, "sw")
