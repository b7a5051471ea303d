"""All that the two kicker games need in the pack: the birds, the ball and the goal once, and the
field, cards and levels of each mode."""

from content.games.wordquiz.wordkicker import birds, drawings, levels
from content.games.wordquiz.wordkicker.birds import KeeperPose, KickerPose
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

#: Each mode's folder, table and seed of its worksheets.
MODES = {
    "word": ("WordKicker", "wordkicker", "wordkicker_level.tsv", levels.WORD_LEVELS, 1),
    "math": ("VuzuZarira", "vuzuZarira", "vuzuzarira_level.tsv", levels.MATH_LEVELS, 2),
}

KEEPER = "gif/goalkeeper/"
KEEPER_FRAMES = {
    "5/goalkeeper_5_1-4-7-9": KeeperPose(),
    "5/goalkeeper_5_2": KeeperPose(squash=0.025, wings=-0.05),
    "5/goalkeeper_5_3": KeeperPose(squash=0.05, wings=-0.1),
    "5/goalkeeper_5_5-8": KeeperPose(blink=True),
    "5/goalkeeper_5_6": KeeperPose(squash=0.025, blink=True),
    "6/goalkeeper_6_1-11": KeeperPose(),
    "6/goalkeeper_6_2": KeeperPose(beak=0.35),
    "6/goalkeeper_6_3": KeeperPose(beak=0.7, wings=0.1),
    "6/goalkeeper_6_4-6-8-10": KeeperPose(beak=1, wings=0.15, squash=0.02),
    "6/goalkeeper_6_5-7-9": KeeperPose(beak=0.4, wings=0.05),
    "7_1/goalkeeper_7_1-5": KeeperPose(pupils=False, wings=0.6, beak=0.5),
    "7_1/goalkeeper_7_2": KeeperPose(pupils=False, wings=0.85, beak=0.6, tilt=-3),
    "7_1/goalkeeper_7_3": KeeperPose(pupils=False, wings=1, beak=0.7),
    "7_1/goalkeeper_7_4": KeeperPose(pupils=False, wings=0.85, beak=0.6, tilt=3),
}
KICKER = "gif/kicker/"
KICKER_FRAMES = {
    "1/kicker_1_1-7": KickerPose(),
    "1/kicker_1_2": KickerPose(squash=0.02),
    "1/kicker_1_3": KickerPose(squash=0.04, wings=0.05),
    "1/kicker_1_4": KickerPose(squash=0.04, blink=True),
    "1/kicker_1_5": KickerPose(squash=0.02),
    "1/kicker_1_6": KickerPose(squash=-0.01),
    # A kick: rest, a bounce, the wind-up, the swing, and arms up; the cheer bounces on 1 to 3.
    "2/kicker_2_1-4": KickerPose(wings=0.3),
    "2/kicker_2_2": KickerPose(wings=0.5, squash=0.05),
    "2/kicker_2_3": KickerPose(wings=0.7, squash=-0.03),
    "2/kicker_2_4": KickerPose(leg=-40, lean=-6),
    "2/kicker_2_5": KickerPose(leg=-10, lean=-3),
    "2/kicker_2_6": KickerPose(leg=40, lean=4),
    "2/kicker_2_7": KickerPose(leg=70, lean=8, wings=0.3),
    "2/kicker_2_8": KickerPose(leg=45, lean=5, wings=0.6),
    "2/kicker_2_9": KickerPose(leg=15, wings=0.9, beak=0.6),
    "2/kicker_2_10": KickerPose(wings=1, beak=0.8),
    # A miss: the wind-up, a swing that slips, a sit-down
    "3/kicker_3_1-5": KickerPose(),
    "3/kicker_3_2": KickerPose(leg=-40, lean=-6),
    "3/kicker_3_3": KickerPose(leg=85, lean=-14, wings=0.4),
    "3/kicker_3_4": KickerPose(leg=60, lean=-22, squash=0.06, wings=0.6, beak=0.4),
}


def _shared(pack: Pack) -> None:
    folder = pack.folder("Games/WordKicker")
    folder["ball.png"] = drawings.ball()
    folder["shadow.png"] = drawings.shadow_picture()
    for kind in "abc":
        for frame in range(3):
            folder[f"gif/ball/{kind}/ball_{kind}_{frame + 1}.png"] = drawings.trail(kind, frame)
    for name, pose in KEEPER_FRAMES.items():
        folder[f"{KEEPER}{name}.png"] = birds.keeper(pose)
    folder[f"{KEEPER}7_1/goalkeeper_7_eyes.png"] = birds.keeper_eyes()
    for frame in range(3):
        folder[f"{KEEPER}feather/goalkeeper_feather_{frame + 1}.png"] = birds.feather(frame / 2)
    for name, pose in KICKER_FRAMES.items():
        folder[f"{KICKER}{name}.png"] = birds.kicker(pose)
    folder["timebar_track.png"] = drawings.time_bar_track()
    folder["timebar_fill.png"] = drawings.time_bar_fill()
    folder["goalpost_b.png"] = drawings.goal_back()
    folder["goalpost.png"] = drawings.goal_front()
    for frame in range(3):
        folder[f"goalpost_net_{frame + 1}.png"] = drawings.goal_net(frame)


def _scene(pack: Pack, mode: str, folder_name: str) -> None:
    folder = pack.folder(f"Games/{folder_name}")
    folder["bg.png"] = drawings.field(mode)
    folder["WardKicker_image_yellow.png"] = drawings.balloon("#fff6cf", AMBER)
    folder["WardKicker_image_green.png"] = drawings.balloon("#dcf5c8", LEAF)
    folder["WardKicker_image_line.png"] = drawings.gap_line()
    for state, name in (("on", "card_on"), ("down", "card_on_down"), ("off", "card_off")):
        folder[f"{name}.png"] = drawings.answer_card(mode, state)
    folder["WardKicker_button_speaker_normal.png"] = drawings.speaker(playing=False)
    folder["wardkicker_button_speaker_playing.png"] = drawings.speaker(playing=True)
    folder["WardKicker_image_thumbnail_kicker.png"] = drawings.mark(birds.kicker())
    folder["WardKicker_image_thumbnail_keeper.png"] = drawings.mark(birds.keeper_figure())


def _still(mode: str, problem: str) -> Art:
    """A problem as it is asked, for the free-choice menu."""
    scene = drawings.field(mode).cropped(320, 0, 2560, 1800)
    speech = drawings.balloon("#fff6cf", AMBER).scaled(3.4, 1).holding(text(problem, 120, INK))
    return scene.holding(
        speech.at(1280, 900 - 527),
        drawings.goal_front().at(1280 + 627, 900 + 392, BOTTOM),
        birds.keeper_figure().at(1280 + 228, 900 + 372 - 185),
        birds.kicker().at(1280 - 830, 900 + 372 + 25, BOTTOM),
        drawings.ball().at(1280 - 600, 900 + 363 - 56),
    )


def _icon(mode: str) -> Art:
    ball = drawings.ball().scaled(0.9)
    sign = text("1 + 2" if mode == "math" else "cat", 50, INK)
    return icon(GRASS if mode == "word" else AMBER, column([slab(150, 66, CREAM, sign), ball], 10))


def recipe(pack: Pack) -> None:
    _shared(pack)
    for mode, (game, registry_folder, table, game_levels, seed) in MODES.items():
        scene_folder = game.lower()
        _scene(pack, mode, scene_folder)
        pack[f"Games/{registry_folder}/{table}"] = tsv(
            levels.rows(game_levels, seed), levels.HEADER
        )
        spoken = {speech: say(speech) for speech in levels.speeches(game_levels, seed)}
        pack[f"Games/{scene_folder}/Sound/Durations.tsv"] = durations(spoken, clock=True)
        pack.optional(f"{scene_folder}/Sound/Durations.tsv")  # every text lasts 2.5 s without it
        problem = "I see a ___." if mode == "word" else "2 + 3 = ___"
        add_menu_pictures(pack, game, _icon(mode), _still(mode, problem))
