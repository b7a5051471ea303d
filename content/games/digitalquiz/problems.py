"""The digital quiz's one worksheet: listening, reading, counting and number sentences in Swahili.

Each problem names its sounds by the Swahili that is spoken in them; `-` fills a cell that has
nothing, since the table cannot hold an empty one.
"""

from dataclasses import dataclass, field

NO_SOUND = "__NO_SOUND__"
NONE = "-"
CHOICE_CELLS = 5


@dataclass(frozen=True)
class Problem:
    label: str
    kind: str
    answer: str
    choices: tuple[str, ...] = ()
    question: str = NONE  # the number sentence, for the sentence problems
    question_sound: str = NO_SOUND  # the Swahili said as the problem comes up
    button_sound: str = NO_SOUND  # the Swahili that the speaker says again
    choice_delay: float = 1.0
    notes: tuple[str, str] = field(default=(NONE, NONE))


#: Pictures of things that a child knows by name, for the picture problems.
PICTURES = {"mbwa": "dog", "paka": "cat", "samaki": "fish", "ngombe": "cow", "mpira": "soccer-ball"}
#: The closing pictures of the two parts of the test.
END_PICTURES = {"literacy_end.png": "open-book", "math_end.png": "abacus"}

PROBLEMS = [
    Problem("L1", "LETTER_SOUND", "m", ("m", "a", "k"), question_sound="m", button_sound="m"),
    Problem(
        "L2",
        "SYLLABLES_ID",
        "ba",
        ("ba", "ma", "ka", "la", "ta"),
        question_sound="ba",
        button_sound="ba",
        choice_delay=2.5,
    ),
    Problem(
        "L3",
        "FAMILIAR_WORD",
        "paka",
        ("paka", "baba", "dada"),
        question_sound="paka",
        button_sound="paka",
    ),
    Problem("L4", "INVENTED_WORD", "lomu", ("lomu",), question_sound="lomu", button_sound="lomu"),
    Problem(
        "L5",
        "IMAGE_DUMMY",
        "mbwa.png",
        ("paka.png", "mbwa.png", "samaki.png"),
        question_sound="mbwa",
        button_sound="mbwa",
        choice_delay=0,
    ),
    Problem(
        "L6",
        "IMAGE_DUMMY",
        "mpira.png",
        ("ngombe.png", "mpira.png"),
        question_sound=NO_SOUND,
        button_sound="mpira",
    ),
    Problem("L7", "LITERACY_END", "done", ("literacy_end.png",), choice_delay=0),
    Problem("M1", "NUMBER_DUMMY", "7", question_sound="saba", button_sound="saba"),
    Problem(
        "M2",
        "NUMBER_ID",
        "12",
        ("12", "15", "21"),
        question_sound="kumi na mbili",
        button_sound="kumi na mbili",
    ),
    Problem(
        "M3", "NUMBER_ID", "4", ("3", "4", "5", "6"), question_sound=NO_SOUND, button_sound="nne"
    ),
    Problem("M4", "COUNT", "3", question_sound="hesabu", button_sound="hesabu"),
    Problem("M5", "COUNT", "7", ("6", "7", "8"), question_sound="hesabu", button_sound=NO_SOUND),
    Problem("M6", "COUNT", "11", ("9", "10", "11", "12", "13"), button_sound="hesabu"),
    Problem("M7", "ADD", "2", question="7+_=9", question_sound="jumlisha"),
    Problem("M8", "SUB", "6", question="_-4=2", question_sound="toa"),
    Problem("M9", "ADD", "10", ("9", "10", "11"), question="7+3=__", question_sound="jumlisha"),
    Problem("M10", "MISSING_NUMBER", "6", ("5", "6", "8"), question="4 5 _ 7"),
    Problem("M11", "MATH_END", "done", ("math_end.png",), choice_delay=0),
]

HEADER = (
    "# language",
    "level",
    "worksheet",
    "problem",
    "label",
    "type",
    "extra 1",
    "extra 2",
    "choice delay",
    "question sound",
    "button sound",
    "question text",
    "answer",
    "choice 1",
    "choice 2",
    "choice 3",
    "choice 4",
    "choice 5",
)


def sound_file(words: str) -> str:
    """The file in which `words` are said, or the mark for none."""
    return words if words == NO_SOUND else words.replace(" ", "_") + ".m4a"


def spoken() -> set[str]:
    """Every Swahili text that some problem plays."""
    sounds = {p.question_sound for p in PROBLEMS} | {p.button_sound for p in PROBLEMS}
    return sounds - {NO_SOUND}


def rows() -> list[tuple[object, ...]]:
    table = []
    for number, problem in enumerate(PROBLEMS, start=1):
        choices = list(problem.choices) + [NONE] * (CHOICE_CELLS - len(problem.choices))
        table.append(
            (
                "sw-TZ",
                1,
                1,
                number,
                problem.label,
                problem.kind,
                *problem.notes,
                problem.choice_delay,
                sound_file(problem.question_sound),
                sound_file(problem.button_sound),
                problem.question,
                problem.answer,
                *choices,
            )
        )
    return table
