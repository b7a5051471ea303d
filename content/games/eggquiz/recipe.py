"""The egg quizzes' tables, pictures, voices and icons, and their days in the curriculum."""

from content.common.vocabulary import WORDS
from content.core.lessons import LITERACY, MATH, egg_quizzes
from content.games.eggquiz import parts, popups
from content.games.eggquiz.literacy_levels import LITERACY_LEVELS
from content.games.eggquiz.math_levels import MATH_LEVELS
from content.games.eggquiz.number_words import number_words
from content.games.eggquiz.table import FINAL_TEST, MINI_TEST, SPECIAL_TESTS, Speech
from content.games.eggquiz.table import level_table, templates_of
from content.kit import *
from content.kit.tables import LOCALES
from content.menus.creatures import egg
from content.toolkit.menu_pictures import icon

LESSONS = [
    egg_quizzes("EggQuizLiteracy", LITERACY, MINI_TEST, FINAL_TEST, SPECIAL_TESTS),
    egg_quizzes("EggQuizMath", MATH, MINI_TEST, FINAL_TEST, SPECIAL_TESTS),
]

COURSES = {"Math": MATH_LEVELS, "Literacy": LITERACY_LEVELS}
PICTURE_SIZE = 500
SHAPE_SIZE = 420  # fits below the question at its natural size
#: The pace of the desktop's synthesiser, which says the prompts.
PROMPT_SLOWNESS = 1.1

SHAPES = {
    "circle": circle(100, CORAL),
    "square": rect(100, 100, WATER, 3),
    "triangle": regular_polygon(100, 3, LEAF),
    "star": star(100, AMBER),
    "rectangle": rect(100, 56, PLUM, 2),
    "oval": ellipse(100, 62, TEAL),
    "heart": emoji("red-heart"),
    "rhombus": polygon([(32, 0), (64, 50), (32, 100), (0, 50)], INDIGO, 2),
    "pentagon": regular_polygon(100, 5, PINK),
    "hexagon": regular_polygon(100, 6, AMBER),
    "octagon": regular_polygon(100, 8, LEAF),
}

VOICES = {
    "congratseeyouseaworld": "Congratulations! See you at your sea world!",
    "dontgiveupletstryagain": "Don't give up! Let's try it again!",
    "tryagaintoaddmeseaworld": "Try again to add me to your sea world!",
}


def recipe(pack: Pack) -> None:
    quiz = pack.folder("eggquiz")
    for course, levels in COURSES.items():
        for language in LOCALES:  # The lessons are English whatever the interface speaks.
            quiz[f"eggquiz{course}_levels_{language}.tsv"] = level_table(levels)

    for name, art in (parts.drawings() | popups.drawings()).items():
        quiz[f"parts/{name}.png"] = art
    for name, shape in SHAPES.items():
        quiz[f"images/{name}.png"] = shape.framed(SHAPE_SIZE, margin=20)
    for name in _named_pictures():
        if name not in SHAPES:
            quiz[f"images/{name}.png"] = _illustration(name)

    for name, words in VOICES.items():
        quiz[f"sounds/{name}.m4a"] = say(words)
    quiz["sounds/c3.m4a"] = effect("tick")
    quiz["sounds/durations.tsv"] = durations(
        {f"{item}.m4a": say(item, slowness=PROMPT_SLOWNESS) for item in _spoken_items()}
    )

    for name, art in _icons().items():
        pack[f"icons/game_icon_{name}.png"] = art


def _fields() -> list[str]:
    templates = (template for levels in COURSES.values() for template in templates_of(levels))
    return [field for template in templates for field in template.fields]


def _named_pictures() -> list[str]:
    options = {option for field in _fields() for option in field.split("^")}
    return sorted(option.removesuffix(".png") for option in options if option.endswith(".png"))


def _spoken_items() -> list[str]:
    speeches = (field for field in _fields() if isinstance(field, Speech))
    items = {item for speech in speeches for item in speech.items}
    return sorted(items | {number_words(number) for number in _spoken_numbers()})


def _spoken_numbers() -> set[int]:
    """The numbers that the app says in words, for the problems that ask to hear one."""
    kinds = {"recognize_number", "number_identification"}
    numbers: set[int] = set()
    for template in templates_of(MATH_LEVELS):
        if template.type in kinds:
            low, _, high = template.answer.partition("~")
            numbers.update(range(int(low), int(high or low) + 1))
    return numbers


def _illustration(name: str) -> Art:
    return WORDS[name].picture(PICTURE_SIZE) if name in WORDS else emoji(name, PICTURE_SIZE)


def _icons() -> dict[str, Art]:
    def marked_egg(mark: Art) -> Art:
        return egg("L", 0).fit(200).tinted(CREAM, 0.8).holding(mark.nudged(0, 18))

    return {
        "EggQuizLiteracy": icon(CORAL, marked_egg(text("ABC", 56, INK))),
        "EggQuizMath": icon(INDIGO, marked_egg(text("123", 64, INK))),
        "EggQuiz_MiddleTest": icon(TEAL, marked_egg(symbol("question", 100, CORAL))),
        "sc-test": icon(PLUM, emoji("trophy", 170)),
    }
