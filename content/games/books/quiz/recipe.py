"""Each book's quiz, and the pictures and sounds that all quizzes share."""

from content.common.vocabulary import share_word_voices
from content.core.lessons import comprehension
from content.games.books.quiz import drawings, first_books, later_books, tutorials
from content.games.books.stories import STORIES
from content.games.books.story import BOOKS_FOLDER, Story
from content.kit import *
from content.toolkit.menu_pictures import add_tutorial, icon

QUIZZES = {
    "en_cat": first_books.cat,
    "en_seed": first_books.seed,
    "book2": first_books.hat,
    "en_mangoes": first_books.mangoes,
    "en_turtle": later_books.turtle,
    "en_rooster": later_books.rooster,
    "en_crab": later_books.crab,
    "en_kite": later_books.kite,
    "en_bees": later_books.bees,
}
SET_SEPARATOR = "\n\n---\n\n"

LESSONS = [comprehension(story.folder, story.level, problem_set=2) for story in STORIES]


def recipe(pack: Pack) -> None:
    for story in STORIES:
        _add_quiz(pack, story)
    quiz = pack.folder("ComprehensionTest")
    _add_desk(quiz.folder("Common"))
    _add_blanks(quiz.folder("FillTheBlanks"))
    _add_reordering(quiz.folder("Reordering"))
    _add_choices(quiz.folder("MultipleChoices"))
    _add_matching(quiz.folder("Matching"))
    quiz["CompTrace/comprehension_tracing_lines.png"] = drawings.writing_lines()
    quiz["CompTrace/wordtracing_blackboard.jpg"] = drawings.blackboard()
    for name, film in (("Line", tutorials.drawing_lines), ("Sound", tutorials.listening)):
        add_tutorial(pack, f"Comprehension Quiz {name}", film())
    pack["icons/game_icon_Comprehension.png"] = icon(INDIGO, drawings.ticked_sheet())


def _add_quiz(pack: Pack, story: Story) -> None:
    sets = QUIZZES[story.folder](story)
    blocks = ("\n\n".join("\n".join(problem.lines) for problem in problems) for problems in sets)
    pack[f"{story.path}/compquiz.txt"] = SET_SEPARATOR.join(blocks) + "\n"
    for problem in (problem for problems in sets for problem in problems):
        for name, file in problem.files.items():
            pack.share(f"{story.path}/quiz/{name}", file)
        for word in problem.shared_words:
            pack.share(f"{BOOKS_FOLDER}/Common/word/{word}.m4a", say(word))
        share_word_voices(pack, *problem.common_words)


def _add_desk(folder: Pack) -> None:
    folder["_comprehenson_background.png"] = drawings.desk()
    folder["comprehensive_papers_bottom.png"] = drawings.paper_stack()
    folder["comprehensive_papers_top.png"] = drawings.sheet()
    folder["comprehension_speaker_normal.png"] = drawings.speaker(pressed=False)
    folder["comprehension_speaker_active.png"] = drawings.speaker(pressed=True)
    folder["comprehention_question_highlight.png"] = drawings.title_strip()


def _add_blanks(folder: Pack) -> None:
    card = "comprehention_filltheblank_wordcard"
    folder["comprehention_filltheblank_tray.png"] = drawings.tray()
    folder[f"{card}.png"] = drawings.loose_card(*drawings.WORD_CARD)
    folder[f"{card}_shadow.png"] = drawings.card_shadow(*drawings.WORD_CARD)
    folder["comprehension_illustration_shadow.png"] = drawings.illustration_mount()
    folder["comprehension_illustration_frame.png"] = drawings.illustration_frame()


def _add_reordering(folder: Pack) -> None:
    folder["comprehensive_picture.png"] = drawings.loose_card(*drawings.ORDER_CARD)
    folder["comprehensive_shadow.png"] = drawings.card_shadow(*drawings.ORDER_CARD)
    folder["fenlow_comprehention_quiz.png"] = symbol("right", 64, AMBER)
    folder["comprehensive_arrow_down.png"] = symbol("down", 56, AMBER)


def _add_choices(folder: Pack) -> None:
    folder["comprehention_multiplechoice_img.png"] = drawings.question_frame()
    folder["comprehention_multiplechoice_img_border.png"] = drawings.question_frame(fill=None)
    card = "comprehensivequiz-multiple-choice"
    folder[f"{card}-normal.png"] = drawings.answer_card("normal")
    folder[f"{card}-wrong.png"] = drawings.answer_card("wrong")
    folder[f"{card}-picture-correct-bg.png"] = drawings.answer_card("right")
    folder[f"{card}-picture-correct.png"] = drawings.right_frame()
    for name, width in (("text", 1196), ("longtext", 2036)):
        for state, suffix in (("normal", ""), ("right", "_right"), ("wrong", "_wrong")):
            box = drawings.answer_box(width, state)
            folder[f"comprehensivequiz_multiple_choice_{name}{suffix}.png"] = box
    folder["comprehensivequiz_correct_check.png"] = symbol("tick", 68)
    folder["sounds/card_miss.m4a"] = effect("wrong")


def _add_matching(folder: Pack) -> None:
    folder["illustration_small.png"] = drawings.matching_frame()
    folder["Sounds/LineStart.m4a"] = effect("pick")
    folder["Sounds/Boom.m4a"] = effect("right")
    folder["Sounds/LineBack.m4a"] = effect("back")
