"""What the video players show around, and in place of, their videos."""

from content.kit import *

#: Wide enough for a 16:9 screen, on which the lesson leaves a strip free at each side.
STAGE_WIDTH = 3200
BAND = 180
#: The front of the stage, beneath the lesson, where its captions stand: their white letters
#: need a dark ground, which their black rims then barely part from.
APRON = darker(BARK, 0.6)
CURTAIN = darker(CORAL, 0.12)
SIGN_CLIP_SIZE = (500, 668)
BONUS_SIZE = (1788, 1000)
#: A bonus ends with its video, and its word is spoken after 3.6 s.
PLACEHOLDER_SECONDS = 5


def _curtain(width: float, height: float) -> Art:
    fold = rect(80, height, horizontal(darker(CURTAIN, 0.25), CURTAIN, darker(CURTAIN, 0.1)))
    return rect(width, height, CURTAIN).holding(row([fold] * round(width / 80)))


def _stage() -> Art:
    swags = (ellipse(340, 300, CORAL, SUN, 12).at(x, 10) for x in range(160, STAGE_WIDTH, 320))
    return _curtain(STAGE_WIDTH, HEIGHT).holding(
        rect(WIDTH + 48, HEIGHT - 2 * BAND + 48, INK, 24),
        scenery.boards(STAGE_WIDTH, BAND, APRON, 2).at(0, HEIGHT, BOTTOM_LEFT),
        swags,
    )


def _signed_applause(phase: float) -> Art:
    """Both hands raised and twisting, which is how signers clap."""
    skin, twist = "medium-dark-skin-tone", 18 * posing.wave(phase)
    palm = emoji(f"hand-with-fingers-splayed-{skin}", 170).rotated(twist, BOTTOM)
    arm = line([(170, 560), (70, 470), (85, 290)], TEAL, 62)
    side = canvas(*SIGN_CLIP_SIZE, arm, palm.at(88, 290, BOTTOM))
    return rect(*SIGN_CLIP_SIZE, HAZE).holding(
        side,
        side.flipped(),
        rect(250, 300, TEAL, 90).at(250, 470, TOP),
        emoji(f"girl-{skin}", 270).at(250, 365),
    )


def _bonus_placeholder() -> Film:
    """A beating star, for a bonus whose own video is missing."""
    width, height = BONUS_SIZE
    film = Film(rect(width, height, radial(CREAM, lighter(SUN, 0.5))), width // 2)
    prize = film.show(star(620).at(width / 2, height / 2))
    for _ in range(PLACEHOLDER_SECONDS):
        film.pulse(prize)
        film.wait(1)
    return film


def recipe(pack: Pack) -> None:
    pack["TutorialVideo/video_frame.jpg"] = _stage()
    pack["LetterTrace/BonusVideos/empty.m4v"] = _bonus_placeholder()
    pack["common/temp_video_short.mp4"] = flip_book(posing.frames(8, _signed_applause) * 3, 16)
