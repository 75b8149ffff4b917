#include "posting/single/header_screen.h"

#include "library/dates/date_entry.h"
#include "library/dates/dates.h"
#include "library/grids/grid_cell.h"
#include "library/grids/grid_frame.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"
#include "posting/calculation/back_order.h"
#include "posting/progress.h"
#include "posting/single/header_checks.h"
#include "records/ledger/account.h"

namespace torvanek::posting {
namespace {

constexpr int answer_column = 64;
constexpr int bank_account_column = 71;
constexpr int blinking = 16;
constexpr std::string_view next_number = "NEXT #";

constexpr GridCell cell(int length, int shown, CellKind kind = CellKind::text,
                        std::string_view picture = {}) {
    return {answer_column, length, kind, picture, false, Exits::fields, shown};
}

constexpr GridCell code_cell = {.column = answer_column, .length = 6, .upper = true, .exits = Exits::fields};
constexpr GridCell text_cell = cell(10, 10);
constexpr GridCell cartons_cell = cell(5, 6, CellKind::double_number, "##,###");
constexpr GridCell restocking_percent_cell = cell(5, 6, CellKind::single_number, "###.##");
constexpr GridCell restocking_amount_cell = cell(10, 10, CellKind::double_number, "$##,###.##");
constexpr GridCell percent_cell = cell(6, 6, CellKind::single_number, "###.##");
constexpr GridCell amount_cell = cell(9, 10, CellKind::double_number, "$##,###.##");
constexpr GridCell bank_cell = cell(1, 6, CellKind::double_number, "#");

void draw_frame(Station& station, const DocumentHeader& document) {
    const bool credit = document.is_credit_note();
    const bool spells_check = !credit && station.shared.country_code == "U";
    SPGDHALF(
        station,
        {.top_row = number_row - 1,
         .label_width = answer_column - 4,
         .heading_line = {.headings = {document.number().trimmed(), document.customer_code.trimmed() + " - " +
                                                                        document.ship_to_name.trimmed()}},
         .labels = {credit ? "Credit note number" : "Invoice number", "Date",
                    credit ? "Restocking charge %" : "# cartons",
                    credit ? "Restocking charge amount" : "Weight", "Discount %", "Discount amount",
                    credit ? "" : "Backorder", credit ? "Was invoice paid" : "Pay invoice now",
                    spells_check ? "Check" : "Cheque", "Bank account"}});
}

class HeaderScreen {
public:
    HeaderScreen(Station& station, const DocumentHeader& document, const SpecialAccounts& accounts)
        : station_(station), document_(document), accounts_(accounts) {
        if (credit_) answers_.restocking.emplace();
    }

    std::optional<Answers> ask() {
        draw_frame(station_, document_);
        for (int row = number_row; row <= bank_row; ++row) show(row);
        do {
            if (pass_fields() && SPYESNO(station_, "Correct")) return answers_;
        } while (SPYESNO(station_, "Work on the same order"));
        return std::nullopt;
    }

private:
    /// True once every field passes its check, however the screen was left. False when the user will not mend
    /// a field, and presses Esc on it a second time.
    bool pass_fields() {
        edit_from(number_row);
        for (int failing = checks_.first_failing(answers_); failing != 0;) {
            const bool gave_up = edit_from(failing) == failing;
            const int still_failing = checks_.first_failing(answers_);
            if (gave_up && still_failing == failing) return false;
            failing = still_failing;
        }
        return true;
    }

    /// Returns the row on which Esc was pressed, or the one behind the last.
    int edit_from(int row) {
        while (row <= bank_row) {
            Answers typed = answers_;
            const Key key = edit(row, typed);
            const bool accepted = key == key_enter && checks_.passes(row, typed);
            if (accepted) answers_ = typed;
            if (accepted && row == number_row) number_taken_ = true;
            show(row);

            if (key == key_escape) break;
            const int step = key == key_up ? -1 : 1;
            if (accepted || (key == key_up && row > number_row) || (key == key_down && row < bank_row))
                row += step;
            if (row == back_order_row && credit_) row += step;
        }
        return row;
    }

    Key edit(int row, Answers& answers) {
        switch (row) {
            case number_row: return edit_invoice_number(answers.typed_number);
            case date_row: return edit_date(answers.date);
            case cartons_row:
                return credit_ ? edit_figure(restocking_percent_cell, row, answers.restocking->percent)
                               : edit_figure(cartons_cell, row, answers.cartons);
            case weight_row:
                return credit_ ? edit_figure(restocking_amount_cell, row, answers.restocking->amount)
                               : edit_words(text_cell, row, answers.weight);
            case discount_percent_row: return edit_figure(percent_cell, row, answers.discount.percent);
            case discount_amount_row: return edit_figure(amount_cell, row, answers.discount.amount);
            case back_order_row: return edit_yes_no(row, answers.back_order, !any_short_);
            case paid_row: return edit_yes_no(row, answers.paid, document_.is_cash());
            case cheque_row: return edit_words(code_cell, row, answers.cheque_number);
            default: return edit_bank(answers.bank);
        }
    }

    Key edit_words(const GridCell& field, int row, std::string& text) {
        const Entry entry = edit_text(station_, field, row, text);
        text = trim_right(entry.text);
        return entry.key;
    }

    template <class Number>
    Key edit_figure(const GridCell& field, int row, Number& number) {
        const auto [value, key] = edit_number(station_, field, row, number);
        number = static_cast<Number>(std::is_integral_v<Number> ? nearest_even(value) : value);
        return key;
    }

    /// A `fixed` answer is asked all the same.
    Key edit_yes_no(int row, bool& yes, bool fixed) {
        const auto [text, key] = SPINPUT(
            station_, {.at = {row, answer_column}, .yes_no = true, .exits = Exits::fields, .shown = 3},
            yes ? "Y" : "N");
        if (!fixed && !is_blank(text)) yes = text == "Y";
        return key;
    }

    Key edit_invoice_number(std::string& number) {
        number.clear();
        if (!may_choose_invoice_number(station_.shared)) return key_enter;
        show_centred(station_, status_row, "Clear any entry, press <enter> for next number.");
        const Key key = edit_words(code_cell, number_row, number);
        blank_row(station_, status_row);
        number = number == next_number ? "" : trim(number);
        return key;
    }

    Key edit_date(std::string& date) {
        const Entry entry = SPDATE(station_, {{date_row, answer_column}, DateMode::fiscal, true}, date);
        date = entry.text;
        return entry.key;
    }

    Key edit_bank(int& bank) {
        const auto& banks = accounts_.banks;
        show_centred(
            station_, status_row,
            "Enter  Bank 1 (" + banks[0] + "), Bank 2 (" + banks[1] + "), Bank 3 (" + banks[2] + ").");
        const Key key = edit_figure(bank_cell, bank_row, bank);
        blank_row(station_, status_row);
        return key;
    }

    void show(int row) {
        const auto put = [&](const GridCell& field, const auto& value) {
            show_cell(station_, field, row, value);
        };
        const auto put_yes_no = [&](bool yes) { put(text_cell, std::string_view(yes ? "Yes" : "No ")); };
        switch (row) {
            case number_row: return show_number();
            case date_row: return put(text_cell, FNDATEDOTS(answers_.date));
            case cartons_row:
                return credit_ ? put(restocking_percent_cell, answers_.restocking->percent)
                               : put(cartons_cell, answers_.cartons);
            case weight_row:
                return credit_ ? put(restocking_amount_cell, answers_.restocking->amount)
                               : put(text_cell, answers_.weight);
            case discount_percent_row: return put(percent_cell, answers_.discount.percent);
            case discount_amount_row: return put(amount_cell, answers_.discount.amount);
            case back_order_row: return credit_ ? void() : put_yes_no(answers_.back_order);
            case paid_row: return put_yes_no(answers_.paid);
            case cheque_row: return put(code_cell, answers_.cheque_number);
            default:
                put(text_cell, std::to_string(answers_.bank));
                put({.column = bank_account_column, .length = account_number_width},
                    bank_account(accounts_, answers_.bank));
        }
    }

    void show_number() {
        const SHAREDBLOCK& shared = station_.shared;
        const std::string& typed = answers_.typed_number;
        if (typed.empty() && number_taken_) {
            show_in(station_, {shared.color_highlight % blinking + blinking, shared.color_background},
                    {number_row, answer_column}, "next #");
        } else {
            show_cell(station_, code_cell, number_row,
                      typed.empty() ? next_number : RightText<6>(typed).view());
        }
    }

    Station& station_;
    const DocumentHeader& document_;
    const SpecialAccounts& accounts_;
    const bool credit_ = document_.is_credit_note();
    const bool any_short_ = !credit_ && any_line_is_short(live_lines(IVBODY(station_), document_));
    const HeaderChecks checks_{station_, document_, accounts_};
    Answers answers_ = {.date = station_.shared.accounting_date,
                        .cartons = 1,
                        .discount = {document_.discount_percent, document_.discount_amount},
                        .back_order = any_short_,
                        .paid = document_.is_cash()};
    bool number_taken_ = false;
};

}  // namespace

std::optional<Answers> ask_header(Station& station, const DocumentHeader& document,
                                  const SpecialAccounts& accounts) {
    return HeaderScreen(station, document, accounts).ask();
}

void show_invoice_number(Station& station, std::string_view number) {
    show_in(station, window_colors(station.shared), {number_row, answer_column},
            " " + std::string(number) + " ");
}

}  // namespace torvanek::posting
