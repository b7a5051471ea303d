"""The kinds of literacy question. Wherever options are listed, the right one comes first."""

from collections.abc import Callable

from content.games.eggquiz.table import Skill, Speech, Template

Options = list[str]


def picture(name: str) -> str:
    return f"{name}.png"


def pictures(names: Options) -> Options:
    return [picture(name) for name in names]


def question(kind: str, options: Options, **fields: str) -> Template:
    return Template(kind, **fields, answer=options[0], choices="^".join(options))


def each(make: Callable[[Options], Template], groups: str) -> Skill:
    """One question from each group of words, as in "cat cot cut, pen pin pan"."""
    return [make(group.split()) for group in groups.split(",")]


# Questions made of a group of words


def same_picture(words: Options) -> Template:
    return question("image_word", pictures(words), param2=picture(words[0]))


def _matching(prompt: str, shown: Callable[[str], str]) -> Callable[[Options], Template]:
    return lambda words: question("word_word", words, param2=shown(words[0]), param5=Speech(prompt))


same_letter = _matching("Find the same letter.", str)
small_letter = _matching("Find the small letter.", str.upper)
capital_letter = _matching("Find the capital letter.", str.lower)


def _related(prompt: str) -> Callable[[Options], Template]:
    """The first word is shown, and the others are the options."""
    return lambda words: question("word_word", words[1:], param2=words[0], param5=Speech(prompt))


rhyme = _related("Which word rhymes with this one?")
opposite = _related("Which word means the opposite?")


def hear_letter(letters: Options) -> Template:
    prompt = Speech(f"Find the letter {letters[0].upper()}.")
    return question("soundonly_word", letters, param5=prompt)


def hear_word(words: Options) -> Template:
    return question("soundonly_word", words, param5=Speech(words[0]))


def hear_and_blend(words: Options) -> Template:
    return question("soundonly_word", ["+".join(word) for word in words], param5=Speech(words[0]))


def hear_picture(words: Options) -> Template:
    return question("soundonly_image", pictures(words), param5=Speech(f"Find the {words[0]}."))


def hear_first_letter(group: Options) -> Template:
    """A word, then two letters that it does not start with."""
    word, *others = group
    prompt = Speech(f"What is the first letter of {word}?")
    return question("soundonly_word", [word[0], *others], param5=prompt)


def hear_capital(group: Options) -> Template:
    """A word, then two capitals that it does not start with."""
    return hear_first_letter([group[0].title(), *group[1:]])


def starts_alike(group: Options) -> Template:
    prompt = Speech(f"Which one starts like {group[0]}?")
    return question("soundonly_image", pictures(group[1:]), param5=prompt)


def name_picture(words: Options) -> Template:
    return question("image_word", words, param2=picture(words[0]))


def read_word(words: Options) -> Template:
    return question("word_word", pictures(words), param2=words[0])


def missing_letters(group: Options) -> Template:
    """A word with a gap, as in "c_t", then the options."""
    gapped, *options = group
    word = gapped.replace("_" * len(options[0]), options[0])
    return question("image_word", options, param1=gapped, param2=picture(word))


def missing_step(group: Options) -> Template:
    """Three pictures in order, then two that do not belong. The middle one is asked for."""
    first, middle, last, *others = pictures(group)
    prompt = Speech("What comes in between?")
    return question("imageseq_image", [middle, *others], param2=first, param4=last, param5=prompt)


# Questions with sentences


def fill_blank(sentence: str, words: str) -> Template:
    prompt = Speech("Which word is missing?")
    return question("sentence_word", words.split(), param2=sentence, param5=prompt)


def reply(asked: str, *options: str) -> Template:
    prompt = Speech("Choose the best answer.")
    return question("sentence_sentence", list(options), param2=asked, param5=prompt)


def describe(name: str, *options: str) -> Template:
    prompt = Speech("Which sentence goes with the picture?")
    return question("image_sentence", list(options), param2=picture(name), param5=prompt)


def hear_sentence(*options: str) -> Template:
    return question("soundonly_sentence", list(options), param5=Speech(options[0]))


def missing_event(steps: tuple[str, str, str], *options: str) -> Template:
    """Each step is a picture's file name, a sentence, or "?" for the one that is asked for."""
    prompt = Speech("What happens next?" if steps[2] == "?" else "What happens in between?")
    fields = dict(zip(("param2", "param3", "param4"), steps))
    return question("imageseq_sentence", list(options), **fields, param5=prompt)


def put_in_order(*sentences: str) -> Template:
    prompt, in_order = "Put the sentences in order.", "^".join(sentences)
    return Template("ordering_sentence", prompt, Speech(prompt), answer=in_order, choices=in_order)


def listen(story: str, asked: str, *options: str) -> Template:
    spoken = Speech(f"{story} {asked}")
    return question("listeningcomp_sentence", list(options), param1=spoken, param2=asked)


def read(story: str, asked: str, *options: str, spoken: str = "") -> Template:
    fields = {"param1": asked, "param2": story, "param5": Speech(spoken) if spoken else ""}
    return question("paragraph_sentence", list(options), **fields)


def read_with_help(story: str, asked: str, *options: str) -> Template:
    """The question is read out."""
    return read(story, asked, *options, spoken=f"Read the story. {asked}")


def read_and_finish(story: str, *options: str) -> Template:
    return read(f"{story} ...", "", *options, spoken="How does the story go on?")
