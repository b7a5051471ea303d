"""All that a recipe draws, sounds and tabulates with: `from content.kit import *`."""

from content.builder.pack import Pack
from content.kit import posing, scenery
from content.kit.art import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, LEFT, RIGHT, TOP, TOP_LEFT
from content.kit.art import TOP_RIGHT, Art, Layers, Point, canvas, column, grid, group, row
from content.kit.effects import ambience, effect, scale_note, tune
from content.kit.film import Actor, Film
from content.kit.lettering import taught_letter, text, unlettered
from content.kit.palette import *
from content.kit.scenery import HEIGHT, WIDTH
from content.kit.shapes import blob, circle, clear, curve, ellipse, emoji, glow, horizontal, line
from content.kit.shapes import path, pill, polygon, radial, rays, rect, regular_polygon
from content.kit.shapes import ring_points, shadow, smooth, sparkle, standing, star, svg, vertical
from content.kit.sound import Noise, Sound, Tone, chain, melody, mix, silence
from content.kit.particles import Emitter, add_emitter
from content.kit.sprite_sheets import add_sprite_sheet
from content.kit.symbols import symbol
from content.kit.tables import LOCALES, csv, durations, json_text, tsv
from content.kit.video import flip_book
from content.kit.voices import letter_name, phonic, say, say_phones
from content.kit.widgets import FINGERTIP, ball, bubble, button, card, felt_tray, grain, hand, panel
from content.kit.widgets import paper, plank, ribbon, sign, slab, slot, speech_bubble
