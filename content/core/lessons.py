"""How a game takes its place in the curriculum: it lists these under `LESSONS` in any of its
modules. See docs/formats/curriculum.md."""

from collections.abc import Iterable, Mapping
from dataclasses import dataclass, field

__all__ = [
    *("LITERACY", "MATH"),
    *("book", "comprehension", "egg_quizzes", "game", "paced", "video_lesson"),
]

NO_PARAMETER = "-"  # A field of the file cannot be empty.


@dataclass(frozen=True)
class Course:
    letter: str


LITERACY = Course("L")
MATH = Course("M")

ORDINARY_LEVELS = range(10)
SPECIAL_COURSE = 10
FISH_BOWL = 11

#: The first and the last of the curriculum's levels that something is taught in.
Span = tuple[int, int]


@dataclass(frozen=True)
class Lesson:
    """One entry of a day."""

    game: str
    level: int = 0
    parameter: str = NO_PARAMETER
    #: Of a video: the game and level that first practise what it shows.
    practice: tuple[str, int] | None = field(default=None, compare=False)

    @property
    def is_free_choice(self) -> bool:
        return self.level > 0 and self.game != "Comprehension"

    @property
    def is_video(self) -> bool:
        return self.game == "Video"

    @property
    def activity(self) -> str:
        """A day holds at most one lesson of each activity."""
        return "Book" if self.game in ("BookWithQuiz", "Comprehension") else self.game


@dataclass(frozen=True)
class Strand:
    """Lessons in teaching order, and the curriculum levels that they may be spread over."""

    course: Course
    levels: tuple[int, ...]
    lessons: tuple[Lesson, ...]

    def __post_init__(self) -> None:
        if not self.lessons or not self.levels or not set(self.levels) <= set(ORDINARY_LEVELS):
            raise ValueError(f"a strand needs lessons, and levels from 0 to 9: {self}")


@dataclass(frozen=True)
class Quizzes:
    """A course's egg quizzes. In `mini` and `final`, "{}" stands for the curriculum level."""

    course: Course
    game: str
    mini: str
    final: str
    special: tuple[str, ...]


def game(name: str, course: Course, span: Span, levels: Iterable[int]) -> Strand:
    """These levels of a game, spread in this order over the curriculum levels of `span`."""
    first, last = span
    lessons = tuple(Lesson(name, level) for level in levels)
    return Strand(course, tuple(range(first, last + 1)), lessons)


def paced(name: str, course: Course, levels: Mapping[int, Iterable[int]]) -> list[Strand]:
    """These levels of a game at each curriculum level: for a game whose steps are not even."""
    return [game(name, course, (at, at), taught) for at, taught in levels.items()]


def book(folder: str, level: int, with_quiz: bool = False, course: Course = LITERACY) -> Strand:
    return Strand(course, (level,), (Lesson("BookWithQuiz" if with_quiz else "Book", 0, folder),))


def comprehension(folder: str, level: int, problem_set: int = 1) -> Strand:
    return Strand(LITERACY, (level,), (Lesson("Comprehension", problem_set, folder),))


def video_lesson(
    name: str, course: Course, level: int, practice: tuple[str, int] | None = None
) -> Strand:
    """A video, and the game and level that practise it, which the dealer puts right after it."""
    return Strand(course, (level,), (Lesson("Video", 0, name, practice),))


def egg_quizzes(
    name: str, course: Course, mini: str, final: str, special: Iterable[str] = ()
) -> Quizzes:
    """A mini test half-way through each level, a test at its end, and the special course's."""
    return Quizzes(course, name, mini, final, tuple(special))
