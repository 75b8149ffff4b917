/*
 * Puts the questions for one document on the screen, one to a row, and hands back the answers when
 * all of them pass and the user confirms them. A table gives each row its label, its cell, the
 * methods that edit and show it, and its check; `HeaderScreen` walks the rows and calls through
 * those pointers. An entry is made in a copy of the answers, which replaces the kept ones only
 * after Enter and a passed check. No record is written here. The functions at the end redraw the
 * number row later, while the posting runs or after it has failed.
 */
#include "posting/single/header_screen.h"

#include <type_traits>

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

// Serves the number and the cheque alike. Its length matches the `RightText<6>` in which a typed
// number is shown.
constexpr GridCell code_cell = {.column = answer_column, .length = 6, .upper = true, .exits = Exits::fields};
constexpr GridCell text_cell = cell(10, 10);

// Where each answer that is typed into its cell is kept.
std::string& weight(Answers& answers) {
    return answers.weight;
}
std::string& cheque_number(Answers& answers) {
    return answers.cheque_number;
}
int& cartons(Answers& answers) {
    return answers.cartons;
}
// `restocking` is filled by the constructor of `HeaderScreen` for a credit note only. The table
// lists the two restocking fields for credit notes alone, so an order never gets to this
// dereference.
float& restocking_percent(Answers& answers) {
    return answers.restocking->percent;
}
double& restocking_amount(Answers& answers) {
    return answers.restocking->amount;
}
float& discount_percent(Answers& answers) {
    return answers.discount.percent;
}
double& discount_amount(Answers& answers) {
    return answers.discount.amount;
}

// The kinds of document that have a field. One row may hold a field for orders and another for
// credit notes.
enum class Documents { both, orders, credit_notes };

class HeaderScreen;

/// One field of the screen, on its own row.
struct HeaderField {
    // Also the field's place in the order of editing.
    HeaderRow row;
    Documents documents;
    std::string_view label;
    GridCell cell;
    /// Takes the answer into the answers given, and returns the key that ended it.
    Key (HeaderScreen::*edit)(const HeaderField&, Answers&);
    // Draws the answer that is kept, not the one being typed.
    void (HeaderScreen::*show)(const HeaderField&);
    /// Null when any answer will do.
    HeaderChecks::Check check = nullptr;
    /// On an order, when the country code is "U".
    std::string_view us_label = {};
};

/// Asks the answers of one document by the table of its fields below.
class HeaderScreen {
public:
    HeaderScreen(Station& station, const DocumentHeader& document, const SpecialAccounts& accounts)
        : station_(station), document_(document), accounts_(accounts) {
        // The restocking cells edit and show through this value, so it must exist before the first
        // row is drawn.
        if (credit_) answers_.restocking.emplace();
    }

    std::optional<Answers> ask();

    // What the fields are edited and shown with.

    template <auto Answer>
    Key edit_words(const HeaderField& field, Answers& answers) {
        // `answers` is the caller's copy, so it may be overwritten whichever key ends the entry;
        // `edit_from` drops the copy unless that key was Enter.
        std::string& text = Answer(answers);
        const Entry entry = edit_text(station_, field.cell, field.row, text);
        text = trim_right(entry.text);
        return entry.key;
    }

    template <auto Answer>
    Key edit_figure(const HeaderField& field, Answers& answers) {
        auto& number = Answer(answers);
        using Number = std::remove_reference_t<decltype(number)>;
        const auto [value, key] = edit_number(station_, field.cell, field.row, number);
        // The cell returns a fraction even for a whole-number answer. The cast alone would cut it
        // off, making 2 of 2.7, so it is rounded first. Percents and amounts keep their decimals.
        number = static_cast<Number>(std::is_integral_v<Number> ? nearest_even(value) : value);
        return key;
    }

    template <auto Answer>
    void show_answer(const HeaderField& field) {
        show_cell(station_, field.cell, field.row, Answer(answers_));
    }

    Key edit_invoice_number(const HeaderField& field, Answers& answers);
    void show_number(const HeaderField& field);
    Key edit_date(const HeaderField& field, Answers& answers);
    void show_date(const HeaderField& field);
    // A back order only where a line is short, and a cash sale always paid; both are asked all the same.
    Key edit_back_order(const HeaderField& field, Answers& answers);
    void show_back_order(const HeaderField& field);
    Key edit_paid(const HeaderField& field, Answers& answers);
    void show_paid(const HeaderField& field);
    Key edit_bank(const HeaderField& field, Answers& answers);
    void show_bank(const HeaderField& field);

private:
    void draw_frame();
    /// Null for a row that the document does not have.
    const HeaderField* field_at(int row) const;
    bool pass_fields();
    int first_failing() const;
    int edit_from(int row);
    void show(int row);

    Key edit_yes_no(const HeaderField& field, bool& yes, bool fixed);
    void show_yes_no(const HeaderField& field, bool yes);

    // The order of these members matters, since they are initialised from top to bottom: the lines
    // need the station and the document, `any_short_` needs `credit_` and the lines, and the
    // checks and the first answers need what stands above them.
    Station& station_;
    const DocumentHeader& document_;
    const SpecialAccounts& accounts_;
    const bool credit_ = document_.is_credit_note();
    const DocumentLines lines_ = live_lines(IVBODY(station_), document_);
    const bool any_short_ = !credit_ && any_line_is_short(lines_);
    const HeaderChecks checks_{station_, document_, lines_, accounts_};
    // The proposals. Enter on an untouched field accepts what stands here, and a field that the
    // user never visits keeps it, so `first_failing` tests these values too.
    Answers answers_ = {.date = station_.shared.accounting_date,
                        .cartons = 1,
                        .discount = {document_.discount_percent, document_.discount_amount},
                        .back_order = any_short_,
                        .paid = document_.is_cash()};
    // Whether Enter was accepted on the number row. It tells a chosen next number from one that is
    // merely proposed, as both are an empty `typed_number`.
    bool number_taken_ = false;
};

using enum Documents;
using Screen = HeaderScreen;
using Checks = HeaderChecks;

// A credit note has the restocking charge in place of the cartons and the weight, no back order, and its own
// words for two labels.
constexpr HeaderField fields[] = {
    {number_row, orders, "Invoice number", code_cell, &Screen::edit_invoice_number, &Screen::show_number,
     &Checks::number_is_free},
    {number_row, credit_notes, "Credit note number", code_cell, &Screen::edit_invoice_number,
     &Screen::show_number, &Checks::number_is_free},
    {date_row, both, "Date", text_cell, &Screen::edit_date, &Screen::show_date, &Checks::date_is_open},
    {cartons_row, orders, "# cartons", cell(5, 6, CellKind::double_number, "##,###"),
     &Screen::edit_figure<cartons>, &Screen::show_answer<cartons>, &Checks::cartons_fit},
    {cartons_row, credit_notes, "Restocking charge %", cell(5, 6, CellKind::single_number, "###.##"),
     &Screen::edit_figure<restocking_percent>, &Screen::show_answer<restocking_percent>,
     &Checks::restocking_percent_fits},
    {weight_row, orders, "Weight", text_cell, &Screen::edit_words<weight>, &Screen::show_answer<weight>},
    {weight_row, credit_notes, "Restocking charge amount",
     cell(10, 10, CellKind::double_number, "$##,###.##"), &Screen::edit_figure<restocking_amount>,
     &Screen::show_answer<restocking_amount>, &Checks::restocking_amount_fits},
    {discount_percent_row, both, "Discount %", cell(6, 6, CellKind::single_number, "###.##"),
     &Screen::edit_figure<discount_percent>, &Screen::show_answer<discount_percent>,
     &Checks::discount_percent_fits},
    {discount_amount_row, both, "Discount amount", cell(9, 10, CellKind::double_number, "$##,###.##"),
     &Screen::edit_figure<discount_amount>, &Screen::show_answer<discount_amount>,
     &Checks::discount_amount_fits},
    {back_order_row, orders, "Backorder", text_cell, &Screen::edit_back_order, &Screen::show_back_order},
    {paid_row, orders, "Pay invoice now", text_cell, &Screen::edit_paid, &Screen::show_paid},
    {paid_row, credit_notes, "Was invoice paid", text_cell, &Screen::edit_paid, &Screen::show_paid},
    {cheque_row, both, "Cheque", code_cell, &Screen::edit_words<cheque_number>,
     &Screen::show_answer<cheque_number>, nullptr, "Check"},
    {bank_row, both, "Bank account", cell(1, 6, CellKind::double_number, "#"), &Screen::edit_bank,
     &Screen::show_bank, &Checks::bank_is_set_up},
};

// A field marked `both` counts for either kind.
constexpr bool is_on(const HeaderField& field, Documents own) {
    return field.documents == both || field.documents == own;
}

constexpr int fields_in(int row, Documents own) {
    int count = 0;
    for (const HeaderField& field : fields) {
        if (field.row == row && is_on(field, own)) ++count;
    }
    return count;
}

// Each row has one field on an order. A credit note lacks one only on a row between two that it has, since
// the editing steps over a single such row.
constexpr bool each_row_has_its_field() {
    for (int row = number_row; row <= bank_row; ++row) {
        if (fields_in(row, orders) != 1 || fields_in(row, credit_notes) > 1) return false;
        // On a credit note only the back order, row 9, is missing. Rows 8 and 10 both have a
        // field, so one extra step in either direction lands on one. Two missing rows together, or
        // a missing first or last row, would fail here.
        const bool stepped_over = row > number_row && row < bank_row &&
                                  fields_in(row - 1, credit_notes) == 1 &&
                                  fields_in(row + 1, credit_notes) == 1;
        if (fields_in(row, credit_notes) == 0 && !stepped_over) return false;
    }
    return true;
}
// `edit_from` uses the result of `field_at` without testing it, and relies on this. A change to
// the table that breaks the rule does not compile.
static_assert(each_row_has_its_field());

std::optional<Answers> HeaderScreen::ask() {
    draw_frame();
    // All rows are drawn before the first is edited, so the user sees every proposal from the
    // start.
    for (int row = number_row; row <= bank_row; ++row) show(row);
    do {
        // "Correct" is asked only when every field passes. A No to it and a field given up both
        // lead to the second question; a Yes there starts again at the first row with the answers
        // kept so far.
        if (pass_fields() && SPYESNO(station_, "Correct")) return answers_;
    } while (SPYESNO(station_, "Work on the same order"));
    return std::nullopt;
}

void HeaderScreen::draw_frame() {
    const bool spells_check = !credit_ && station_.shared.country_code == "U";
    std::vector<std::string> labels;
    for (int row = number_row; row <= bank_row; ++row) {
        const HeaderField* field = field_at(row);
        const std::string_view label = !field                                     ? ""
                                       : spells_check && !field->us_label.empty() ? field->us_label
                                                                                  : field->label;
        // A row without a field still adds an empty label. That keeps each label at the place of
        // its row; without it, the labels below the missing row would move up by one.
        labels.emplace_back(label);
    }
    SPGDHALF(station_, {.top_row = number_row - 1,
                        .label_width = answer_column - 4,
                        .heading_line = {.headings = {document_.number().trimmed(),
                                                      document_.customer_code.trimmed() + " - " +
                                                          document_.ship_to_name.trimmed()}},
                        .labels = labels});
}

const HeaderField* HeaderScreen::field_at(int row) const {
    const Documents own = credit_ ? credit_notes : orders;
    for (const HeaderField& field : fields) {
        // The kind of document decides where a row has two fields: row 5 gives the cartons on an
        // order and the restocking percent on a credit note.
        if (field.row == row && is_on(field, own)) return &field;
    }
    return nullptr;
}

/// True once every field passes its check, however the screen was left. False when the user will not mend a
/// field, and presses Esc on it a second time.
bool HeaderScreen::pass_fields() {
    // Esc ends this first walk on any row, and the loop below then looks at all the fields,
    // visited or not.
    edit_from(number_row);
    for (int failing = first_failing(); failing != 0;) {
        // `edit_from` returns the row it was given only when Esc is pressed there. If the date
        // fails on row 4 and Esc is pressed on it, 4 comes back; should the date still fail, the
        // user has given up. Esc on another row, or another field now failing, goes round again.
        const bool gave_up = edit_from(failing) == failing;
        const int still_failing = first_failing();
        if (gave_up && still_failing == failing) return false;
        failing = still_failing;
    }
    return true;
}

/// 0 when every field passes.
int HeaderScreen::first_failing() const {
    for (int row = number_row; row <= bank_row; ++row) {
        const HeaderField* field = field_at(row);
        // `passes` beeps and shows the message itself. Stopping at the first failure keeps it to
        // one complaint at a time.
        if (field && !checks_.passes(field->check, answers_)) return row;
    }
    return 0;
}

/// Returns the row on which Esc was pressed, or the one behind the last.
int HeaderScreen::edit_from(int row) {
    while (row <= bank_row) {
        const HeaderField& field = *field_at(row);
        // Work on a copy lets a refused entry, or one left by Esc or an arrow key, vanish without
        // touching the kept answers.
        Answers typed = answers_;
        const Key key = (this->*field.edit)(field, typed);
        const bool accepted = key == key_enter && checks_.passes(field.check, typed);
        if (accepted) answers_ = typed;
        if (accepted && row == number_row) number_taken_ = true;
        // Puts the kept answer back over whatever was typed, accepted or not.
        show(row);

        if (key == key_escape) break;
        const int step = key == key_up ? -1 : 1;
        // Only an accepted Enter goes past the last row and so ends the walk. The arrows stop at
        // the first and last rows, but they do leave a field whose answer fails; `first_failing`
        // finds it afterwards.
        if (accepted || (key == key_up && row > number_row) || (key == key_down && row < bank_row))
            row += step;
        // Steps over a row that the document lacks, in the direction of travel: on a credit note
        // Enter on row 8 goes by way of 9 to 10, and the up key on row 10 goes back to 8. The row
        // behind the last is left alone, for it ends the loop.
        if (row <= bank_row && !field_at(row)) row += step;
    }
    return row;
}

void HeaderScreen::show(int row) {
    if (const HeaderField* field = field_at(row)) (this->*field->show)(*field);
}

Key HeaderScreen::edit_invoice_number(const HeaderField& field, Answers& answers) {
    std::string& number = answers.typed_number;
    // Each visit starts from an empty number, so one typed earlier is not offered again.
    number.clear();
    // Where no number may be chosen, the row answers itself with Enter and the next number. The up
    // key from the date therefore comes straight back to the date.
    if (!may_choose_invoice_number(station_.shared)) return key_enter;
    show_centred(station_, status_row, "Clear any entry, press <enter> for next number.");
    const Entry entry = edit_text(station_, field.cell, field.row, number);
    blank_row(station_, status_row);
    const std::string typed = trim_right(entry.text);
    // The words shown for the next number may come back from the cell as its text. They mean that
    // no number was typed.
    number = typed == next_number ? "" : trim(typed);
    return entry.key;
}

void HeaderScreen::show_number(const HeaderField& field) {
    const SHAREDBLOCK& shared = station_.shared;
    const std::string& typed = answers_.typed_number;
    if (typed.empty() && number_taken_) {
        // Adding 16 to a text colour makes it blink. The remainder comes first so that a colour
        // that already blinks is not raised twice: 14 and 30 both give 30.
        show_in(station_, {shared.color_highlight % blinking + blinking, shared.color_background},
                {field.row, answer_column}, "next #");
    } else {
        show_cell(station_, field.cell, field.row, typed.empty() ? next_number : RightText<6>(typed).view());
    }
}

Key HeaderScreen::edit_date(const HeaderField& field, Answers& answers) {
    const Entry entry = SPDATE(station_, {{field.row, answer_column}, DateMode::fiscal, true}, answers.date);
    answers.date = entry.text;
    return entry.key;
}

void HeaderScreen::show_date(const HeaderField& field) {
    // The dots are for the eye only. The answer keeps the form that `date_is_open` compares with
    // the closing date.
    show_cell(station_, field.cell, field.row, FNDATEDOTS(answers_.date));
}

Key HeaderScreen::edit_back_order(const HeaderField& field, Answers& answers) {
    return edit_yes_no(field, answers.back_order, !any_short_);
}

void HeaderScreen::show_back_order(const HeaderField& field) {
    show_yes_no(field, answers_.back_order);
}

Key HeaderScreen::edit_paid(const HeaderField& field, Answers& answers) {
    return edit_yes_no(field, answers.paid, document_.is_cash());
}

void HeaderScreen::show_paid(const HeaderField& field) {
    show_yes_no(field, answers_.paid);
}

/// A `fixed` answer is asked all the same.
Key HeaderScreen::edit_yes_no(const HeaderField& field, bool& yes, bool fixed) {
    const auto [text, key] = SPINPUT(
        station_, {.at = {field.row, answer_column}, .yes_no = true, .exits = Exits::fields, .shown = 3},
        yes ? "Y" : "N");
    // A fixed answer drops what was typed: N on a cash sale leaves it paid, and the row shows Yes
    // again. A blank entry keeps the answer as it was.
    if (!fixed && !is_blank(text)) yes = text == "Y";
    return key;
}

void HeaderScreen::show_yes_no(const HeaderField& field, bool yes) {
    // "No " is filled up to three places so that it covers a "Yes" shown before it.
    show_cell(station_, field.cell, field.row, std::string_view(yes ? "Yes" : "No "));
}

Key HeaderScreen::edit_bank(const HeaderField& field, Answers& answers) {
    const auto& banks = accounts_.banks;
    // A bank that is not set up shows empty brackets here, and `bank_is_set_up` refuses its
    // number.
    show_centred(station_, status_row,
                 "Enter  Bank 1 (" + banks[0] + "), Bank 2 (" + banks[1] + "), Bank 3 (" + banks[2] + ").");
    const auto [value, key] = edit_number(station_, field.cell, field.row, answers.bank);
    answers.bank = nearest_even(value);
    // The hint belongs to this row alone and must be gone before another field is edited.
    blank_row(station_, status_row);
    return key;
}

void HeaderScreen::show_bank(const HeaderField& field) {
    // The number is drawn first: the ten places of `text_cell` run from column 64 to 73, across
    // column 71, where the account begins.
    show_cell(station_, text_cell, field.row, std::to_string(answers_.bank));
    show_cell(station_, {.column = bank_account_column, .length = account_number_width}, field.row,
              bank_account(accounts_, answers_.bank));
}

}  // namespace

std::optional<Answers> ask_header(Station& station, const DocumentHeader& document,
                                  const SpecialAccounts& accounts) {
    // The lines are read as the object is built, so the short lines and the limit of the discount
    // are those on file when the questions begin.
    return HeaderScreen(station, document, accounts).ask();
}

void show_invoice_number(Station& station, std::string_view number) {
    // Draws at the fixed place of the number field and needs no `HeaderScreen`, so it makes sense
    // only while the screen that asked is still up.
    show_in(station, window_colors(station.shared), {number_row, answer_column},
            " " + std::string(number) + " ");
}

void show_number_asked(Station& station, const Answers& answers) {
    const RightText<6> typed(answers.typed_number);
    show_invoice_number(station, answers.typed_number.empty() ? next_number : typed.view());
}

}  // namespace torvanek::posting
