/*
 * Moves the print head around a form and counts the lines it ends. Every line end must go through
 * `line`, because `feed_to` and `eject` work from that count and not from the printer.
 */
#include "documents/forms/sheet.h"

#include <algorithm>

#include "library/printing/print_job.h"
#include "platform/text.h"

namespace torvanek::documents {

void Sheet::move_to(int column) {
    column = std::max(column, 1);
    // From column 30 to column 10 this sends 20 backspaces. With the head left of the column, the
    // tab below makes the move.
    print(repeated('\b', station_.printer.column() - column));
    station_.printer.tab(column);
}

void Sheet::tab(int column) {
    if (station_.printer.column() > std::max(column, 1)) line();
    move_to(column);
}

void Sheet::feed_to(int line) {
    while (completed_lines_ < line - 1) this->line();
}

void Sheet::print(std::string_view text) {
    station_.printer.print(text);
}

void Sheet::print(int column, std::string_view text) {
    move_to(column);
    print(text);
}

void Sheet::place(FormPosition at, std::string_view text) {
    if (!at.placed()) return;
    feed_to(at.line);
    print(at.column, text);
}

void Sheet::line(std::string_view text) {
    station_.printer.line(text);
    ++completed_lines_;
}

void Sheet::line(int column, std::string_view text) {
    move_to(column);
    line(text);
}

void Sheet::separate_details(int rule_width) {
    if (layout_.detail_separator == DetailSeparator::blank_line) line();
    if (layout_.detail_separator == DetailSeparator::printed_line) line(repeated('-', rule_width));
}

void Sheet::eject() {
    PageCount count{.line = completed_lines_};
    SPTOF(station_, count, layout_.form_physical_lines);
    completed_lines_ = heading_lines_ = 0;
}

}  // namespace torvanek::documents
