"""What the math tests ask at each level of the curriculum."""

from content.games.eggquiz.table import Levels, Skill, Speech, Template

HOW_MANY = Speech("How many are there?")
CARRYING, NO_CARRYING = "regroupingtrue", "regroupingfalse"

# A square is a rectangle and a circle is round like an oval, so these are never offered together.
# The names are those that the shape matching game gives.
FIRST_SHAPES = "circle,square,triangle,star"
MORE_SHAPES = "rectangle,oval,heart,rhombus"
LATER_SHAPES = "pentagon,hexagon,octagon,rhombus,rectangle"


def count_acorns(numbers: str) -> Skill:
    return [Template("single_digit_numbers", HOW_MANY, answer=numbers)]


def count_ten_frames(numbers: str) -> Skill:
    return [Template("2digit_numbers", HOW_MANY, answer=numbers)]


def count_past_hundred() -> Skill:
    return [Template("3digit_numbers", HOW_MANY, answer="100~110")]


def hear_number(numbers: str) -> Skill:
    return [Template("recognize_number", answer=numbers)]


def build_number(numbers: str) -> Skill:
    return [Template("number_identification", answer=numbers)]


def compare_groups(word: str, numbers: str, layout: str) -> Skill:
    question = f"Which group has {'more' if word == 'bigger' else 'fewer'}?"
    fields = word, "image", layout, question, Speech(question)
    return [Template("bigger_and_smaller", *fields, answer=numbers)]


def compare_two(word: str, numbers: str) -> Skill:
    question = f"Which number is {word}?"
    fields = word, "number", "", question, Speech(question)
    return [Template("bigger_and_smaller", *fields, answer=numbers)]


def compare_four(word: str, numbers: str) -> Skill:
    question = f"Which number is the {word}?"
    return [Template("biggest_and_smallest", word, question, Speech(question), answer=numbers)]


def choose_sign(numbers: str, *equal: int) -> Skill:
    """Two draws are seldom equal, so every third template has one number on both sides."""
    question = "Choose the right sign."
    sides = [side for number in equal for side in (numbers, numbers, str(number))]
    return [
        Template("use_magnitude_symbols", side, side, question, Speech(question)) for side in sides
    ]


def put_in_order(order: str, numbers: str, step: str = "") -> Skill:
    ends = "smallest to the biggest" if order == "ascending" else "biggest to the smallest"
    question = f"Put the numbers in order, from the {ends}."
    fields = order, question, Speech(question)
    return [Template("compare_number_magnitudes", *fields, answer=numbers, choices=step)]


def fill_gap(numbers: str, step: int = 1, order: str = "ascending", drag: bool = False) -> Skill:
    """Counting in steps keeps to the multiples of the step."""
    kind = "missing_number_drag" if drag else "missing_number"
    divisor = str(step) if step > 1 else ""
    return [Template(kind, str(step), "", order, answer=numbers, choices=divisor)]


def find_shape(shapes: str) -> Skill:
    questions = {shape: f"Which one is the {shape}?" for shape in shapes.split(",")}
    return [
        Template("shapes", "which", question, Speech(question), answer=shape, choices=shapes)
        for shape, question in questions.items()
    ]


def name_shape(shapes: str) -> Skill:
    question = "What is this shape called?"
    return [Template("shapes", "what", question, Speech(question), answer=shapes, choices=shapes)]


def with_dots(formula: str, results: str, choices: str = "") -> Skill:
    return [Template("operations_with_objects", f"{formula}=?", answer=results, choices=choices)]


def typed(formula: str, results: str, layout: str = "horizontal", carrying: str = "") -> Skill:
    kind = "operations_without_objects"
    return [Template(kind, f"{formula}=?", carrying, layout, answer=results)]


def dragged(formula: str, results: str, layout: str = "horizontal", carrying: str = "") -> Skill:
    return [Template("operations_drag", f"{formula}=?", carrying, layout, answer=results)]


def stories(*problems: tuple[str, int]) -> Skill:
    return [
        Template("word_problem", story, Speech(story), answer=str(answer))
        for story, answer in problems
    ]


INSECT_STORIES = stories(
    ("5 bees sit on a flower. 3 more come. How many bees are there now?", 5 + 3),
    ("9 ants are on a leaf. 4 walk away. How many ants are left?", 9 - 4),
    ("2 beetles meet 7 more beetles. How many beetles are there in all?", 2 + 7),
    ("8 moths sit on a wall. 6 fly away. How many moths are left?", 8 - 6),
)
MONEY_STORIES = stories(
    ("A mango costs 10 coins. A banana costs 5 coins. How many coins do both cost?", 10 + 5),
    ("Ali has 30 coins. He buys a ball for 20 coins. How many coins are left?", 30 - 20),
    ("A pen costs 12 coins. A book costs 25 coins. How many coins do both cost?", 12 + 25),
    ("Mia has 48 coins. She buys a kite for 16 coins. How many coins are left?", 48 - 16),
)
CARRYING_STORIES = stories(
    ("A farmer has 27 hens. She buys 15 more. How many hens does she have now?", 27 + 15),
    ("There are 43 eggs in a basket. Tom sells 18 of them. How many eggs are left?", 43 - 18),
    ("36 children are on a bus. Then 19 more get on. How many are on the bus now?", 36 + 19),
    ("A book has 60 pages. Asha has read 24. How many pages are left to read?", 60 - 24),
)
TIMES_STORIES = stories(
    ("There are 4 nests. Each nest holds 3 eggs. How many eggs are there in all?", 4 * 3),
    ("A goat has 4 legs. How many legs do 6 goats have?", 6 * 4),
    ("Sam plants 5 rows of beans. Each row has 7 plants. How many plants are there?", 5 * 7),
    ("There are 9 boats. Each boat carries 2 people. How many people is that?", 9 * 2),
)

MATH_LEVELS: Levels = (
    (  # counting to five, and the first numerals
        count_acorns("1~5"),
        hear_number("1~5"),
        compare_groups("bigger", "1~5", "lineup"),
        hear_number("4~7"),
        compare_groups("smaller", "1~5", "lineup"),
        find_shape(FIRST_SHAPES),
    ),
    (  # to ten
        count_acorns("4~9"),
        hear_number("5~10"),
        fill_gap("1~10"),
        compare_groups("bigger", "2~10", "scatter"),
        compare_two("smaller", "1~10"),
        find_shape(MORE_SHAPES),
    ),
    (  # to fifteen; adding within five
        count_ten_frames("5~10"),
        with_dots("1~4+1", "2~5"),
        hear_number("10~15"),
        count_ten_frames("11~15"),
        with_dots("1~3+2~4", "3~5"),
        compare_four("biggest", "0~20"),
    ),
    (  # to twenty; taking away within five
        count_ten_frames("10~20"),
        with_dots("2~5-1", "1~4"),
        build_number("15~20"),
        with_dots("3~5-2~4", "1~3"),
        fill_gap("11~20"),
        put_in_order("ascending", "1~20"),
    ),
    (  # to thirty; nothing as a number, and adding within seven
        build_number("21~30"),
        typed("2~5-2~5", "0") + typed("2~5+0", "2~5"),
        with_dots("1~6+1~6", "6~7"),
        fill_gap("21~30"),
        count_ten_frames("21~30"),
        choose_sign("0~30", 8, 25) + name_shape(FIRST_SHAPES),
    ),
    (  # to fifty; taking from seven, and adding within nine
        hear_number("31~50"),
        with_dots("6~7-1~6", "1~6"),
        with_dots("1~8+1~8", "8~9"),
        fill_gap("31~50", drag=True),
        compare_two("bigger", "31~50"),
        with_dots("1+9", "10", choices="fixed10") + fill_gap("10~50", step=10, drag=True),
    ),
    (  # to seventy; taking from nine, and any sum within nine
        build_number("51~70"),
        with_dots("8~9-1~8", "1~8"),
        typed("1~8+1~8", "2~9"),
        count_ten_frames("51~70"),
        put_in_order("ascending", "51~70"),
        dragged("6~12+4~9", "11~20") + typed("11~20-2~9", "2~15") + name_shape(LATER_SHAPES),
    ),
    (  # to ninety; sums and differences mixed
        hear_number("71~90"),
        typed("2~9-1~9", "0~8"),
        dragged("1~8+1~8", "2~9"),
        fill_gap("71~90"),
        compare_four("biggest", "71~90"),
        typed("11~64+11~35", "22~99", "vertical", NO_CARRYING)
        + dragged("35~99-11~44", "10~88", "vertical", NO_CARRYING)
        + put_in_order("descending", "20~90", step="5")
        + MONEY_STORIES,
    ),
    (  # to a hundred; sums and differences again
        build_number("91~100"),
        dragged("2~9-1~9", "0~8"),
        fill_gap("91~100", order="descending"),
        INSECT_STORIES,
        put_in_order("descending", "91~100"),
        typed("15~69+15~29", "30~98", "vertical", CARRYING)
        + dragged("15~69+15~29", "30~98", "vertical", CARRYING)
        + typed("41~95-12~39", "10~79", "vertical", CARRYING)
        + CARRYING_STORIES,
    ),
    (  # past a hundred; sums and differences again
        count_past_hundred(),
        build_number("101~110"),
        typed("1~8+1~8", "5~9") + typed("5~9-1~8", "1~8"),
        fill_gap("97~110", order="", drag=True),
        compare_four("smallest", "95~110"),
        fill_gap("3~36", step=3)
        + typed("2~5x2~5", "4~25")
        + dragged("2~9x2,5,10", "4~90")
        + TIMES_STORIES,
    ),
)
