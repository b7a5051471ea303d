// The two answers to bad content: skip the row and say so, or give up the play.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

// Thrown when content leaves nothing to show: no table, no such level, no essential picture. The
// launcher turns it, like any exception in a play, into the "Error" screen.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    ContentError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(
              fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

// Logs "file:line: cause" for a row that is left out. Lines count from 1.
void reportSkippedRow(std::string_view file, int line, std::string_view cause);
