"""Pictures of games whose code relies on how they are drawn."""

import unittest

import numpy as np

from content.games.woodenpuzzles import drawings
from content.kit import INK, canvas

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


if __name__ == "__main__":
    unittest.main()
