// A catalogue of the books that have been registered with it. It reads no files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "locale/LanguageManager.h"

struct BookInfo {
    std::string bookName;
    LanguageManager::LocaleType locale = LanguageManager::NO_LOCALE;
    std::string bookFolder;  // ends in "/"
    std::string imageFolder;
};

class BookManager {
public:
    static BookManager& getInstance();

    // Replaces a book of the same name.
    void addBookInfo(const BookInfo& info) { books[info.bookName] = info; }
    // Without an image folder, the pictures lie in "page/" of the book's folder.
    void addBookInfo(const std::string& bookName, LanguageManager::LocaleType locale,
                     std::string bookFolder, std::string imageFolder = "");

    // Null when there is no such book.
    const BookInfo* findBookInfo(const std::string& bookName) const;
    // In the order of their names.
    std::vector<BookInfo> getBookVector(LanguageManager::LocaleType locale) const;

private:
    std::map<std::string, BookInfo> books;
};
