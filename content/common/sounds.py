"""The effects and music that several screens share."""

from content.kit import *

CARD_HIT_NOTES = ("C5", "D5", "E5", "G5", "A5")
HITS_IN_A_GAME = 6

EFFECTS = {
    # Buttons and panels
    "SFX_Button": effect("touch"),
    "SFX_GUIBack": effect("back"),
    "SFX_EggSelect": effect("pop"),
    "SFX_SelectHut": chain(effect("knock"), effect("open")),
    "SFX_Wood_SlideOut": effect("slide"),
    "SFX_Wood_Correct": effect("snap"),
    "Card_Move_Right": effect("whoosh"),
    "paneltouch": effect("key"),
    "BlockTouch": effect("pick"),
    "BlockSlotIn": effect("snap"),
    "BlockMiss": effect("knock").softer(0.7),
    "panelput": effect("snap"),
    "Light_on": mix(effect("tick"), (0.05, effect("chime"), 0.5)),
    "tokenappear": effect("pop", 5),
    "Help": melody("E4 G4 E4", 0.14, ring=0.2).softer(0.8),
    # The title and the birds
    "LogoFall": chain(effect("fall", 3), effect("knock")),
    "SFX_TitleFall": effect("fall"),
    "SFX_TitleBounceLand": mix(effect("thud"), (0.08, effect("boing"), 0.6)),
    "SFX_Jump": effect("jump"),
    "SFX_Grow": effect("magic"),
    "SFX_Hatch": chain(effect("crack"), 0.1, effect("crack", 2), effect("pop"), effect("chirp")),
    "SFX_Twinkle": effect("sparkle"),
    # Praise and rewards
    "SFX_ChildrenCheerNew": effect("cheer"),
    "SFX_Fanfare1": effect("fanfare"),
    "SFX_Fanfare3": melody("C5 C5 C5 E5 - G5 - E5+G5+C6 - - - -", 0.11, "horn", 0.08),
    "pretest_success": effect("success"),
    "pretest_fail1": effect("failure"),
    "UI_Star_Collected": effect("star"),
    "UI_StarAdded": effect("coin"),
    "UI_Treasure_Reward2": mix(effect("magic", 5), (0.5, effect("coin")), (0.7, effect("coin", 3))),
    # The tracing games: a trace ends, the right thing is touched, a wrong one, all is done. The
    # tutorial plays any of the six as a reward, so the third is a soft chime rather than a buzz.
    "Cards_1": effect("right"),
    "Cards_2": Tone("E5", 0.3),
    "Cards_3": effect("chime", -3).softer(0.8),
    "Cards_4": effect("success", 2),
    "Cards_5": effect("sparkle"),
    "Cards_6": effect("star", 2),
    # The kicker games: a miss and the three shots
    "wrong": effect("wrong"),
    "right1": effect("right"),
    "right2": mix(effect("right"), (0.12, effect("chime"), 0.6)),
    "right3": mix(effect("right"), (0.1, effect("cheer"), 0.7)),
    # The word building games: a word made (the kickers' next problem too), a wrong move, a puzzle
    # done; a block in its slot is "BlockSlotIn" above
    "Success": effect("success"),
    "matrix_wrongmove": effect("wrong").softer(0.7),
    "SFX_Counting_Win": effect("fanfare"),
    # The sentence games: a key picked, a right answer; a good reading
    # rings "Result_RightAnswer", which the shop's games share
    "matrix_clickblock": effect("pick", 2),
    "right": effect("right"),
    # A little car that drives on, or away
    "cardrive": effect("machine").softer(0.7),
    "cardrive_gone": mix(effect("machine").softer(0.7), (0.3, effect("whoosh"), 0.6)),
    # Lamps and water drops: picked, put down, lit; a right and a wrong move on the wood
    "picklamp": effect("pick"),
    "putdownamp": effect("snap"),
    **{
        f"turnonlamp_{step}": mix(effect("tick"), (0.02, scale_note(step + 3, "bell")))
        for step in range(1, 6)
    },
    "SFX_Wood_InCorrect": effect("knock").softer(0.8),
}


def card_hit(number: int) -> Sound:
    """A card landing in its place; each number rings a step higher."""
    octave, step = divmod(number, len(CARD_HIT_NOTES))
    return mix(
        effect("knock"), (0.03, Tone(CARD_HIT_NOTES[step], 0.6, "bell").pitched(12 * octave))
    )


def add_card_hits(game: Pack) -> None:
    """A game's own rising run of landing cards."""
    game.add_frames("Sounds/card_hit.{}.m4a", map(card_hit, range(HITS_IN_A_GAME)), first=0)


def recipe(pack: Pack) -> None:
    effects = pack.folder("Common/Sounds/Effect")
    for name, sound in EFFECTS.items():
        effects[f"{name}.m4a"] = sound
    effects.add_frames("card_hit_{}.m4a", map(card_hit, range(len(CARD_HIT_NOTES))))
    effects["card_hit_0.m4a"] = card_hit(len(CARD_HIT_NOTES))  # the sixth, an octave up

    music = pack.folder("Common/Music")
    music["BGM1_TitleScreen_intro.m4a"] = tune("morning")
    music["BGM2_DailySelection.m4a"] = tune("playtime")
    music["SFX_AllAnimals_IncAmbience.m4a"] = ambience()
