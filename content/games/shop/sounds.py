"""Effects that the shop's games play from the common folders, which other games may share."""

from content.kit import *

#: Under "Common/Sounds/Effect/".
COMMON = {
    "Mango_Pick": effect("pick"),
    "Mango_Drop": effect("drop"),
    "Mango_Close": effect("close"),
    "Result_RightAnswer": effect("right"),
    "SFX_Star_Pop2": effect("pop", 4),
}
MATRIX = {
    "Matrix_ClickBlock": effect("key"),
    "Matrix_RightAnswer": effect("right"),
}
WRONG_MOVE = effect("wrong").softer(0.7)


def share_common_effects(pack: Pack) -> None:
    effects = pack.folder("Common/Sounds/Effect")
    for name, sound in COMMON.items():
        effects.share(f"{name}.m4a", sound)


def share_counting_beats(pack: Pack) -> None:
    """Rising notes for dolls and flags that count off one by one."""
    effects = pack.folder("Common/Sounds/Effect")
    for step in range(1, 6):
        effects.share(f"Pattern_Doll_{step}.m4a", scale_note(step - 1))
        effects.share(f"Pattern_Flag_{step}.m4a", scale_note(step + 1))


def share_matrix_effects(pack: Pack, folder: str) -> None:
    sounds = pack.folder(folder)
    for name, sound in MATRIX.items():
        sounds.share(f"{name}.m4a", sound)
    sounds.share("Matrix_WrongMove.m4a", WRONG_MOVE)
