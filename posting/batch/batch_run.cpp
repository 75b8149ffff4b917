/*
 * Posts the documents of a `Selection` one after another without a question. `run` finds the
 * customers, `collect_orders` gathers the documents of one customer that qualify, and `post` hands
 * them to `post_document` with the answers that a user would otherwise type. Outcomes are shown as
 * messages and counted in `result_`. `station_.shared` is set to the customer or document in hand
 * before it is worked on, so it still names the last one when the run ends or is left.
 */
#include "posting/batch/batch_run.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "library/program.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"
#include "posting/batch/batch_progress.h"
#include "posting/post_document.h"

namespace torvanek::posting {
namespace {

// Counts from 1, as the `bank` of an answer does: with an empty first account and a filled second
// one the result is 2.
int first_bank(const SpecialAccounts& accounts) {
    const auto* set_up = std::ranges::find_if_not(accounts.banks, &std::string::empty);
    return static_cast<int>(set_up - accounts.banks.begin()) + 1;
}

void report(Station& station, const PostingResult& result) {
    if (!result.ledger_posted) show_message(station, "Transaction didn't post to G/L.");
    if (result.receivables_missed) show_message(station, "Transaction didn't post to Receivables.");
}

/// A batch makes no back order, so the user is told what each order leaves unshipped.
void name_unshipped(Station& station, const DocumentHeader& order, const PostingResult& result) {
    for (const ShortLine& line : result.left_unshipped) {
        show_message(station, "Order " + order.order_number.trimmed() + ":" + number_text(line.quantity) +
                                  " " + line.item_code + " not shipped, no back order made.");
    }
}

class BatchRun {
public:
    BatchRun(Station& station, const Selection& selection) : station_(station), selection_(selection) {}

    BatchResult run() {
        // A handed document needs no walk: its customer is already in `shared`, and
        // `collect_orders` drops that customer's other documents.
        if (selection_.handed_record != 0) {
            post_customer(station_.shared.customer_record);
            return result_;
        }
        const MergedIndex index = customer_index(books_.customers);
        WalkPosition position = before_key(index, selection_.ship_tos.first);
        while (const auto step = SPLOWKEY(index, position)) {
            // The keys come in ascending order, so the first one past the range ends the walk.
            if (step->key > selection_.ship_tos.last) break;
            if (step->record > 0) post_customer(step->record);
        }
        return result_;
    }

private:
    void post_customer(RecordNumber record) {
        const Customer customer = books_.customers.arcusts.read(record);
        station_.shared.customer_record = record;
        progress_.customer_reached(customer.customer_code);
        // The range is tested again on the code in the record itself, as the walk has seen only
        // the index key. A customer skipped here has already been put in `shared` and on the
        // screen.
        if (customer.is_free() || !selection_.ship_tos.holds(customer.customer_code)) return;
        // The list is complete before its first document is posted, so what posting changes in the
        // books does not disturb the loop.
        for (const Document& document : collect_orders(customer)) post(document, customer);
    }

    std::vector<Document> collect_orders(const Customer& customer) const {
        std::vector<Document> documents = customer_documents(books_.ivtop, customer);
        std::erase_if(documents, [&](const Document& document) {
            const bool another = selection_.handed_record != 0 && document.record != selection_.handed_record;
            return another || !qualifies(document.fields);
        });
        SPIHEAPS(documents, [](const Document& document) { return document.fields.number(); });
        return documents;
    }

    // Applied twice: when the documents are collected, and in `answers_for` to the header that
    // posting passes in. A document that no longer fits by then gets no answers.
    bool qualifies(const DocumentHeader& header) const {
        return header.is_open() && selection_.numbers.holds(header.number()) &&
               selection_.ship_dates.holds(header.ship_date) && has_something_to_invoice(header);
    }

    /// A document whose lines are damaged is taken, so that its posting says why it is passed over.
    bool has_something_to_invoice(const DocumentHeader& header) const {
        const auto ships = [](const Numbered<DocumentLine>& line) {
            // Rounding to five decimals keeps a remnant such as 0.000004 from counting as shipped.
            return !line.fields.is_comment() && FNROUND(line.fields.shipped_qty, 5) > 0;
        };
        const auto lines = readable_lines(books_.ivbody, header);
        // `!lines` has to come first, as it guards the dereference. Where no line ships anything,
        // a charge alone is enough to invoice.
        return !lines || std::ranges::any_of(*lines, ships) ||
               !charges_of(books_.glindex, books_.glaccts, header).empty();
    }

    std::optional<Answers> answers_for(const DocumentHeader& header, const Customer& customer) const {
        if (!qualifies(header)) return std::nullopt;
        return Answers{.typed_number = next_number_ ? std::to_string(*next_number_) : "",
                       .date = station_.shared.accounting_date,
                       // The weight is stored as the bytes of the number 0.
                       .weight = repeated('\0', sizeof(Double)),
                       .discount = {header.discount_percent, header.discount_amount},
                       .paid = customer.is_cash(),
                       .bank = first_bank(books_.accounts),
                       .charges = charges_of(books_.glindex, books_.glaccts, header)};
    }

    void post(const Document& document, const Customer& customer) {
        station_.shared.order_record = document.record;
        station_.shared.run_mode = document.fields.is_credit_note() ? credit_note_run : order_run;
        const auto answers = [&](const DocumentHeader& header) { return answers_for(header, customer); };
        PostingResult result;
        try {
            // Only `DamagedDocument` is caught and turned into a refusal, so that the batch goes
            // on with the next document. Any other exception ends the run.
            result = post_document(books_, document, answers, progress_);
        } catch (const DamagedDocument& damaged) {
            result = {.outcome = Outcome::refused, .message = damaged.passed_over()};
        }
        blank_row(station_, status_row);

        if (!result.took_number()) progress_.numbered(Text<6>());
        if (!result.message.empty()) show_message(station_, result.message);
        // Thrown after the message is shown, so that the user has seen the reason before the
        // program is left.
        if (result.outcome == Outcome::accounts_incomplete) throw Leave{{"LDAC"}};
        if (!result.took_number()) {
            if (result.outcome != Outcome::changed) ++result_.passed_over;
            return;
        }
        ++result_.invoice_count;
        if (result.has_job_lines) result_.job_lines_found = true;
        // Moves on only when a number was taken: if a document is passed over at 500, the next one
        // is offered 500 again.
        if (next_number_) next_number_ = invoice_number_after(*next_number_);
        report(station_, result);
        name_unshipped(station_, document.fields, result);
        // Counts documents, not lines: an order with three short lines shows three messages but
        // adds 1 here.
        if (!result.left_unshipped.empty()) ++result_.left_unshipped;
    }

    // Members are initialized in the order of declaration, and later ones read `station_` and
    // `selection_`, so these two have to stay first.
    Station& station_;
    const Selection& selection_;
    const Books books_{station_, batch_rules, station_.shared.current_period};
    BatchProgress progress_{station_};
    std::optional<int> next_number_ = selection_.first_invoice_number;
    BatchResult result_;
};

}  // namespace

BatchResult run_batch(Station& station, const Selection& selection) {
    return BatchRun(station, selection).run();
}

}  // namespace torvanek::posting
