"""Pictures of games whose code relies on how they are drawn."""

import re
import unittest
from collections.abc import Callable, Iterator

import numpy as np

from content.games.matching.animalpuzzle.jigsaw import Jigsaw
from content.games.matching.animalpuzzle.levels import PICTURE
from content.games.woodenpuzzles import drawings, levels
from content.kit import INK, Pack, canvas, rect
from content.kit.legibility import LEAST_SHAPE_CONTRAST, LEAST_TEXT_CONTRAST
from content.kit.legibility import letters_contrast, marks_contrast, outline_contrast
from content.kit.legibility import shapes_contrast
from content.kit.lettering import unlettered
from content.kit.picture import Picture

MOTIFS = ("G", "g", "8", "10", "80")
SIZE = 190


def _alpha(art) -> np.ndarray:
    return np.asarray(art.asset().render().getchannel("A"), dtype=int)


class WoodenPieceTest(unittest.TestCase):
    def test_a_piece_and_its_hole_end_where_the_letter_ends_and_its_mask_covers_it(self) -> None:
        for motif in MOTIFS:
            with self.subTest(motif=motif):
                width, height = drawings.piece_size(motif, SIZE)
                letter = drawings.cut_shape(motif, SIZE, INK)
                outline = _alpha(canvas(width, height, letter.at(width / 2, height / 2)))
                face = _alpha(drawings.face(motif, SIZE, drawings.paint(0)))
                slot = _alpha(drawings.slot(motif, SIZE))
                mask = _alpha(drawings.shadow(motif, SIZE))
                side = _alpha(drawings.depth(motif, SIZE, drawings.paint(0)))
                self.assertEqual({face.shape, slot.shape, mask.shape, side.shape}, {outline.shape})
                # No second copy of the letter beside the first: solid ink only inside it.
                for picture in (face, slot):
                    self.assertFalse(np.any((picture > 128) & (outline == 0)))
                    self.assertTrue(np.all(picture[outline == 255] == 255))
                # The hit mask takes every touch on the face and on the side under it.
                self.assertTrue(np.all(mask[(face > 32) | (side > 32)] > 0))

    def test_the_holes_of_a_board_stand_apart_and_clear_of_its_sides(self) -> None:
        inks = {}
        for sheet in (s for level in levels.ALPHABET_LEVELS + levels.NUMBER_LEVELS for s in level):
            width, _ = levels.BOARD[sheet.layout]
            places = levels.slot_places(len(sheet.motifs), sheet.layout)
            rows = {}
            for motif, (x, y) in zip(sheet.motifs, places):
                key = (motif, sheet.letter_size)
                if key not in inks:
                    hole = _alpha(drawings.slot(motif, sheet.letter_size))
                    columns = np.nonzero(hole.max(axis=0))[0]
                    half = hole.shape[1] / 2
                    inks[key] = (columns[0] - half, columns[-1] + 1 - half)
                left, right = inks[key]
                rows.setdefault(y, []).append((x + left, x + right))
            for spans in rows.values():
                spans.sort()
                edges = [0.0] + [edge for span in spans for edge in span] + [width]
                gaps = [edges[i + 1] - edges[i] for i in range(0, len(edges), 2)]
                with self.subTest(sheet=" ".join(sheet.motifs)):
                    self.assertGreaterEqual(min(gaps), levels.HOLE_GAP)


def _area(points: list[tuple[float, float]]) -> float:
    pairs = zip(points, points[1:] + points[:1])
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in pairs)) / 2


class JigsawTest(unittest.TestCase):
    def test_the_pieces_fill_the_picture_knob_in_hollow_and_lie_inside_their_own(self) -> None:
        width, height = PICTURE
        for columns, rows in ((2, 1), (1, 2), (3, 2), (4, 4), (5, 3)):
            with self.subTest(cut=f"{columns}x{rows}"):
                jigsaw = Jigsaw(columns, rows, width / columns, height / rows, seed="test")
                total = 0.0
                for row in range(rows):
                    for column in range(columns):
                        corner = (column * jigsaw.piece_width, row * jigsaw.piece_height)
                        total += _area(jigsaw.outline(column, row, corner))
                        own_width, own_height = jigsaw.picture_size(column, row)
                        for x, y in jigsaw.outline(column, row):
                            self.assertTrue(0 < x < own_width and 0 < y < own_height)
                # A knob that met a knob, or a hollow a hollow, would leave the sum off.
                self.assertAlmostEqual(total, width * height, delta=1)


class NumberPuzzlesTest(unittest.TestCase):
    def test_the_thirty_puzzle_numbers_stand_out_on_every_top(self) -> None:
        from content.games.matching.thirtypuzzle import drawings as thirty
        from content.kit.palette import contrast

        self.assertGreaterEqual(thirty.fixed_number_contrast(), 4.5)
        for colour in thirty.TOP_COLOURS:
            top = thirty._readable(colour)
            self.assertGreaterEqual(contrast(thirty.LOOSE_NUMBER, top), 4.5, colour)

    def test_no_two_thirty_puzzle_coloured_tops_look_alike(self) -> None:
        from itertools import combinations

        from content.games.matching.thirtypuzzle import drawings as thirty
        from content.kit.palette import difference

        # Darkened for their numbers, light colours of one hue meet: a sky blue became the water
        # blue, a leaf green the grass green.
        tops = {colour: thirty._readable(colour) for colour in thirty.TOP_COLOURS}
        for (one, one_top), (other, other_top) in combinations(tops.items(), 2):
            with self.subTest(one=one, other=other):
                self.assertGreaterEqual(difference(one_top, other_top), thirty.LEAST_DIFFERENCE)

    def test_the_thirty_puzzle_coloured_tops_stand_out_among_the_fixed_ones(self) -> None:
        from content.games.matching.thirtypuzzle import drawings as thirty

        # A placed missing number lies where a fixed top would, on the board.
        size = thirty.BUTTON
        fixed = canvas(size, size, rect(size, size, thirty.PLATE), thirty.top(None)).asset()
        for colour in thirty.TOP_COLOURS:
            with self.subTest(colour=colour):
                top = thirty.top(colour).asset()
                measured = shapes_contrast(top, canvas(size, size).asset(), fixed)
                self.assertGreaterEqual(measured, LEAST_SHAPE_CONTRAST)

    def test_a_hundred_puzzle_number_keeps_its_height_and_stays_in_its_tile(self) -> None:
        from content.games.matching.hundredpuzzle import drawings as hundred

        heights = {value: hundred.number(value).height for value in (7, 42, 100)}
        self.assertEqual(len(set(heights.values())), 1, heights)
        for value in (7, 42, 100):
            ink = hundred.number(value).asset().inked_box()
            self.assertLessEqual(ink[2], hundred.MIDDLE, value)


class EquationMakerTest(unittest.TestCase):
    # The game sets the five result balloons 250 apart, each up to 5 aside, and writes on each in
    # light grey at 110 about the point BALLOON_TEXT_Y below its top.
    PITCH, STRAY = 250, 5
    WRITING = (222, 222, 222)

    def test_the_balloons_keep_apart_and_what_is_written_on_them_stands_out(self) -> None:
        from content.games.arithmetic.equationmaker import drawings as equations
        from content.kit.palette import LUMINANCE_WEIGHTS

        def luminance(pixels: np.ndarray) -> np.ndarray:
            linear = pixels / 255
            linear = np.where(linear <= 0.03928, linear / 12.92, ((linear + 0.055) / 1.055) ** 2.4)
            return linear @ np.array(LUMINANCE_WEIGHTS)

        middle, y = equations.BALLOON[0] // 2, equations.BALLOON_TEXT_Y
        for colour in equations.BALLOON_COLOURS:
            with self.subTest(colour=colour):
                drawn = equations.balloon(colour).asset().render().convert("RGBA")
                pixels = np.asarray(drawn, dtype=float)
                body = pixels[: 2 * y, :, 3] > 128
                across = np.nonzero(body.any(axis=0))[0]
                self.assertLess(across[-1] - across[0] + 1, self.PITCH - 2 * self.STRAY)
                behind = pixels[y - 50 : y + 50, middle - 70 : middle + 70]
                behind = behind[behind[:, :, 3] == 255][:, :3]
                ground = luminance(behind)
                writing = luminance(np.array(self.WRITING, dtype=float))
                self.assertGreaterEqual(((writing + 0.05) / (ground.max() + 0.05)), 4.5)

    def test_every_kind_of_fish_stands_at_3_to_1_on_a_card(self) -> None:
        from content.games.arithmetic.equationmaker import drawings as equations
        from content.kit.palette import CREAM

        bare = canvas(*equations.FISH)
        paper = canvas(*equations.FISH, rect(*equations.FISH, CREAM))
        for colour in equations.FISH_KINDS:
            with self.subTest(colour=colour):
                fish = equations.fish(colour).asset()
                measured = shapes_contrast(fish, bare.asset(), paper.asset())
                self.assertGreaterEqual(measured, LEAST_SHAPE_CONTRAST)


class TutorialTraceTest(unittest.TestCase):
    def test_a_road_that_ends_where_it_began_turns_there_as_smoothly_as_elsewhere(self) -> None:
        """Two loose ends meeting at a ring's top left a kink in its road and in its path."""
        import math

        from content.games.tracing.tutorialtrace.shapes import PROBLEMS

        def turn(a: tuple, b: tuple, c: tuple) -> float:
            first = math.atan2(b[1] - a[1], b[0] - a[0])
            then = math.atan2(c[1] - b[1], c[0] - b[0])
            return abs(math.remainder(then - first, math.tau))

        rings = [stroke for strokes in PROBLEMS.values() for stroke in strokes if stroke.closed]
        self.assertEqual(len(rings), 3)
        for ring in rings:
            with self.subTest(ring=ring.top):
                path = ring.path()
                along = max(turn(*path[i : i + 3]) for i in range(len(path) - 2))
                self.assertLessEqual(turn(path[-2], path[0], path[1]), along)


class LineMatchingTest(unittest.TestCase):
    def test_every_shape_has_an_outline_at_3_to_1_on_its_stone(self) -> None:
        """A yellow shape's fill stands at 1.27:1 on the grey stone: its rim parts it."""
        from content.games.arithmetic.linematching import drawings as lines

        bare, stone = canvas(lines.PICTURE, lines.PICTURE).asset(), lines.stone().asset()
        for shape in lines.SHAPES:
            for name, colour in lines.COLOURS.items():
                with self.subTest(shape=shape, colour=name):
                    picture = lines.shape(shape, colour).asset()
                    measured = outline_contrast(picture, bare, lines.SHAPE_RIM, stone)
                    self.assertIsNotNone(measured, "no shape is seen")
                    self.assertGreaterEqual(measured, LEAST_SHAPE_CONTRAST)


class WordGamesTest(unittest.TestCase):
    def test_the_word_matrix_words_stand_out_on_every_block_and_head(self) -> None:
        from content.games.wordbuilding.wordmatrix import drawings as matrix
        from content.games.wordbuilding.wordmatrix.recipe import COLUMN_TEXT, ROW_TEXT
        from content.kit.palette import contrast

        for ground in (*matrix.BLOCK_COLOURS, matrix.HEAD_COLOUR):
            for words in (ROW_TEXT, COLUMN_TEXT):
                self.assertGreaterEqual(contrast(words, ground), 4.5, (words, ground))

    def test_the_word_note_letters_stand_out_on_every_paper(self) -> None:
        from content.games.wordbuilding.wordnote import drawings as note
        from content.kit.palette import WHITE, contrast

        for letters, papers in note.PAPERS.items():
            for number, paper in enumerate(papers, 1):
                ink = WHITE if number in note.WHITE_LETTERED[letters] else note.LETTER_GREY
                self.assertGreaterEqual(contrast(ink, paper), 4.5, (letters, number))

    def test_a_labeling_picture_has_its_things_and_labels_inside_and_apart(self) -> None:
        from content.games.wordbuilding.labeling import levels

        left, top, width, height = levels.PICTURE
        for count in levels.ROWS:
            with self.subTest(count=count):
                boxes = []
                for index, place in enumerate(levels.places(count)):
                    label = levels.LARGE if index == 0 else levels.SMALL
                    half = place.size * levels.THING_INK / 2
                    boxes.append((place.x - half, place.y - half, place.x + half, place.y + half))
                    boxes.append((place.x - label[0] / 2, place.label_y - label[1] / 2,
                                  place.x + label[0] / 2, place.label_y + label[1] / 2))  # fmt: skip
                for x0, y0, x1, y1 in boxes:
                    self.assertTrue(
                        left <= x0 and x1 <= left + width and top - height <= y0 and y1 <= top
                    )
                for i, a in enumerate(boxes):
                    for b in boxes[:i]:
                        apart = a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]
                        self.assertTrue(apart, (a, b))


class NumberMatchingCardsTest(unittest.TestCase):
    # Read at half size, near what a window shows of a card; a change of less is a soft edge.
    SCALE, LEAST_CHANGE = 0.5, 24
    #: Of three or more, the things reach this share of the card's paper across and down.
    LEAST_REACH = 0.75

    def test_every_count_stands_apart_and_things_spread_over_the_card(self) -> None:
        from content.games.matching.numbermatching import drawings as numbers
        from content.games.matching.numbermatching import levels as number_levels
        from content.kit import CREAM, card
        from content.kit.palette import channels

        bare_card = card(*numbers.CARD_SIZE, numbers.THINGS_BORDER)
        paper = np.all(self._pixels(bare_card) == channels(CREAM)[:3], axis=-1)
        paper_across, paper_down = (np.count_nonzero(paper.any(axis=i)) for i in (0, 1))
        # A ten frame fills from its top, as a child fills one.
        cases = [
            (count, thing, numbers.things_card(count, thing), bare_card, count >= 3)
            for count, thing in number_levels.all_things()
        ] + [
            (count, "dots", numbers.dots_card(count), numbers.dots_card(count, False), False)
            for count in range(1, 21)
        ]
        for count, name, drawn, bare, spread in cases:
            with self.subTest(f"{count} {name}"):
                changed = np.abs(self._pixels(drawn) - self._pixels(bare)).max(axis=-1)
                boxes = self._apart(changed >= self.LEAST_CHANGE)
                # Two that touch or lie over each other are seen as one.
                self.assertEqual(len(boxes), count)
                if spread:
                    left, top = (min(box[i] for box in boxes) for i in (0, 1))
                    right, bottom = (max(box[i] for box in boxes) for i in (2, 3))
                    across, down = (right - left) / paper_across, (bottom - top) / paper_down
                    self.assertGreaterEqual(min(across, down), self.LEAST_REACH, (across, down))

    def _pixels(self, art) -> np.ndarray:
        return np.asarray(art.asset().render(self.SCALE), dtype=int)[..., :3]

    @staticmethod
    def _apart(changed: np.ndarray) -> list[tuple[int, int, int, int]]:
        """The boxes of what the bare rows and columns of pixels part from each other: first into
        rows, then each row into its things."""

        def runs(profile: np.ndarray) -> list[tuple[int, int]]:
            edges = np.diff(np.concatenate(([0], profile.astype(int), [0])))
            return list(zip(np.nonzero(edges == 1)[0], np.nonzero(edges == -1)[0]))

        boxes = []
        for top, bottom in runs(changed.any(axis=1)):
            band = changed[top:bottom]
            for left, right in runs(band.any(axis=0)):
                rows = np.nonzero(band[:, left:right].any(axis=1))[0]
                boxes.append((left, top + rows[0], right, top + rows[-1] + 1))
        return boxes


def _recipes() -> dict[str, tuple[Callable[[Pack], None], str]]:
    """The games whose pictures have letters set in them with their ground, and the folders of
    those pictures, as patterns of their paths in the pack."""
    from content.games.arithmetic.patterntrain.recipe import recipe as pattern_train
    from content.games.books.quiz.recipe import recipe as book_quiz
    from content.games.matching.numbermatching.recipe import recipe as number_matching
    from content.games.wordbuilding.lettermatching.recipe import recipe as letter_matching

    return {
        "pattern train": (pattern_train, r"patterntrain/"),
        "number matching": (number_matching, r"numbermatching/images/number/"),
        "letter matching": (letter_matching, r"numbermatching/images/letter/"),
        "book quiz": (book_quiz, r"books/bookdata/[^/]+/quiz/"),
    }


def _lettered(recipe: Callable[[Pack], None], folder: str) -> Iterator[tuple[str, Picture]]:
    pack = Pack()
    recipe(pack)
    for path, claim in pack.claims.items():
        picture = claim.asset
        if re.match(folder, path) and isinstance(picture, Picture):
            if unlettered(picture) != picture:
                yield path, picture


class BakedLettersTest(unittest.TestCase):
    """Letters and shapes drawn into one picture with their ground, measured as the test of a
    whole play measures what it sees: the picture drawn with them and without them."""

    def test_the_letters_of_cards_blocks_and_questions_stand_at_4_5_to_1(self) -> None:
        from content.games.books.quiz import drawings as quiz

        # What the game lays a see-through picture on.
        grounds = {"_question.png": quiz.question_frame().asset()}
        for game, (recipe, folder) in _recipes().items():
            seen = 0
            for path, picture in _lettered(recipe, folder):
                ground = next((g for end, g in grounds.items() if path.endswith(end)), None)
                # None where a scene's view leaves out the words said in it.
                measured = letters_contrast(picture, ground)
                seen += measured is not None
                with self.subTest(path):
                    self.assertGreaterEqual(measured or LEAST_TEXT_CONTRAST, LEAST_TEXT_CONTRAST)
            self.assertGreater(seen, 0, f"no letters are seen in the {game}'s pictures")

    def test_the_shapes_of_blocks_and_cards_stand_at_3_to_1(self) -> None:
        from content.games.arithmetic.patterntrain import drawings as train
        from content.games.matching.numbermatching import drawings as numbers
        from content.games.matching.numbermatching import levels as number_levels
        from content.kit import card

        bare_card = card(*numbers.CARD_SIZE, numbers.THINGS_BORDER)

        cases = [
            (f"figure {index + 1}", train.figure_block(index), train.plain_block())
            for index in range(len(train.FIGURES))
        ] + [
            (f"{count} dots", numbers.dots_card(count), numbers.dots_card(count, counted=False))
            for count in range(1, 21)
        ]
        cases += [
            (f"{count} {thing}", numbers.things_card(count, thing), bare_card)
            for thing in number_levels.THINGS_COUNTED
            for count in (1, 7)
        ]
        self._assert_shapes_stand_out(cases)

    def _assert_shapes_stand_out(self, cases, measure=shapes_contrast) -> None:
        for name, picture, bare, *ground in cases:
            with self.subTest(name):
                measured = measure(picture.asset(), bare.asset(), *(g.asset() for g in ground))
                self.assertIsNotNone(measured, "no shape is seen")
                self.assertGreaterEqual(measured, LEAST_SHAPE_CONTRAST)

    def test_the_marks_of_a_slot_to_fill_stand_at_3_to_1(self) -> None:
        from content.games.sentences.soundtrain import drawings as train
        from content.games.shop.missingnumber import drawings as eggs
        from content.games.wordbuilding.wordmachine import drawings as machine

        cases = [
            (f"a car {width} wide", train.car(width), train.car(width, framed=False))
            for width in (train.SHORT_CAR, train.LONG_CAR)
        ] + [("the word machine's slot", machine.slot_back(), machine.slot_back(marked=False))]
        cases += [
            (
                f"missing number's slot {size[0]} wide on egg {design + 1}",
                eggs.slot(size, False),
                eggs.slot(size, False, framed=False),
                eggs.egg(design),
            )
            for size in (eggs.SLOT, eggs.TRIPLE_SLOT)
            for design in range(len(eggs.EGG_COLOURS))
        ]
        self._assert_shapes_stand_out(cases, marks_contrast)
