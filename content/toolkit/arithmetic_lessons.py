"""Video lessons that show, with counters and blocks, how the later levels' sums are worked."""

from content.core.lessons import MATH, video_lesson
from content.kit import *
from content.toolkit.video_lessons import LESSON_SIZE, TIME_TO_ANSWER, add_lesson, lesson_icon

LESSONS = [
    video_lesson("tens_and_ones.mp4", MATH, 4, practice=("PlaceValue", 1)),
    video_lesson("make_ten.mp4", MATH, 6),
    video_lesson("adding_in_columns.mp4", MATH, 7, practice=("DoubleDigit", 1)),
    video_lesson("subtracting_in_columns.mp4", MATH, 7, practice=("DoubleDigit", 3)),
    video_lesson("carrying.mp4", MATH, 8, practice=("DoubleDigit", 9)),
    video_lesson("borrowing.mp4", MATH, 8, practice=("DoubleDigit", 10)),
    video_lesson("times.mp4", MATH, 9),
]

BOARD_X = 1400
TENS_COLOUR, ONES_COLOUR = INDIGO, darker(CORAL, 0.1)

CUBE = 38
#: Where the rods and the loose cubes begin, and the rows in which they lie.
RODS_X, CUBES_X = 580, 1060
UPPER_ROW, MIDDLE_ROW, LOWER_ROW = 370, 580, 790
#: The columns and lines of a written sum.
SIGN_X, TENS_X, ONES_X = 1700, 1880, 2070
NOTE_Y, FIRST_Y, SECOND_Y, RULE_Y, RESULT_Y = 240, 400, 590, 710, 840

FRAME_CELL = 150


def _classroom() -> Film:
    teacher = standing(emoji("owl", 360), 210, 1330)
    board = panel(2000, 1000).at(BOARD_X, MIDDLE_ROW)
    return Film(scenery.room(*LESSON_SIZE, 0.8).holding(board, teacher))


def _write(film: Film, what: object, x: float, y: float, colour: str, size: float = 190) -> Actor:
    film.play("tick")
    return film.show(text(what, size, colour).at(x, y))


def _conclude(film: Film, words: str) -> Film:
    film.play("right")
    film.say(words)
    film.wait(TIME_TO_ANSWER)
    return film


def _counted(count: int, unit: str) -> str:
    return f"{count} {unit}{'' if count == 1 else 's'}"


def _cube(colour: str) -> Art:
    return rect(CUBE, CUBE, lighter(colour, 0.25), 5, darker(colour, 0.2), 4)


class Blocks:
    """A number on the board, as rods of ten and loose cubes."""

    def __init__(self, film: Film, number: int, y: float) -> None:
        self.film, self.y = film, y
        self.rods: list[Actor] = []
        self.cubes: list[Actor] = []
        for _ in range(number // 10):
            self._add_rod()
        self.add_cubes(number % 10)

    def add_cubes(self, count: int) -> None:
        for _ in range(count):
            place = self._cube_place(len(self.cubes))
            self.cubes.append(self.film.show(_cube(ONES_COLOUR).at(*place)))

    def tidy(self) -> None:
        for index, rod in enumerate(self.rods):
            self.film.move(rod, *self._rod_place(index))
        for index, cube in enumerate(self.cubes):
            self.film.move(cube, *self._cube_place(index))
        self.film.wait(0.9)

    def bundle_ten(self) -> None:
        ten, self.cubes = self.cubes[:10], self.cubes[10:]
        for cube, place in zip(ten, self._places_in_rod(len(self.rods))):
            self.film.move(cube, *place, 1)
        self.film.wait(1.2)
        self.film.hide(*ten)
        self._add_rod()
        self.film.play("snap")
        self.tidy()

    def break_ten(self) -> None:
        self.film.hide(self.rods.pop())
        for place in self._places_in_rod(len(self.rods)):
            self.cubes.append(self.film.show(_cube(ONES_COLOUR).at(*place), pop=False))
        self.film.play("pop")
        self.film.wait(0.8)
        self.tidy()

    def take_away(self, pieces: list[Actor], count: int) -> None:
        for _ in range(count):
            self.film.hide(pieces.pop())
            self.film.play("pick")
            self.film.wait(0.35)

    def _add_rod(self) -> None:
        rod = column([_cube(TENS_COLOUR)] * 10, 0)
        self.rods.append(self.film.show(rod.at(*self._rod_place(len(self.rods)))))

    def _rod_place(self, index: int) -> Point:
        return RODS_X + 2 * CUBE * index, self.y

    def _cube_place(self, index: int) -> Point:
        tier, place = divmod(index, 5)
        return CUBES_X + 2 * CUBE * place, self.y + 2 * CUBE * (tier - 1)

    def _places_in_rod(self, index: int) -> list[Point]:
        x, y = self._rod_place(index)
        return [(x, y + CUBE * (step - 4.5)) for step in range(10)]


def _write_in_columns(film: Film, first: int, sign: str, second: int) -> None:
    for number, y in ((first, FIRST_Y), (second, SECOND_Y)):
        film.show(text(number // 10, 190, TENS_COLOUR).at(TENS_X, y))
        film.show(text(number % 10, 190, ONES_COLOUR).at(ONES_X, y))
    film.show(text(sign, 190).at(SIGN_X, SECOND_Y))
    film.show(pill(560, 14, INK).at(TENS_X, RULE_Y))
    film.wait(0.4)


def make_ten(first: int, second: int) -> Film:
    """Counters move from the second frame of ten until the first is full."""

    def place(frame: int, index: int) -> Point:
        tier, step = divmod(index, 5)
        return BOARD_X + 880 * (frame - 0.5) + FRAME_CELL * (step - 2), 630 + FRAME_CELL * tier

    film = _classroom()
    counters = []
    for frame, (count, colour) in enumerate(((first, TENS_COLOUR), (second, ONES_COLOUR))):
        for index in range(10):
            film.show(rect(FRAME_CELL, FRAME_CELL, WHITE, 0, WOOD, 6).at(*place(frame, index)))
        counters += [ball(116, colour).at(*place(frame, index)) for index in range(count)]
    seconds = [film.show(counter) for counter in counters][first:]
    question = film.show(text(f"{first} + {second} = ?", 190).at(BOARD_X, 330))
    film.wait(0.4)
    film.say(f"What is {first} plus {second}? First make a ten.")
    film.say(f"{first} needs {10 - first} more.")
    for index in range(first, 10):
        film.drag(seconds.pop(), *place(0, index))
    film.rest_hand()
    _write(film, 10, place(0, 2)[0], 940, INK, 120)
    _write(film, len(seconds), place(1, 2)[0], 940, INK, 120)
    film.say(f"Now we have 10 and {len(seconds)}. How many is that?")
    film.wait(TIME_TO_ANSWER)
    film.hide(question)
    _write(film, f"{first} + {second} = {first + second}", BOARD_X, 330, INK)
    return _conclude(film, f"{first} plus {second} is {first + second}.")


def tens_and_ones(number: int) -> Film:
    """Loose cubes are bundled into rods, and the two digits count what is then there."""
    film, (tens, ones) = _classroom(), divmod(number, 10)
    blocks = Blocks(film, 0, MIDDLE_ROW)
    film.wait(0.4)
    for _ in range(tens):
        blocks.add_cubes(10)
        film.say("Ten more ones make another ten." if blocks.rods else "Ten ones make one ten.")
        blocks.bundle_ten()
    _write(film, tens, TENS_X, MIDDLE_ROW, TENS_COLOUR, 280)
    film.say(f"{_counted(tens, 'ten')} are {10 * tens}.")
    blocks.add_cubes(ones)
    film.say(f"And here are {_counted(ones, 'one')}, too few to make a ten.")
    _write(film, ones, ONES_X, MIDDLE_ROW, ONES_COLOUR, 280)
    return _conclude(film, f"{_counted(tens, 'ten')} and {_counted(ones, 'one')} make {number}.")


def adding(first: int, second: int) -> Film:
    film = _classroom()
    total, other = Blocks(film, first, UPPER_ROW), Blocks(film, second, LOWER_ROW)
    _write_in_columns(film, first, "+", second)
    film.say(f"What is {first} plus {second}? Start with the ones.")
    total.cubes += other.cubes
    total.tidy()
    film.say(f"{first % 10} and {second % 10} make {_counted(len(total.cubes), 'one')}.")
    if len(total.cubes) >= 10:
        film.say("Ten ones make a new ten.")
        total.bundle_ten()
        _write(film, 1, TENS_X, NOTE_Y, TENS_COLOUR, 110)
        film.say(f"Carry it to the tens. That leaves {_counted(len(total.cubes), 'one')}.")
    _write(film, len(total.cubes), ONES_X, RESULT_Y, ONES_COLOUR)
    film.say("Now add the tens.")
    total.rods += other.rods
    total.y = MIDDLE_ROW
    total.tidy()
    _write(film, len(total.rods), TENS_X, RESULT_Y, TENS_COLOUR)
    film.say(f"There are {_counted(len(total.rods), 'ten')}.")
    return _conclude(film, f"{first} plus {second} is {first + second}.")


def subtracting(first: int, second: int) -> Film:
    film, (tens, ones) = _classroom(), divmod(second, 10)
    left = Blocks(film, first, MIDDLE_ROW)
    _write_in_columns(film, first, "−", second)
    film.say(f"What is {first} minus {second}? Start with the ones.")
    if len(left.cubes) < ones:
        film.say("There are not enough. Borrow a ten, and break it up.")
        left.break_ten()
        for x, pieces, colour in (
            (TENS_X, left.rods, TENS_COLOUR),
            (ONES_X, left.cubes, ONES_COLOUR),
        ):
            film.show(line([(x - 60, FIRST_Y + 70), (x + 60, FIRST_Y - 70)], INK, 12).padded(2))
            _write(film, len(pieces), x, NOTE_Y, colour, 110)
        film.say(f"Now we have {_counted(len(left.rods), 'ten')} and {len(left.cubes)} ones.")
    for count, unit, pieces, x, colour in (
        (ones, "one", left.cubes, ONES_X, ONES_COLOUR),
        (tens, "ten", left.rods, TENS_X, TENS_COLOUR),
    ):
        film.say(f"Take away {_counted(count, unit)}.")
        left.take_away(pieces, count)
        _write(film, len(pieces), x, RESULT_Y, colour)
        film.say(f"That leaves {_counted(len(pieces), unit)}.")
    return _conclude(film, f"{first} minus {second} is {first - second}.")


def times(groups: int, size: int) -> Film:
    """Equal groups are counted in steps, added, and then written as a product."""
    film, product = _classroom(), groups * size
    places = [BOARD_X + 450 * (index - (groups - 1) / 2) for index in range(groups)]
    plate = circle(400, WHITE, stroke=SKY, thickness=14).holding(
        emoji("red-apple", 140).at(*place) for place in ring_points(size, 90, (200, 205))
    )
    plates = [film.show(plate.at(x, 370)) for x in places]
    film.wait(0.4)
    film.say(f"Here are {groups} plates. Each plate has {size} apples.")
    film.say(f"Count in steps of {size}.")
    for count, shown in enumerate(plates, 1):
        film.pulse(shown)
        _write(film, count * size, shown.pose.x, 670, TENS_COLOUR, 130)
        film.say(f"{count * size}.")
        film.wait(0.3)
    total = _write(film, f"{' + '.join([str(size)] * groups)} = {product}", BOARD_X, 880, INK, 160)
    film.say(f"{groups} groups of {size} make {product}. There is a short way to write that.")
    film.hide(total)
    film.wait(0.3)
    _write(film, f"{groups} × {size} = {product}", BOARD_X, 880, INK, 160)
    return _conclude(film, f"{groups} times {size} is {product}.")


def recipe(pack: Pack) -> None:
    for name, caption, film in (
        ("make_ten", "8+5", make_ten(8, 5)),
        ("tens_and_ones", "20+4", tens_and_ones(24)),
        ("adding_in_columns", "23+14", adding(23, 14)),
        ("subtracting_in_columns", "45−21", subtracting(45, 21)),
        ("carrying", "27+15", adding(27, 15)),
        ("borrowing", "43−18", subtracting(43, 18)),
        ("times", "4×3", times(4, 3)),
    ):
        add_lesson(pack, name, film, lesson_icon(text(caption, 70, INDIGO, max_width=146)))
