"""The kit's drawings, sounds, voices and films."""

import io
import json
import os
import plistlib
import re
import tempfile
import unittest
from string import ascii_lowercase
from unittest.mock import patch

import av
import numpy as np

from content.common.vocabulary import WORDS
from content.kit import *
from content.kit.effects import EFFECTS
from content.kit.keyframes import key
from content.kit.nodes import Timeline, node_file, sprite
from content.kit.skeletons import Movement, Part, add_skeleton
from content.kit.media import RATE
from content.kit.synthesisers import espeak, flite

RED, BLUE, NOTHING = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
RED_SQUARE, BLUE_SQUARE = rect(10, 10, "#ff0000"), rect(10, 10, "#0000ff")


class DrawingTest(unittest.TestCase):
    def test_layers_are_centred_or_counted_from_the_corner_of_what_holds_them(self) -> None:
        holder = canvas(40, 40).at(500, 500).holding(RED_SQUARE, BLUE_SQUARE.at(40, 0, TOP_RIGHT))
        image = holder.scaled(2).asset().render()
        self.assertEqual(image.size, (80, 80))
        colours = [image.getpixel(point) for point in ((40, 40), (70, 10), (10, 10))]
        self.assertEqual(colours, [RED, BLUE, NOTHING])

    def test_an_illustration_stays_within_its_square(self) -> None:
        ink = canvas(600, 600, emoji("package", 100)).asset().render().getbbox()
        self.assertTrue(all(250 <= edge <= 350 for edge in ink), ink)

    def test_the_small_l_is_drawn_with_its_tail_and_stands_on_the_line_of_other_letters(
        self,
    ) -> None:
        def ink(letter: Art) -> tuple[int, int, int, int]:
            return canvas(300, 500, letter).asset().render().getbbox()

        tailed, plain, small_i = (
            ink(taught_letter("l", 360)),
            ink(text("l", 360)),
            ink(text("i", 360)),
        )
        self.assertGreater(
            tailed[2] - tailed[0], 1.5 * (plain[2] - plain[0]), "the tail reaches out"
        )
        self.assertAlmostEqual(tailed[3], small_i[3], delta=4)  # on the same baseline
        self.assertEqual(ink(taught_letter("i", 360)), small_i)

    def test_letters_are_weighed_against_the_same_picture_without_them(self) -> None:
        from content.kit.legibility import SeeThrough, letters_contrast
        from content.kit.lettering import unlettered

        card = rect(900, 300, CREAM)
        for colour in (INK, STONE, SUN):
            with self.subTest(colour):
                words = card.holding(text("Ahoy", 120, colour), taught_letter("l", 120, colour))
                measured = letters_contrast(words.asset())
                self.assertAlmostEqual(measured, contrast(colour, CREAM), delta=0.05)
                self.assertEqual(unlettered(words).asset().render(), card.asset().render())
        with self.assertRaises(SeeThrough):
            letters_contrast(text("Ahoy", 120).asset())

    def test_a_sprite_sheet_tells_where_each_frame_lies(self) -> None:
        pack, frames = Pack(), {"A.png": RED_SQUARE, "B.png": BLUE_SQUARE, "C.png": RED_SQUARE}
        add_sprite_sheet(pack, "Birds/Hen.plist", frames)
        sheet = plistlib.loads(pack.claims["birds/hen.plist"].asset.content)
        image = pack.claims["birds/" + sheet["metadata"]["textureFileName"]].asset.render()
        for name, colour in (("A.png", RED), ("B.png", BLUE), ("C.png", RED)):
            x, y, width, height = map(int, re.findall(r"\d+", sheet["frames"][name]["frame"]))
            self.assertEqual(image.crop((x, y, x + width, y + height)).getcolors(), [(100, colour)])
        self.assertEqual(sheet["frames"]["A.png"], sheet["frames"]["C.png"])

    def test_every_word_has_a_picture_of_its_own_and_every_letter_a_word(self) -> None:
        self.assertEqual(len({word.picture(64) for word in WORDS.values()}), len(WORDS))
        self.assertEqual({text[0] for text in WORDS}, set(ascii_lowercase))


class AnimationTest(unittest.TestCase):
    def test_a_skeleton_part_turns_about_its_pivot_and_moves_from_its_rest(self) -> None:
        pack = Pack()
        body = RED_SQUARE.scaled(4).at(50, 80, BOTTOM)
        parts = [
            Part("body", body, (50, 80)),
            Part("arm", BLUE_SQUARE.at(70, 50), (70, 50), "body"),
        ]
        moves = {"wave": Movement({"arm": {"position": [key(0, (0, 0)), key(10, (5, 20), "out")]}})}
        add_skeleton(pack, "Zoo/Ape/Ape.skeleton", (100, 100), (50, 100), parts, moves)
        written = json.loads(pack.claims["zoo/ape/ape.skeleton"].asset.content)
        body_part, arm = written["parts"]
        self.assertEqual(body_part["at"], [0, 20])
        self.assertAlmostEqual(body_part["anchor"][0], 0.5, delta=0.02)
        self.assertAlmostEqual(body_part["anchor"][1], 0, delta=0.15)
        self.assertEqual((arm["parent"], arm["at"]), ("body", [20, 30]))
        wave = written["movements"]["wave"]
        self.assertEqual(wave["length"], 10)
        self.assertEqual(wave["tracks"]["arm"]["position"], [[0, [20, 30]], [10, [25, 50], "out"]])
        self.assertIn(arm["picture"], pack.claims)

    def test_what_the_app_would_refuse_or_silently_ignore_is_refused_here(self) -> None:
        drop = sprite("drop", "drop.png")
        mistakes = [
            lambda: key(0, 1, "wobbly"),
            lambda: node_file(drop, timeline=Timeline({"drip": {"opacity": [key(0, 0)]}})),
            lambda: node_file(drop, timeline=Timeline({"drop": {"glow": [key(0, 0)]}})),
            lambda: node_file(drop, timeline=Timeline({"drop": {"z": [key(5, 1), key(2, 0)]}})),
            lambda: node_file(drop, timeline=Timeline({}, ranges={"ani1": (0, 9)}, length=5)),
            lambda: add_skeleton(
                Pack(), "a.skeleton", (9, 9), (0, 0), [Part("a", None, (0, 0), "b")], {}
            ),
        ]
        for mistake in mistakes:
            with self.assertRaises(ValueError):
                mistake()


class SoundTest(unittest.TestCase):
    def test_sounds_are_audible_and_neither_clip_nor_click(self) -> None:
        sounds = EFFECTS | {letter: phonic(letter) for letter in ascii_lowercase}
        for name, sound in sounds.items():
            with self.subTest(name):
                samples = np.abs(sound.finished())
                self.assertTrue(0.08 < samples.max() < 0.9, samples.max())
                self.assertLess(max(samples[0], samples[-1]), 0.001)

    def test_a_durations_sheet_gives_the_length_of_the_file(self) -> None:
        for voice in (say("seventeen"), say("kumi na saba", "sw")):
            with av.open(io.BytesIO(voice.encode(".m4a"))) as file:
                track = file.streams.audio[0]
                length = float(track.duration * track.time_base)
            for clock, start in ((False, "x\t"), (True, "x\t00:00:0")):
                written = re.fullmatch(start + r"(\d\.\d\d)\n", durations({"x": voice}, clock))
                self.assertAlmostEqual(float(written[1]), length, delta=0.011)

    def test_words_are_timed_where_they_are_heard(self) -> None:
        speech = say("“Look!” Sam has 25 cats.")
        self.assertEqual([word.text for word in speech.words], speech.text.split())
        look, sam = speech.words[:2]

        def loudness(start: float, end: float) -> float:
            return speech.samples()[round(start * RATE) : round(end * RATE)].std()

        pause = loudness(look.end + 0.03, sam.start - 0.03)
        for word in speech.words:
            self.assertGreater(loudness(word.start, word.end), 5 * pause, word)

    def test_the_same_words_give_the_same_sound_whatever_was_said_before(self) -> None:
        first = flite("fish", 1).samples
        flite("something else", 2)
        np.testing.assert_array_equal(flite("fish", 1).samples, first)

    def test_a_breathy_voice_sounds_the_same_for_a_user_who_has_never_had_sound(self) -> None:
        heard = []
        for _ in range(3):
            with tempfile.TemporaryDirectory() as home, patch.dict(os.environ, HOME=home):
                os.environ.pop("XDG_RUNTIME_DIR", None)
                heard.append(espeak("Unataka kufanya jaribio la yai hili?", 1.2, "sw").samples)
        for samples in heard[1:]:
            np.testing.assert_array_equal(samples, heard[0])


class FilmTest(unittest.TestCase):
    def test_a_film_moves_what_is_dragged_and_subtitles_what_is_said(self) -> None:
        film = Film(rect(320, 180, "#0000ff"), width=160)
        square = film.show(RED_SQUARE.scaled(8).at(60, 90))
        film.wait(1.5)
        film.say("Drag it.", wait=False)
        film.drag(square, 260, 90)
        self.assertRegex(film.subtitles(), r"^1\n00:00:01,500 --> 00:00:02,\d{3}\nDrag it.\n\n$")

        data = film.asset().encode(".m4v")
        self.assertEqual(film.asset().encode(".m4v"), data)
        with av.open(io.BytesIO(data)) as file:
            self.assertEqual(len(file.streams.audio), 1)
            first, *_, last = (frame.to_image() for frame in file.decode(video=0))
        reds = [image.getpixel((x, 35))[0] > 200 for image in (first, last) for x in (30, 130)]
        self.assertEqual(reds, [True, False, False, True])
