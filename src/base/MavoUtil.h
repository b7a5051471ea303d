// Number conversions, string surgery and the reader of most level tables. Text is handled byte by
// byte. The toolkit adds label factories to this namespace.
#pragma once

#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

using TableRow = std::vector<std::string>;
using Table = std::vector<TableRow>;

namespace MavoUtil {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What `stoi` makes of an empty text.
constexpr int kMissingNumber = std::numeric_limits<int>::min();

// The number that the text begins with, after any white space; 0 when it begins with none.
int stoi(std::string_view text);
double stod(std::string_view text);
std::string itos(int value);
// At most six significant digits.
std::string dtos(double value);

// Without leading and trailing blanks and tabs; line ends stay.
std::string trim(std::string_view text);
std::string removeSpaces(std::string text);
// "NULL" in place of an empty text.
std::string returnStringOrNullString(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool contains(std::string_view text, std::string_view part);

// Inserted text is not searched again. An empty `from` changes nothing.
void replaceAll(std::string& text, std::string_view from, std::string_view to);
// Replaces the first occurrence, and answers whether there was one.
bool replace(std::string& text, std::string_view from, std::string_view to);

// The pieces between separators, empty ones included, except an empty last piece.
std::vector<std::string> split(std::string_view text, char separator);
// Every piece between separators: always one more than there are separators.
std::vector<std::string> splitKeepingLast(std::string_view text, char separator);
// Every piece between separators, without its leading blanks; an empty text has none. A leading
// byte-order mark is dropped, and so are carriage returns when the separator is the line feed.
std::vector<std::string> splitLoosely(std::string_view text, char separator);

// Reads a line that ends in LF, CR or CR LF. Sets only the end-of-file state, and only when
// nothing was left to read.
std::istream& safegetline(std::istream& in, std::string& line);
// All the lines that `safegetline` reads from a text.
std::vector<std::string> linesOf(std::string_view text);

// Tab-separated rows with untrimmed cells. Empty lines and lines that begin with "#" are skipped.
Table readTSV(std::string_view text);

// Which lines of a tab-separated text become rows. The defaults are those of `readTSV`. Every
// reader of tab-separated rows reads through `readRows`, so tables differ only in these rules.
struct RowRule {
    // Else every line is a row, an empty one too, and a comment is handed on marked as one.
    bool skipsEmptyAndComments = true;
    // A comment is a line whose first byte is "#"; with this, also one whose first cell begins
    // with "#" after blanks and tabs.
    bool commentAfterBlanks = false;
    // A row whose first cell holds nothing but blanks and tabs is left out too.
    bool skipsBlankFirstCell = false;
    // Lines end only at line feeds, and a byte-order mark, every carriage return and the leading
    // blanks of lines and cells are dropped. Else a line ends at LF, CR or CR LF, and cells are
    // kept as written.
    bool isLoose = false;
};

struct NumberedRow {
    int line = 0;  // from 1
    TableRow cells;
    bool isComment = false;  // only where comments are handed on
};
std::vector<NumberedRow> readRows(std::string_view text, const RowRule& rule = {});
Table cellsOf(std::vector<NumberedRow> rows);

// One row for every line, empty lines included.
Table readCSV(std::string_view text);
// Knows double quotes, doubled quotes and backslash escapes. An empty last field is dropped.
TableRow splitCSV(std::string_view line);
// Every field, the last included, is followed by a comma.
std::string combineCSV(const TableRow& fields);

}  // namespace MavoUtil
