/*
 * Keeps books in a map by name, shared through one singleton, and answers lookups by name or by
 * locale.
 */
#include "core/BookManager.h"

#include "base/Singleton.h"

BookManager& BookManager::getInstance() {
    return singleton<BookManager>();
}

void BookManager::addBookInfo(const std::string& bookName, LanguageManager::LocaleType locale,
                              std::string bookFolder, std::string imageFolder) {
    // The slash must be there before the picture folder is derived: "book2" becomes "book2/", then
    // "book2/page/".
    if (!bookFolder.ends_with('/')) bookFolder += '/';
    if (imageFolder.empty()) imageFolder = bookFolder + "page/";
    addBookInfo({bookName, locale, bookFolder, imageFolder});
}

const BookInfo* BookManager::findBookInfo(const std::string& bookName) const {
    const auto found = books.find(bookName);
    // The pointer leads into the map; adding other books leaves it valid.
    return found == books.end() ? nullptr : &found->second;
}

std::vector<BookInfo> BookManager::getBookVector(LanguageManager::LocaleType locale) const {
    std::vector<BookInfo> matching;
    for (const auto& [name, book] : books) {
        if (book.locale == locale) matching.push_back(book);
    }
    return matching;
}
