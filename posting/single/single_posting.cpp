/*
 * Takes the document named in the shared block from its first reading to its posting, and returns
 * the program to go to next. `post_single` turns away what cannot be posted before it asks
 * anything, then collects the answers and the charges. `post` asks for the final word and calls
 * `post_document`, whose callback compares the document under the locks with the one the user saw.
 * The outcome decides the messages, the offer to print and the next program.
 */
#include "posting/single/single_posting.h"

#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "posting/calculation/product_line_rows.h"
#include "posting/post_document.h"
#include "posting/single/header_screen.h"

namespace torvanek::posting {
namespace {

std::string_view text_of(Pass pass) {
    switch (pass) {
        case Pass::totals: return "Computing totals.";
        case Pass::receivables: return "Updating receivable transactions.";
        case Pass::customer_sales: return "Updating customer sales.";
        case Pass::profit: return "Updating profit commission.";
        case Pass::inventory: return "Updating inventory.";
        case Pass::inventory_transactions: return "Updating inventory transactions.";
        case Pass::ledger: return "Updating general ledger.";
        case Pass::order_entry: return "Updating order entry.";
        case Pass::serials: return "Updating serial inventory.";
    }
    // Reached only by a value outside the enumeration; the status row then stays blank.
    return {};
}

class SingleProgress final : public Progress {
public:
    explicit SingleProgress(Station& station) : station_(station) {}

    void numbered(std::string_view invoice_number) override { show_invoice_number(station_, invoice_number); }

    void begin(Pass pass) override {
        // The texts are centred and differ in length. "Updating general ledger." would leave the
        // ends of "Updating inventory transactions." standing on both sides.
        blank_row(station_, status_row);
        show_centred(station_, status_row, text_of(pass));
    }

private:
    Station& station_;
};

/// Offers to print the posted document at once. One that was typed by hand counts as printed.
void SPOEPS01(Station& station, const Document& document) {
    const bool credit = document.fields.is_credit_note();
    const std::string word = credit ? "credit note" : "invoice";
    if (SPYESNO(station, "Print this " + word + " now")) {
        // `post` looks at this mark afterwards to choose the next program.
        station.shared.job_record = print_at_once;
    } else if (SPYESNO(station, "Was this " + word + " typed manually")) {
        const IVTOP ivtop(station);
        Update update(station.files, {ivtop});
        // The header is read again because `document` holds it as it was before the posting.
        // Writing that copy back would undo what the posting changed in it.
        DocumentHeader header = ivtop.read(document.record);
        header.status = credit ? DocumentStatus::printed_credit_note : DocumentStatus::printed_invoice;
        ivtop.write(document.record, header);
        update.commit();
    }
}

void report(Station& station, const PostingResult& result) {
    if (!result.ledger_posted) show_message(station, "Didn't post to GL.");
    if (result.receivables_missed) show_message(station, "Didn't post to AR.");
    if (!result.back_order_number.empty())
        SPSPACE(station, "Back ordered to '" + result.back_order_number + "'.", status_row);
}

Handover leave(Station& station, std::string_view next) {
    // When job costing is the caller, its mark is kept, and OEPS does not put itself in its place.
    if (!station.shared.called_by_job_costing()) station.shared.set_calling_program("OEPS");
    if (next != "JBPT") show_progress(station, status_row, "Loading program. Please wait ...");
    return next;
}

/// The screens were answered for the document and its lines as they were read.
Handover post(Station& station, const Document& document, const DocumentLines& lines,
              const Answers& answers) {
    SHAREDBLOCK& shared = station.shared;
    // Cleared so that a value other than 0 at the end can only come from the offer to print.
    shared.job_record = 0;
    if (!SPYESNO(station, "Wish to post", {.cannot_be_undone = true})) return leave(station, "OEHD");

    // The fiscal period follows the date that was answered, which may differ from the accounting
    // date.
    const Books books(station, single_rules, fiscal_period(shared, answers.date));
    SingleProgress progress(station);
    const auto answers_for = [&](const DocumentHeader& now) -> std::optional<Answers> {
        // The discount and the back order were checked against these lines, so the answers hold
        // only for the same header and lines. Returning nothing stops the posting.
        if (!is_unchanged(document.fields, now) || !lines_unchanged(books.ivbody, now, lines)) return {};
        return answers;
    };
    PostingResult result;
    try {
        result = post_document(books, document, answers_for, progress);
    } catch (const DamagedDocument& damaged) {
        // Damaged since the screens began, at another station.
        result = {.outcome = Outcome::refused, .message = damaged.passed_over()};
    }
    blank_row(station, status_row);

    const bool posted = result.outcome == Outcome::posted;
    // `numbered` may already have put a number on the screen that was not used up after all.
    if (!result.took_number()) show_number_asked(station, answers);
    if (posted) {
        SPOEPS01(station, document);
    } else if (!result.message.empty()) {
        show_message(station, result.message);
    }
    if (result.outcome == Outcome::accounts_incomplete) return {"LDAC"};
    if (result.outcome == Outcome::no_series) {
        // Set even when job costing is the caller, unlike in `leave`.
        shared.set_calling_program("OEPS");
        return {"OEMN"};
    }
    // Also for an invoice already on file, which uses up its number without being posted.
    if (result.took_number()) report(station, result);
    // Job lines take precedence over printing. The print mark stays in `job_record`.
    if (posted && result.has_job_lines) return leave(station, "JBPT");
    return leave(station, shared.job_record != 0 ? "OEDC" : "OEHD");
}

Handover post_single(Station& station) {
    const Document document = {station.shared.order_record, IVTOP(station).read(station.shared.order_record)};
    const DocumentHeader& header = document.fields;
    // The record number comes from the shared block, and the document may have been posted or
    // changed since it was put there.
    if (!header.is_open()) {
        show_message(station, changed_at_another_station);
        return leave(station, "OEHD");
    }
    try {
        check_document(station, document);
    } catch (const DamagedDocument& damaged) {
        show_message(station, damaged.passed_over());
        return leave(station, "OEHD");
    }
    const DocumentLines lines = live_lines(IVBODY(station), header);
    const SpecialAccounts accounts = read_special_accounts(GLSPACCT(station));
    // Tested before the questions, so that nobody fills in the screen in vain. `post_document` can
    // still report incomplete accounts later.
    if (!accounts_are_ready(accounts, header, single_rules, station.shared.country_code)) return {"LDAC"};

    auto answers = ask_header(station, header, accounts);
    if (!answers) return leave(station, "OEHD");
    // The charges come last, after the header has passed, since `ask_header` leaves them out.
    answers->charges = edit_charges(station, posting_charges, header,
                                    charges_of(GLINDEX(station), GLACCTS(station), header));
    // `lines` must be the ones read above: `post` compares them with what is on file under the
    // locks.
    return post(station, document, lines, *answers);
}

}  // namespace
}  // namespace torvanek::posting

namespace torvanek {

Handover OEPS(Station& station) {
    if (!SPIVPASS(station, "OEPS")) return master_program;
    clear_screen(station);
    return posting::post_single(station);
}

}  // namespace torvanek
