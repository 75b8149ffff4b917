#pragma once

#include "platform/number_text.h"
#include "tests/support/company_test.h"
#include "tests/support/lay_out.h"

namespace torvanek::reports {

/// A printed line: whole, or as texts at their columns.
struct Row {
    struct Piece {
        int column;
        std::string text;
    };

    Row() = default;
    Row(const char* whole) : text(whole) {}
    Row(std::initializer_list<Piece> pieces) {
        for (const Piece& piece : pieces) text += blanks(piece.column - 1 - length_of(text)) + piece.text;
    }

    std::string text;
};

using Rows = std::vector<Row>;

inline Rows operator+(Rows first, const Rows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// As a printer without emphasis prints a title.
inline Row::Piece centred(std::string_view title) {
    return {nearest_even(67.5 - length_of(title)), letter_spaced(title)};
}

inline Rows column_headings(const char* first, const char* second) {
    return {first, second, {{1, repeated('-', 132)}}, ""};
}

struct ReportTest : CompanyTest {
    static constexpr int form_length = 66;

    /// Gives the answers, confirms them and the printer, and returns the job.
    std::string print(std::string_view code, Program program, const std::string& answers,
                      const Script& then = {}) {
        ports.jobs.clear();
        EXPECT_EQ(
            run(code, program, Script{{"bill to code to start", answers}, confirm, {"Ready", " "}} + then),
            "MENU");
        return ports.printed();
    }

    /// The bytes of a report of one page, `rows` being all that stands under its first line.
    static std::string page(const Rows& rows) {
        std::string bytes = Row{{1, "Test Company"}, {125, "Page   1"}}.text + "\r\n";
        for (const Row& row : rows) bytes += row.text + "\r\n";
        for (std::size_t line = rows.size() + 1; line < form_length; ++line) bytes += "\r\n";
        return bytes;
    }

    /// The numbers, from 1, of the lines that hold `text`.
    static std::vector<int> lines_with(const std::string& job, std::string_view text) {
        std::vector<int> numbers;
        int number = 0;
        for (const std::string& line : lay_out(job)) {
            ++number;
            if (contains(line, text)) numbers.push_back(number);
        }
        return numbers;
    }

    /// Which of the first few document numbers the job lists, in its order.
    static std::string numbers_in(const std::string& job) {
        std::string numbers;
        for (const std::string& line : lay_out(job)) {
            if (line.starts_with("  100")) numbers += line[5];
        }
        return numbers;
    }

    const Step confirm = {"Are the above correct", "Y"};
    const Script halt = {{.sees = "Press <esc> to halt printing.", .types = "{esc}", .while_busy = true}};
};

}  // namespace torvanek::reports
