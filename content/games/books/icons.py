"""The icons of "Book" and "BookWithQuiz": one for books at large, and one for each book."""

from content.games.books.stories import STORIES
from content.kit import *
from content.toolkit.menu_pictures import icon


def recipe(pack: Pack) -> None:
    icons = pack.folder("icons")
    books = emoji("books", 160)
    icons["game_icon_Book.png"] = icon(SKY, books)
    icons["game_icon_BookWithQuiz.png"] = icon(PINK, books, _question_mark())
    for story in STORIES:
        _, *names = story.folder.split("_")
        if names:
            icons[f"book_icon_{names[0]}.png"] = icon(SKY, _closed_book(story.emblem))
            icons[f"bookquiz_icon_{names[0]}.png"] = icon(
                PINK, _closed_book(story.emblem), _question_mark()
            )


def _closed_book(emblem: str) -> Art:
    pages = rect(126, 30, CREAM, 6).at(74, 154)
    cover = rect(140, 154, INDIGO, 12).holding(
        rect(108, 128, CREAM, 10).holding(emoji(emblem, 100)).at(78, 77)
    )
    return rect(140, 174, darker(INDIGO), 12).holding(pages, cover.at(0, 0, TOP_LEFT)).rotated(-6)


def _question_mark() -> Art:
    return circle(76, CORAL, stroke=WHITE).holding(text("?", 58, WHITE)).at(184, 176)
