"""What the literacy tests ask at each level: its letters and words, and then its book."""

from content.games.eggquiz import book_skills as books
from content.games.eggquiz import literacy_challenges as challenges
from content.games.eggquiz.literacy_questions import *
from content.games.eggquiz.table import Levels

FIRST_CAPITALS = (
    each(same_letter, "L O K, T S V, E C X, F U W, A G N, Y Q H"),
    each(hear_letter, "L O X, I S W, T C K, F U A, E V O, W H S"),
    each(same_letter, "O T K, S H L, X U E, M C I, G V F, Z Q T"),
    each(hear_letter, "A C T, H O V, K S U, M E O, N G L, Z U F"),
    each(hear_letter, "O K F, C H T, G A M, S L Y, U X E, Q W I"),
    challenges.PICTURES,
)

FIRST_SMALL_LETTERS = (
    each(hear_letter, "D L X, P W O, B K S, R I U, J M C"),
    each(hear_letter, "l o a, i c g, t e o, c l d, o t i"),
    each(hear_letter, "a t l, d o i, g c t, q e l, e i d"),
    each(small_letter, "t a o, c l g, a t i, e l q, g i c, d o t"),
    each(capital_letter, "D N S, L R C, T B O, Q T E, A P J, G F K"),
    challenges.FIRST_LETTERS,
)

LETTER_SOUNDS = (
    each(hear_letter, "r o l, n t g, m c i, h a e, b e t, p l c"),
    each(hear_first_letter, "bus h l, cup f i, duck k e, fox b g, hat d c, leaf j a"),
    books.CAT_WORDS,
    each(hear_first_letter, "moon s t, nut p v, pen r w, sun m y, tent z n, van s r"),
    each(starts_alike, "mat moon fox key, pig pen hat bus, rat ring cup egg, sit sun duck leaf"),
    challenges.BLENDS,
)

FIRST_WORDS = (
    each(hear_capital, "apple M T, bell S O, drum K U, frog R N, horse P W, gift L V"),
    each(missing_letters, "_at c s v, _en h z l, _us b f m, _ox f t d, _am r k w"),
    books.SEED_WORDS,
    each(missing_letters, "ca_ t m g, do_ g n s, bu_ s p k, he_ n d x, ma_ p l z"),
    each(missing_letters, "c_t a i e, p_g i o a, d_g o e i, s_n u a e, b_d e o u"),
    challenges.RHYMES,
)

LETTER_PAIRS = (
    each(missing_letters, "__ip sh ch th, __air ch sh wh, too__ th ch sh, __ale wh th ch"),
    each(hear_and_blend, "at in up, up on it, on at we, it am go, me is an, no he am"),
    each(name_picture, "pen pin pan, hat hot hut, bag bug big, net nut not"),
    each(missing_letters, "du__ ck ng th, ki__ ng sh ck, tr__ ee oo oa, b__t oa ai ee"),
    books.HAT_SENTENCES,
    challenges.STEPS,
)

SHORT_WORDS = (
    each(hear_word, "cat cap cab, bag bat bed, pin pig bin, mug map man, hut hat hen"),
    each(read_word, "cat bus pen, pig hat web, sun dog box, van hen nut"),
    books.MANGO_GAPS,
    each(name_picture, "frog fog from, drum drop drip, flag flat lag, nest net next"),
    books.MANGO_ANSWERS,
    challenges.EVERYDAY_SENTENCES,
)

DOUBLED_LETTERS = (
    each(name_picture, "fish fist wish, lamp limp camp, milk mill silk, star stir scar"),
    each(missing_letters, "be__ ll ss tt, m__n oo ee ai, e__ gg dd ll, d__r ee oo oa"),
    books.TURTLE_PICTURES,
    each(missing_letters, "t_ger i a u, z_bra e o u, c_mel a i u, l_mon e a o"),
    books.TURTLE_PASSAGES,
    challenges.OPPOSITES_AND_RIDDLES,
)

FIVE_LETTERS = (
    each(name_picture, "horse house hose, sheep ship sleep, snake snail snack, train rain trail"),
    each(read_word, "chair cloud clock, bread broom brick, tiger truck tooth, spoon shark shirt"),
    books.ROOSTER_EVENTS,
    each(hear_word, "whale wheel while, plane plant plate, mouse house moose, clown crown cloud"),
    books.ROOSTER_LISTENING,
    challenges.GRAMMAR,
)

SIX_LETTERS = (
    each(hear_word, "it's let's isn't, he's she's his, can't don't cat, we're we were"),
    each(missing_letters, "rab___ bit ber ket, mon___ key dow ter, car___ rot per cil"),
    books.CRAB_ORDER,
    each(read_word, "basket bucket butter, candle camera castle, turtle turkey tomato"),
    books.CRAB_PASSAGES,
    challenges.STORY_ENDINGS,
)

LONG_STORIES = (
    books.KITE_PASSAGES,
    books.KITE_ORDER,
    each(hear_word, "rocket rabbit pocket, flower farmer finger, window winter wizard"),
    books.BEE_LISTENING,
    books.BEE_PASSAGES,
    challenges.INFERENCES,
)

LITERACY_LEVELS: Levels = (
    FIRST_CAPITALS,
    FIRST_SMALL_LETTERS,
    LETTER_SOUNDS,
    FIRST_WORDS,
    LETTER_PAIRS,
    SHORT_WORDS,
    DOUBLED_LETTERS,
    FIVE_LETTERS,
    SIX_LETTERS,
    LONG_STORIES,
)
