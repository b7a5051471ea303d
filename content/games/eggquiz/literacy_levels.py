"""What the literacy tests ask at each level of the curriculum."""

from content.games.eggquiz.literacy_questions import *
from content.games.eggquiz.table import Levels

MATCHING = (
    each(same_picture, "cat fish bus, sun tree cow, ball cake hen, star duck car"),
    each(same_letter, "O T K, S H L, A C U, X B O, E G V, M D J"),
    each(hear_picture, "dog apple bed, banana pig hat, house fish key, moon frog cup"),
    each(hear_letter, "B K O, C H T, D L X, E O W, F S U"),
    each(hear_letter, "G A M, H C V, I O R, K D S, L Q W, M E T"),
)

LETTER_NAMES = (
    each(hear_letter, "N C T, O K F, P W L, R I U, S H Y, T G O"),
    each(hear_letter, "U K B, V O H, W S L, X D O, Y C M, Z A R"),
    each(small_letter, "a t k, b s w, e h y, g x i, m o f, r c l"),
    each(hear_letter, "f o w, h s v, j m c, k e u, n t g, t a r"),
    each(capital_letter, "D N S, H G U, L R C, N F O, Q T E, Y B K"),
)

LETTER_SOUNDS = (
    each(hear_first_letter, "sun m t, dog s l, pig h n, map r f, bed k z, top g v"),
    each(missing_letters, "_at c s v, _en h z l, _us b f m, _ox f t d, _am r k w"),
    each(starts_alike, "sit sun dog hat, bag bed cat fox, top tent pig moon, fan fish car bee"),
    each(missing_letters, "ca_ t m g, do_ g n s, bu_ s p k, he_ n d x, ma_ p l z"),
    each(hear_word, "cat dog sun, pig hat bus, bed fox map, hen cup rat"),
)

FIRST_WORDS = (
    each(name_picture, "dog sun map, hat pig bus, bed van fox, cup log hen"),
    each(read_word, "cat bus pen, pig hat web, sun dog box, van hen nut"),
    each(missing_letters, "c_t a i e, p_g i o a, d_g o e i, s_n u a e, b_d e o u"),
    each(hear_and_blend, "at in up, up on it, on at us, it am ox, us if an"),
    each(hear_word, "map mat cap, pin pig bin, hot hop dot, bug bus rug"),
)

BLENDING = (
    each(name_picture, "pen pin pan, hat hot hut, bag bug big, net nut not"),
    each(hear_word, "tap tip top, bed bad bud, fin fan fun, cot cat cut"),
    each(rhyme, "cat hat cup can, log dog leg lot, pen hen pin pet, bug rug bag bus"),
    each(missing_letters, "__ip sh ch th, fi__ sh ck ng, du__ ck sh th, ri__ ng ch ck"),
    each(missing_letters, "__og fr st pl, __um dr sn fl, __ag fl cr sp, __ar st br gl"),
)

SPELLING = (
    each(hear_word, "the she he, was saw has, you your yes, said sad sand, they then them"),
    each(name_picture, "boat boot beat, cake cook cape, tree three try, moon moan man"),
    each(hear_word, "rain ran run, kite kit cute, seed sad side, rope rip ripe"),
    each(read_word, "goat coat boat, bell ball book, star fire door, lion leaf lamp"),
    each(
        missing_step,
        "egg hatching-chick hen car fish, chestnut seedling tree shoe cake,"
        "baby boy man pig boat, crescent-moon first-quarter-moon full-moon apple duck",
    ),
)

FIRST_SENTENCES = (
    each(name_picture, "horse house hose, sheep ship sleep, snake snail snack, train rain trail"),
    each(read_word, "chair cloud clock, bread broom brick, tiger truck tooth, spoon shark shirt"),
    [
        hear_sentence("The cat is big.", "The cat is wet.", "The hat is big."),
        hear_sentence("I can run.", "I can hop.", "We can run."),
        hear_sentence("She has a red cup.", "He has a red cup.", "She has a red cap."),
        hear_sentence("We go to school.", "We go to sleep.", "They go to school."),
    ],
    [
        describe("apple", "The apple is red.", "The apple is blue.", "The ant is red."),
        describe("fish", "It can swim.", "It can run.", "It can read."),
        describe("sun", "The sun is hot.", "The snow is cold.", "The bus is big."),
        describe("bed", "I sleep in it.", "I cook in it.", "I swim in it."),
    ],
    [
        fill_blank("A bird can ____.", "fly read cook"),
        fill_blank("I see with my ____.", "eyes ears legs"),
        fill_blank("A hen lays ____.", "eggs cups hats"),
        fill_blank("We drink ____.", "milk bread sand"),
    ],
)

LONGER_WORDS = (
    each(
        name_picture,
        "rabbit rabit ribbat, monkey munky money, carrot karot parrot, pencil pensil parcel",
    ),
    each(opposite, "hot cold warm red, big small tall old, day night sun noon, up down top high"),
    [
        describe("elephant", "It has a long trunk.", "It has two wings.", "It has a hard shell."),
        describe("umbrella", "It keeps me dry.", "It tells the time.", "It cuts the bread."),
        describe("guitar", "We make music with it.", "We dig with it.", "We ride on it."),
        describe("turtle", "It has a hard shell.", "It has soft fur.", "It has long ears."),
    ],
    [
        reply("How old are you?", "I am seven.", "I am at home.", "It is blue."),
        reply("Where is the cat?", "It is under the bed.", "It is black.", "Yes, it is."),
        reply("What do cows eat?", "They eat grass.", "They are big.", "In the morning."),
        reply("Who made this cake?", "My father made it.", "It is sweet.", "On the table."),
    ],
    [
        listen(
            "Ben is hungry. He picks a long yellow fruit and peels it.",
            "What does Ben eat?",
            *pictures(["banana", "apple", "carrot"]),
        ),
        listen(
            "Mia has a pet. It barks and wags its tail.",
            "What is Mia's pet?",
            *pictures(["dog", "cat", "fish"]),
        ),
        listen(
            "Ali must cross the lake. He sits down and sails away.",
            "What does Ali ride in?",
            *pictures(["boat", "bus", "train"]),
        ),
        listen(
            "The wind is strong today. Asha holds the string and looks up.",
            "What is Asha playing with?",
            *pictures(["kite", "ball", "drum"]),
        ),
    ],
)

SENTENCES = (
    [
        fill_blank("Yesterday we ____ to the market.", "went go going"),
        fill_blank("The two goats ____ hungry.", "are is am"),
        fill_blank("I wore my coat ____ it was cold.", "because but or"),
        fill_blank("An elephant is ____ than a dog.", "bigger big biggest"),
    ],
    [
        missing_event(
            ("egg.png", "?", "hen.png"), "A chick hatches.", "A fish swims.", "A tree falls."
        ),
        missing_event(
            ("chestnut.png", "seedling.png", "?"),
            *("It grows into a tree.", "It flies away.", "It turns into a stone."),
        ),
        missing_event(
            ("cloud.png", "?", "rainbow.png"), "The rain falls.", "A cake bakes.", "A bus stops."
        ),
        missing_event(
            ("baby.png", "boy.png", "?"),
            *("He grows into a man.", "He becomes a baby.", "He grows wings."),
        ),
    ],
    [
        put_in_order("I wake up.", "I walk to school.", "I come home and go to bed."),
        put_in_order("Tom plants a seed.", "The seed sprouts.", "The flower opens."),
        put_in_order("Mia picks a banana.", "She peels it.", "She eats it all."),
        put_in_order("The hen lays an egg.", "The egg cracks open.", "A chick hops out."),
    ],
    [
        read_with_help(
            "Sam has a little goat. Her name is Pip. Pip likes to eat leaves.",
            *("What does Pip eat?", "Leaves", "Fish", "Bread"),
        ),
        read_with_help(
            "It is raining. Asha puts on her boots. She jumps in every puddle.",
            *("What does she put on?", "Her boots", "Her hat", "Her gloves"),
        ),
        read_with_help(
            "Ali lost his ball. He looked under the bed. Then he found it in a box.",
            *("Where was the ball?", "In a box", "Under the bed", "In a tree"),
        ),
        read_with_help(
            "Mia and Ben went fishing. Ben caught one fish. Mia caught three.",
            *("Who caught more?", "Mia", "Ben", "The cat"),
        ),
    ],
    [
        listen(
            "Tom went to the market. He wanted eggs but there were none. So he bought rice.",
            *("What did Tom buy?", "Rice", "Eggs", "Milk"),
        ),
        listen(
            "A frog sat on a log. A big bird flew by. The frog jumped into the pond.",
            *("Where did the frog go?", "Into the pond", "Up a tree", "Under a hat"),
        ),
        listen(
            "Asha has a red hat and a blue hat. She gives the red one to Ben.",
            *("Which hat does she keep?", "The blue one", "The red one", "The green one"),
        ),
        listen(
            "The bus was late. Sam did not want to wait. He walked to school.",
            *("How did Sam get there?", "He walked.", "He took the bus.", "He rode a bike."),
        ),
    ],
)

STORIES = (
    [
        missing_event(
            ("Ben drops his cup.", "?", "He wipes the floor."),
            *("The milk spills.", "The sun comes up.", "He reads a book."),
        ),
        missing_event(
            ("Mia mixes flour, eggs and sugar.", "?", "cake.png"),
            *("She bakes it in the oven.", "She plants it in the garden.", "She throws it away."),
        ),
        missing_event(
            ("Ali writes a letter.", "He puts a stamp on it.", "?"),
            *("He sends it to his friend.", "He eats it for lunch.", "He washes it with soap."),
        ),
        missing_event(
            ("A bird gathers twigs.", "?", "nest-with-eggs.png"),
            *("It builds a nest.", "It swims in the sea.", "It digs a well."),
        ),
    ],
    [
        read_and_finish(
            "The sky grew dark, and the first drops fell. The washing was still outside, so Mother",
            *("ran to bring it in.", "watered the garden.", "hung out some more."),
        ),
        read_and_finish(
            "The puppy had run and played all day. He gave a big yawn, curled up and",
            *("fell asleep.", "climbed a tree.", "cooked his dinner."),
        ),
        read_and_finish(
            "Asha's bean plant was drooping. Its soil was as dry as dust, so she",
            *("gave it water.", "gave it a hat.", "hid it in a box."),
        ),
        read_and_finish(
            "Tom had two mangoes. His hungry friend had none. Tom was kind, so he",
            *("shared them.", "hid them.", "ate them both."),
        ),
    ],
    [
        put_in_order(
            "A thirsty crow found a jug, but the water was too low.",
            "She dropped in stones, one by one.",
            "At last the water rose, and she drank.",
        ),
        put_in_order(
            "Sam's kite got stuck in a tree.",
            "His sister climbed up to get it.",
            "He thanked her and flew it again.",
        ),
        put_in_order(
            "The farmer sowed corn in the field.",
            "After the rains it grew tall.",
            "She picked it and took it to the market.",
        ),
        put_in_order(
            "Ben saw that his tyre was flat.",
            "He pumped it full of air.",
            "Then he rode off to the river.",
        ),
    ],
    [
        read(
            "Owls sleep in the day and hunt at night. Their soft wings make no sound, so the mice "
            "do not hear them coming.",
            *("When do owls hunt?", "At night", "At noon", "In the morning"),
        ),
        read(
            "Mia's tooth had been loose all week. At lunch she bit into an apple. Then she smiled, "
            "and there was a gap!",
            *("What happened?", "Her tooth came out.", "She lost her apple.", "She got a cold."),
        ),
        read(
            "A mouse ate some of Ali's corn each night. Ali borrowed his aunt's cat. After that, "
            "the corn was safe.",
            "Why get a cat?",
            *("To keep the mouse away", "To eat the corn", "To wake his aunt"),
        ),
        read(
            "Bees fly from flower to flower to drink sweet juice. Back in the hive they turn it "
            "into honey and store it.",
            *("What do bees make?", "Honey", "Flowers", "Milk"),
        ),
    ],
    [
        listen(
            "Asha practised running every day. At the race she crossed the line first. "
            "She jumped and clapped.",
            *("How did Asha feel?", "Happy", "Angry", "Afraid"),
        ),
        listen(
            "Ben left his ice in the sun and went to play. When he came back he found a puddle.",
            *("What happened to the ice?", "It melted.", "It grew.", "It flew away."),
        ),
        listen(
            "Grandmother could not find her glasses. Tom laughed and pointed to her head.",
            *("Where were the glasses?", "On her head", "In her bag", "On the table"),
        ),
        listen(
            "The lamp went out and the room was dark. Father lit a candle and went on reading.",
            *("Why did he light a candle?", "To see his book", "To cook rice", "To dry his socks"),
        ),
    ],
)

LITERACY_LEVELS: Levels = (
    MATCHING,
    LETTER_NAMES,
    LETTER_SOUNDS,
    FIRST_WORDS,
    BLENDING,
    SPELLING,
    FIRST_SENTENCES,
    LONGER_WORDS,
    SENTENCES,
    STORIES,
)
