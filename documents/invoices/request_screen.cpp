/*
 * Asks what is to be printed and turns the answers into an `InvoiceRequest`. `ask()` builds a list
 * of fields and passes it to `ask_selection`; the fields put their answers into the members of
 * `RequestScreen`, and the request is assembled after the last one. For a handed-over document the
 * selection is stated instead of asked, while labels and envelopes can still be chosen. The kind
 * of document is also written to `run_mode`, so it affects which later questions are offered and
 * how they are worded.
 */
#include "documents/invoices/request_screen.h"

#include <algorithm>

#include "dialogs/selection_fields.h"
#include "platform/number_text.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::documents {
namespace {

// The values are positions in the list from `prompts()`, counted from 1. The numbers left out, 3,
// 6, 10 and 14, are its empty entries, so a change to one must be made in the other.
enum Line {
    kind_line = 1,
    customer_line = 2,
    first_number_line = 4,
    last_number_line = 5,
    reprint_line = 7,
    division_line = 8,
    profit_center_line = 9,
    labels_line = 11,
    per_carton_line = 12,
    attention_line = 13,
    envelopes_line = 15,
};

constexpr int attention_length = 20;

const YesNoQuestion labels_question = {labels_line, "Labels will be printed.", "Labels will not be printed."};
const YesNoQuestion envelopes_question = {envelopes_line, "Envelopes will be printed.",
                                          "Envelopes will not be printed."};

std::vector<std::string> prompts(bool credit_note_mode) {
    return {"Do you wish to print 'I'nvoices, 'C'redit notes or 'N'either",
            "Please specify delivery to code",
            "",
            "Please specify first number to print",
            "Please specify last number to print",
            "",
            credit_note_mode ? "Print previously printed credit notes"
                             : "Print previously printed invoices/credit notes",
            "Please specify division to print",
            "Please specify profit center to print",
            "",
            credit_note_mode ? "" : "Do you wish to print labels",
            credit_note_mode ? "" : "Number of labels per carton",
            credit_note_mode ? "" : "Attention to",
            "",
            "Do you wish to print envelopes"};
}

/// The highest that any series has given out.
int last_invoice_number(const ARINVNUM& arinvnum) {
    constexpr int highest_number = 999'999;
    int last = 0;
    // A series stores the number it will give out next, hence the minus 1. Starting from 0 also
    // covers a file without any series.
    for (const auto& [record, series] : arinvnum.all())
        last = std::max(last, nearest_even(series.next_invoice_number) - 1);
    // If no number has been given out yet, the upper limit is 999,999, which keeps the default
    // range open.
    return last < 1 ? highest_number : last;
}

YesNoQuestion reprint_question(bool credit_note_mode) {
    if (credit_note_mode) {
        return {reprint_line, "Will reprint previously printed credit notes.",
                "Will not reprint previously printed credit notes."};
    }
    return {reprint_line, "Will reprint previously printed invoices/credit notes.",
            "Will not reprint previously printed invoices/credit notes."};
}

// The fields hold lambdas that capture `this`, so the object must stay where it is until `ask()`
// has returned. It also refers to the caller's `handed_over` without copying it.
class RequestScreen {
public:
    // `screen_` is built with the help of `shared_`, so `shared_` has to stay declared before it.
    RequestScreen(Station& station, std::string_view title, const std::optional<DocumentHeader>& handed_over)
        : station_(station),
          shared_(station.shared),
          handed_over_(handed_over),
          options_(ARINVNUM(station).header()),
          screen_(station, title, prompts(shared_.credit_note_mode())) {}

    std::optional<InvoiceRequest> ask() {
        std::vector<SelectionField> fields = handed_over_ ? stated_document() : document_fields();
        // With a handed-over document the division and profit center are not asked, as the
        // document is already fixed.
        const PickQuestion division = {.line = division_line, .asked = !handed_over_};
        const PickQuestion profit_center = {.line = profit_center_line, .asked = !handed_over_};
        const std::vector<SelectionField> more = fields_of({
            {.ask = division_field(screen_, division, selection_.division)},
            {.ask =
                 profit_center_field(screen_, profit_center, selection_.division, selection_.profit_center)},
            {[this] { return offers_labels(); }, labels_field(), says(labels_line, labels_question.no_echo)},
            // Without labels their details go back to their prompts.
            {[this] { return prints_labels(); }, [this](Key) { return ask_per_carton(); },
             [this] { screen_.prompt(per_carton_line); }},
            {[this] { return prints_labels(); }, [this](Key) { return ask_attention(); },
             [this] { screen_.prompt(attention_line); }},
            {[this] { return offers_envelopes(); }, envelopes_field(),
             says(envelopes_line, envelopes_question.no_echo)},
        });
        // The fields that both cases share come after the document fields, following the order of
        // the lines on the screen.
        fields.insert(fields.end(), more.begin(), more.end());
        // If the user leaves the screen, the caller gets an empty result and no half-answered
        // request.
        if (!ask_selection(station_, fields)) return {};

        selection_.invoices = !shared_.credit_note_mode();
        // Answer 'I' selects invoices alone, and 'C' has set credit note mode, so it selects
        // credit notes alone. A blank and 'N' select both; 'N' merely leaves out the forms, so
        // labels and envelopes still have documents to work on.
        selection_.credit_notes = shared_.credit_note_mode() || kind_ != 'I';
        return InvoiceRequest{.selection = selection_,
                              .forms = kind_ != 'N',
                              .labels = prints_labels() ? std::optional(labels_) : std::nullopt,
                              .envelopes = envelopes_};
    }

private:
    std::vector<SelectionField> stated_document() {
        // Asks nothing: it writes its lines and returns the key it was given, so movement through
        // the fields goes on in the same direction.
        return {[this](Key onward) {
            const bool credit = shared_.credit_note_mode();
            const std::string number = handed_over_->invoice_number.trimmed();
            screen_.echo(kind_line, credit ? "Will print credit notes" : "Will print invoices");
            screen_.echo(customer_line, "Print delivery to '" + handed_over_->customer_code.str() + "'.");
            screen_.echo(first_number_line, "Start printing with number " + number + ".");
            screen_.echo(last_number_line, "Stop printing with number " + number + ".");
            // This is just a statement on the screen. `selection_.reprint` is not set, because a
            // handed-over document is found by its record and not through the selection.
            screen_.echo(reprint_line, reprint_question(credit).yes_echo);
            return onward;
        }};
    }

    std::vector<SelectionField> document_fields() {
        const CodeQuestion customer = {
            .wording = {.line = customer_line,
                        .help = "Clear any entry, press <enter> for all customers.",
                        .echo = "Start with delivery to '{}'.",
                        .blank_echo = "Print all customers."},
            .name = {.at = {20, 25}, .width = 30}};
        // Set before the number fields are built on it, so that they start with the range from 1
        // to the last number given out.
        selection_.numbers = {"1", std::to_string(last_invoice_number(ARINVNUM(station_)))};
        const auto [first_number, last_number] = number_range_fields(
            screen_,
            {.first = {.line = first_number_line, .echo = "Start printing with number '{}'."},
             .last = {.line = last_number_line,
                      .echo = "Stop printing with number '{}'.",
                      .blank_echo = "Stop printing with last invoice number"},
             .numeric = false},
            selection_.numbers);
        // The field is made anew at each visit, because its sentences depend on credit note mode
        // and the kind field may have changed that in the meantime.
        const auto reprint = [this](Key onward) {
            return yes_no_field(screen_, reprint_question(shared_.credit_note_mode()),
                                selection_.reprint)(onward);
        };
        return {kind_field(), code_field(screen_, ship_to_customers(station_), customer, selection_.customer),
                first_number, last_number, reprint};
    }

    SelectionField kind_field() {
        const LetterQuestion question = {.line = kind_line,
                                         .choices = {{'I', "Print invoices."},
                                                     {'C', "Print credit notes."},
                                                     {'N', "Do not print invoices or credit notes."},
                                                     {' ', "Will print both invoices and credit notes."}},
                                         .help = "Clear any entry, press <enter> for both."};
        // The mode is copied when the field is built. A user who answers 'C', goes back and
        // answers 'I' gets the mode from the start again, not that of the first answer.
        return followed_by(letter_field(screen_, question, kind_), [this, mode_at_start = shared_.run_mode] {
            shared_.run_mode = kind_ == 'C' ? std::string(credit_note_run) : mode_at_start;
        });
    }

    // Reads the mode at each call, so the label questions disappear as soon as 'C' is chosen.
    bool offers_labels() const { return options_.prints_labels() && !shared_.credit_note_mode(); }
    // Includes `offers_labels()`, so a yes given before the switch to credit notes no longer
    // counts.
    bool prints_labels() const { return offers_labels() && labels_wanted_; }
    // Just "N" turns the question off; another value, a blank included, offers it.
    bool offers_envelopes() const { return options_.print_envelopes != "N"; }

    std::function<void()> says(Line line, std::string_view sentence) {
        // The lambda keeps a view of the sentence, not a copy. Both callers pass texts of the
        // question constants above, which live as long as the program.
        return [this, line, sentence] { screen_.echo(line, sentence); };
    }

    SelectionField labels_field() { return yes_no_field(screen_, labels_question, labels_wanted_); }

    Key ask_per_carton() {
        const auto [digit, key] =
            screen_.ask(per_carton_line, {.numeric = true}, std::to_string(labels_.per_carton));
        // Escape returns before the assignment, so the earlier number of labels is kept.
        if (key == key_escape) return key;
        labels_.per_carton = whole_part(value_of(digit));
        screen_.echo(per_carton_line, picture("Print ### labels per carton.", labels_.per_carton));
        return key;
    }

    Key ask_attention() {
        const auto [text, key] = screen_.ask(attention_line, {.length = attention_length}, labels_.attention);
        if (key == key_escape) return key;
        // Blanks at the end are removed so that the full stop in the echo follows the name
        // directly.
        labels_.attention = trim_right(text);
        screen_.echo(attention_line, "Attention to " + labels_.attention + ".");
        return key;
    }

    SelectionField envelopes_field() { return yes_no_field(screen_, envelopes_question, envelopes_); }

    Station& station_;
    SHAREDBLOCK& shared_;
    const std::optional<DocumentHeader>& handed_over_;
    const InvoicingOptions options_;
    SelectionScreen screen_;

    /// "I", "C", "N", or a blank for both kinds.
    char kind_ = ' ';
    InvoiceSelection selection_;
    bool labels_wanted_ = false;
    LabelRequest labels_;
    bool envelopes_ = false;
};

}  // namespace

std::optional<InvoiceRequest> ask_invoice_request(Station& station, std::string_view title,
                                                  const std::optional<DocumentHeader>& handed_over) {
    // The temporary lives until `ask()` has returned, and the request holds its own copies of the
    // answers.
    return RequestScreen(station, title, handed_over).ask();
}

}  // namespace torvanek::documents
