/*
 * Asks on one screen which slips to print and how, and returns the answers as a `SlipRequest`.
 * `rows` ties the questions to their conditions, their fields and what happens when they are left
 * out, and `ask_selection` works through them. The fields write into `request_` or into the two
 * letter members, which `take_kind` and `line_order` turn into enumerators. The conditions read
 * the answers given so far, so an earlier one, such as the kind, decides about later questions. An
 * order that was handed over takes the place of the questions that choose orders.
 */
#include "documents/slips/slip_questions.h"

#include "dialogs/selection_fields.h"
#include "library/dates/dates.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::documents {
namespace {

// Each value is the place of its text in `prompts`, counted from 1: `by_date_line` is 11 and
// belongs to the eleventh string. A prompt that is added or removed there means renumbering here.
enum Line {
    kind_line = 1,
    customer_line = 3,
    first_order_line = 5,
    last_order_line,
    first_invoice_line = 8,
    last_invoice_line,
    by_date_line = 11,
    first_date_line,
    last_date_line,
    labels_line = 15,
    reprint_line,
    line_order_line,
    product_line_line,
};

// The empty strings fill the gaps in the numbering of `Line`, at 2, 4, 7, 10 and 14. Without one
// of them, the texts below it would move up and stand beside the wrong questions.
std::vector<std::string> prompts() {
    return {"Do you wish to print p'I'ck, p'A'ck slips, or 'C'onfirmations",
            "",
            "Please specify delivery to code",
            "",
            "Please specify first order number to print",
            "Please specify last order number to print",
            "",
            "Please specify first invoice number to print",
            "Please specify last last number to print",
            "",
            "Do you wish to select by shipping date",
            "Please specify first shipping date to print",
            "Please specify last shipping date to print",
            "",
            "Do you wish to print labels",
            "Print previously printed or invoiced pack slips and confirmations",
            "Sort by product 'L'ines, 'C'odes, or the way they were 'E'ntered",
            "Please specify product line to print"};
}

// `yes` and `no` echo an answer; `handed_over` is shown when the question is left out for an order
// that was handed over.
struct ReprintTexts {
    const char* prompt;
    const char* yes;
    const char* no;
    const char* handed_over;
};

// Whatever is neither a pick slip nor a packing slip gets the texts of a confirmation.
ReprintTexts reprint_texts(SlipKind kind) {
    if (kind == SlipKind::pick_slip) {
        constexpr const char* yes = "Will reprint previously printed pick slips.";
        return {"Print previously printed pick slips", yes, "Will not reprint previously printed pick slips.",
                yes};
    }
    if (kind == SlipKind::packing_slip) {
        constexpr const char* yes = "Will reprint previously printed or invoiced pack slips.";
        return {"Print previously printed or invoiced pack slips", yes,
                "Will not reprint previously printed or invoiced pack slips.", yes};
    }
    return {"Print previously printed or invoiced confirmations",
            "Will reprint previously printed or invoicd confirmations.",
            "Will not reprint previously printed or invoiced confirmations.",
            "Will reprint previously printed or invoiced confirmations."};
}

constexpr const char* confirmations_echo = "Confirmations will be printed.";
constexpr const char* no_labels_echo = "Do not print labels.";
constexpr const char* as_entered_echo = "Print the way the detail lines were entered.";
constexpr const char* all_lines_echo = "Print all product lines.";

// Shared with `state_order_number`, so that an order that was handed over is echoed in the same
// words as a typed number.
const NumberRangeQuestion order_number_question = {
    .first = {.line = first_order_line, .echo = "Start printing with order number {}."},
    .last = {.line = last_order_line, .echo = "Stop printing with order number {}."}};

int last_order_number(Station& station) {
    constexpr int highest_number = 999'999;
    // If the next number is 1042, the last is 1041. If it is 1, the result is 0, which cannot end
    // a range that starts at 1, so the highest number takes its place.
    const int last = next_order_number(ARCUSTS(station)) - 1;
    return last < 1 ? highest_number : last;
}

class Questions {
public:
    Questions(Station& station, const std::optional<DocumentHeader>& handed_over)
        : station_(station),
          order_(handed_over),
          screen_(station, "Pick Slips, Packing Slips, and Confirmations", prompts()) {}

    std::optional<SlipRequest> ask() {
        // The fields write into `request_` and the callbacks hold `this`, so the object has to
        // stay where it is until this call returns. If the user leaves, the partly filled request
        // is dropped.
        if (!ask_selection(station_, fields_of(rows()))) return std::nullopt;
        // Taken over at the end, when the letter can no longer change.
        request_.line_order = line_order();
        return request_;
    }

private:
    // What decides whether a question is asked. An order that was handed over is printed on its own.
    bool chooses_orders() const { return !order_; }
    // Becomes true once `take_confirmation_request` has cleared the flag.
    bool asks_kind() const { return !station_.shared.confirmation_request; }
    // Reads `request_.kind`, so the row of the kind has to come before those of the invoice
    // numbers.
    bool asks_invoice_numbers() const { return chooses_orders() && request_.kind != SlipKind::pick_slip; }
    bool asks_line_order() const { return request_.kind != SlipKind::confirmation; }
    // Asks `line_order` and not the letter, so that a confirmation does not get this question.
    bool asks_product_lines() const { return line_order() == LineOrder::by_product_line; }

    std::vector<SelectionRow> rows() {
        // The pairs are made before the first question is asked, and this is also when the order
        // numbers and the shipping dates get their proposed values.
        const auto [first_order, last_order] = order_number_fields();
        const auto [first_invoice, last_invoice] = invoice_number_fields();
        const auto [first_date, last_date] = ship_date_fields();
        const bool labels_set_up = ARINVNUM(station_).header().print_labels != 0;
        const auto choosing = [this] { return chooses_orders(); };
        const auto by_date = [this] { return request_.by_ship_date; };
        // A row holds its condition, its field, what to do when the question is not asked and, for
        // the kind, a step that takes over the answer. The conditions are lambdas and not plain
        // values, because the answers they read are not there yet when the rows are built.
        return {
            {[this] { return asks_kind(); }, kind_field(), [this] { take_confirmation_request(); },
             [this] { take_kind(); }},
            {choosing, customer_field(),
             [this] {
                 // Meant for the case that `chooses_orders` is false, which is exactly when
                 // `order_` holds a value.
                 screen_.echo(customer_line, "Print delivery to '" + order_->customer_code.trimmed() + "'.");
             }},
            {choosing, first_order, [this] { state_order_number(first_order_line); }},
            {choosing, last_order, [this] { state_order_number(last_order_line); }},
            {[this] { return asks_invoice_numbers(); }, first_invoice},
            {[this] { return asks_invoice_numbers(); }, last_invoice},
            {choosing, by_date_field(), [this] { blank_date_lines(); }},
            {by_date, first_date},
            {by_date, last_date},
            {[labels_set_up] { return labels_set_up; }, labels_field(), says(labels_line, no_labels_echo)},
            {choosing, reprint_field(),
             [this] { screen_.echo(reprint_line, reprint_texts(request_.kind).handed_over); }},
            {[this] { return asks_line_order(); }, line_order_field(),
             says(line_order_line, as_entered_echo)},
            {[this] { return asks_product_lines(); }, [this](Key) { return ask_product_lines(); },
             says(product_line_line, all_lines_echo)},
        };
    }

    LineOrder line_order() const {
        // A confirmation ignores the letter, even if it is 'L'. The conversion from the letter is
        // unchecked, so the choices offered in `line_order_field` have to be values of
        // `LineOrder`.
        return request_.kind == SlipKind::confirmation ? LineOrder::as_entered : LineOrder{order_letter_};
    }

    std::function<void()> says(Line line, std::string sentence) {
        // The sentence is captured by value, since the callback is run after this method has
        // returned.
        return [this, line, sentence = std::move(sentence)] { screen_.echo(line, sentence); };
    }

    SelectionField kind_field() {
        return letter_field(screen_,
                            {.line = kind_line,
                             .choices = {{'I', "Picking slips will be printed."},
                                         {'A', "Packing slips will be printed."},
                                         {'C', confirmations_echo}}},
                            kind_letter_);
    }

    /// Order entry asked for a confirmation of the order that it hands over.
    void take_confirmation_request() {
        // Cleared so that the request holds for this run only. Just the letter is set below;
        // `take_kind` turns it into `request_.kind`.
        station_.shared.confirmation_request = false;
        kind_letter_ = static_cast<char>(SlipKind::confirmation);
        screen_.echo(kind_line, confirmations_echo);
    }

    void take_kind() {
        request_.kind = SlipKind{kind_letter_};
        // The screen is built before the kind is known, so its prompt starts with a general
        // wording that is replaced here.
        screen_.reword(reprint_line, reprint_texts(request_.kind).prompt);
    }

    /// Made only when it is asked, since it looks the customers up.
    SelectionField customer_field() {
        // The empty field does no harm, as the condition of its row is false in the same case.
        if (!chooses_orders()) return {};
        return code_field(screen_, ship_to_customers(station_),
                          {.wording = {.line = customer_line,
                                       .echo = "Start with delivery to '{}'.",
                                       .blank_echo = "Print all customers."},
                           .name = {.at = {21, 25}}},
                          request_.customer);
    }

    FieldPair order_number_fields() {
        // With an order that was handed over, the range stays untouched and the next order number
        // is not looked up.
        if (!chooses_orders()) return {};
        // Proposes everything from number 1 to the last number given out.
        request_.order_numbers = {"1", std::to_string(last_order_number(station_))};
        return number_range_fields(screen_, order_number_question, request_.order_numbers);
    }

    void state_order_number(Line line) {
        const NumberRangeQuestion& question = order_number_question;
        echo_answer(screen_, line == first_order_line ? question.first : question.last, order_->order_number);
    }

    FieldPair invoice_number_fields() {
        // Unlike the order numbers, this range gets no proposed values: a blank answer stands for
        // the first or the last invoice.
        return number_range_fields(screen_,
                                   {.first = {.line = first_invoice_line,
                                              .echo = "Start printing with invoice number {}.",
                                              .blank_echo = "Start printing with the first invoice on file"},
                                    .last = {.line = last_invoice_line,
                                             .echo = "Stop printing with invoice number{padded}",
                                             .blank_echo = "Stop printing with the last invoice number"},
                                    .first_needs_last = true},
                                   request_.invoice_numbers);
    }

    SelectionField by_date_field() {
        return yes_no_field(screen_,
                            {by_date_line, "Select by the following shipping date range.",
                             "Print regardless of shipping date."},
                            request_.by_ship_date);
    }

    void blank_date_lines() {
        // The dates play no part for a single order, so the question's line and both date lines
        // are emptied.
        for (const Line line : {by_date_line, first_date_line, last_date_line}) screen_.echo(line, "");
    }

    FieldPair ship_date_fields() {
        const std::string& today = station_.shared.accounting_date;
        // Proposes the month of the accounting date: for a day in June, the 1st to the 30th. The
        // dates are filled in even if the user does not select by them, so `by_ship_date` has to
        // tell whether they count.
        request_.ship_dates = {first_of_month(today), last_of_month(today)};
        return date_range_fields(screen_,
                                 {.first = {.line = first_date_line, .echo = "Start on {}."},
                                  .last = {.line = last_date_line, .echo = "Stop on {}."},
                                  .last_date = LastDate::every_new_first_date,
                                  .refusal = "Must be later or same as starting date.",
                                  .exit_keys = false},
                                 request_.ship_dates);
    }

    SelectionField labels_field() {
        return yes_no_field(screen_, {labels_line, "Print labels.", no_labels_echo}, request_.labels);
    }

    /// Its texts depend on the kind.
    SelectionField reprint_field() {
        // The texts are picked when the question comes up. Picked while `rows` runs, they would be
        // those of the kind that `request_` starts with. The field made here is called at once
        // with the key that was passed in.
        return [this](Key onward) {
            const ReprintTexts texts = reprint_texts(request_.kind);
            return yes_no_field(screen_, {reprint_line, texts.yes, texts.no}, request_.reprint)(onward);
        };
    }

    SelectionField line_order_field() {
        return letter_field(screen_,
                            {.line = line_order_line,
                             .choices = {{'L', "Sort by product lines."},
                                         {'C', "Sort by product codes."},
                                         {'E', as_entered_echo}}},
                            order_letter_);
    }

    Key ask_product_lines() {
        // A reference, so that the answer goes straight into the request, where `pick_lines` uses
        // it as the pattern for its filter.
        Text<3>& mask = request_.product_lines;
        const auto [typed, key] = screen_.ask(product_line_line, {.length = mask.width, .upper = true}, mask,
                                              "Use '?' for wild card, <enter> for all product lines.");
        // Leaving with Escape keeps the mask as it was.
        if (key == key_escape) return key;
        mask = is_blank(typed) ? all_product_lines : std::string_view(typed);
        // Compares the stored mask and not the typed text, so that a blank answer and a typed
        // pattern for all lines are echoed alike.
        screen_.echo(product_line_line, mask == all_product_lines
                                            ? all_lines_echo
                                            : "Print only product lines matching '" + mask.str() + "'.");
        return key;
    }

    Station& station_;
    // Refers to the caller's optional, which has to outlive this object.
    const std::optional<DocumentHeader>& order_;
    SelectionScreen screen_;
    SlipRequest request_;
    // A blank is none of the three choices, so no kind is proposed at first.
    char kind_letter_ = ' ';
    char order_letter_ = static_cast<char>(LineOrder::as_entered);
};

}  // namespace

std::optional<SlipRequest> ask_slip_request(Station& station,
                                            const std::optional<DocumentHeader>& handed_over) {
    // The temporary lives until the end of this statement, which is as long as its callbacks are
    // needed.
    return Questions(station, handed_over).ask();
}

}  // namespace torvanek::documents
