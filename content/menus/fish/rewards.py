"""The rewards of the fish-bowl quizzes, and the shaders that grey one that was missed."""

from content.kit import *
from content.menus.fish.decorations import *
from content.menus.fish.swimmers import *

SIZE = (500, 400)

#: Each in its two skins. Some names are misspelled, as the app asks for them.
COMMON = {
    "fish_n_angelfish": (angelfish("#e9eef2", DARK), angelfish(SUN, "#e9762b")),
    "fish_n_clownfish": (clownfish("#ff8426"), clownfish("#a8323e")),
    "fish_n_mbunacichlid": (cichlid("#6f9ff0", "#2b3f94"), cichlid(SUN, "#a86a1c")),
    "fish_n_neontetra": (tetra("#17c8f0", "#f0403c"), tetra("#3be08c", AMBER)),
    "fish_n_guppy": (guppy("#ff7a45", INDIGO), guppy("#7d6bf0", SUN)),
    "fish_n_rainbowshark": (rainbow_shark("#555d78"), rainbow_shark("#ffd9cc")),
    "fish_n_jellyfish": (jellyfish(PINK), jellyfish("#b4a0f5")),
    "fish_n_seaslug": (sea_slug("#8aa8fa", AMBER), sea_slug("#fff0a0", PLUM)),
    "fish_n_sesahorse": (seahorse("#ffbe33"), seahorse("#f0709c")),
    "fish_n_beeshrimp": (bee_shrimp("#ea4238"), bee_shrimp("#454b6b")),
    "env_n_marimo": (marimo("#3f9c48"), marimo("#93bd3a")),
    "env_n_starfish": (starfish("#ff7f45"), starfish("#8d6be0")),
    "env_n_seashell": (seashell("#ffb3a0"), seashell("#ffe08a")),
    "env_n_plant": (plant("#5cc04e"), plant("#d9566b")),
    "env_n_cabbagecoral": (cabbage_coral("#8fd36a"), cabbage_coral("#c98be0")),
    "env_n_mushroomcoral": (mushroom_coral("#f0705a"), mushroom_coral(TEAL)),
    "env_n_coral": (coral("#ff6f7d"), coral("#ffc23d")),
    "env_n_tubecoral": (tube_coral("#a673dc"), tube_coral("#ff9a3d")),
    "env_n_seaanemone": (anemone("#f57ab0"), anemone("#5cd6a8")),
    "env_n_lotus": (lotus(0), lotus(-70)),
}

RARE = {
    "fish_r_dumbooctopus": dumbo_octopus(),
    "fish_r_firegoby": fire_goby(),
    "fish_r_panthergroupter": panther_grouper(),
    "fish_r_clowntriggerfish": clown_triggerfish(),
    "fish_r_powderbluetang": powder_blue_tang(),
    "fish_r_regalangelfish": regal_angelfish(),
    "fish_r_juvenile-emperor-angelfish": young_emperor_angelfish(),
    "fish_r_betta_blackmustradveiltails": betta(),
    "fish_r_seadragon": sea_dragon(),
    "fish_r_axolotl": axolotl(),
    "env_r_murex": murex(),
    "env_r_branchcoral": branch_coral(),
    "env_r_barnacle": barnacles(),
    "env_r_seeweed": seaweed(),
    "env_r_pearlshell": pearl_shell(),
    "env_r_pot": pot(),
    "env_r_pancoral": pan_coral(),
    "env_r_hermitcrab": hermit_crab(),
    "env_r_giantclam": giant_clam(),
    "env_r_submarine": submarine(),
}

GREY_VERTEX_SHADER = """\
attribute vec4 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
varying vec4 vColor;
varying vec2 vTexCoord;

void main() {
    gl_Position = aPosition;
    vColor = aColor;
    vTexCoord = aTexCoord;
}
"""

GREY_FRAGMENT_SHADER = """\
precision mediump float;
uniform sampler2D uPicture;
varying vec4 vColor;
varying vec2 vTexCoord;

void main() {
    vec4 colour = texture2D(uPicture, vTexCoord) * vColor;
    gl_FragColor = vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a);
}
"""


def _sticker(art: Art) -> Art:
    """With a white rim, so that it shows against water and paper alike."""
    return art.padded(30).trimmed().fit(*SIZE).padded(12).outlined(7)


def recipe(pack: Pack) -> None:
    pack = pack.folder("main/fish")
    for name, skins in COMMON.items():
        pack.add_frames(name + "_{}.png", map(_sticker, skins))
    for name, art in RARE.items():
        pack[f"{name}.png"] = _sticker(art)
    pack["gray.vsh"] = GREY_VERTEX_SHADER
    pack["gray.fsh"] = GREY_FRAGMENT_SHADER
