/*
 * Posts one document as a single update: either all its passes reach the books or, when it does
 * not balance, none of its changes do. The document is read again under the locks, its customers
 * and lines are checked, a number is allocated and the figures are calculated; only then do the
 * passes run, in a fixed order. Refusals come back as a `PostingResult`, while damage in a needed
 * record is thrown as `DamagedDocument`, so that a caller can pass over that document alone. The
 * same checks can also be run beforehand, without posting.
 */
#include "posting/post_document.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/firm.h"
#include "library/lookup/division_lists.h"
#include "platform/number_text.h"
#include "posting/calculation/product_line_rows.h"
#include "posting/calculation/stock.h"
#include "posting/passes/passes.h"
#include "records/figure_limits.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::posting {
namespace {

constexpr int posting_wait_seconds = 30;

PostingResult refusal(std::string_view message, Outcome outcome = Outcome::refused) {
    return {.outcome = outcome, .message = std::string(message)};
}

/// A typed number is used as it is, and never moves the series back. The series passes over the numbers of
/// invoices on file, as when it has come round again.
std::optional<RightText<6>> allocate_invoice_number(const Books& books, const DocumentHeader& header,
                                                    const std::string& typed) {
    auto found = find_invoice_series(books.arinvnum, header.division, header.profit_center);
    // Even a typed number needs a series on file for the division and profit centre.
    if (!found) return std::nullopt;
    InvoiceSeries& series = found->fields;
    books.invoice_numbers.catch_up(books.ivtop);
    const int free = next_free_number(books.arinvnum, series, books.invoice_numbers);
    const int number = typed.empty() ? free : whole_part(value_of(typed));
    const int next = series.next_number();
    // With 500 next in the series, a typed 500 moves it on only under this rule, while a typed 501
    // does so either way and 499 never does.
    const bool beyond = books.rules.typed_next_number_moves_series ? number >= next : number > next;
    // A typed number with anything but digits in it is used, but leaves the series as it is.
    if (typed.empty() || (FNALLDIGITS(typed) && beyond)) {
        series.continue_after(number);
        books.arinvnum.write(found->record, series);
    }
    // Typed text is returned as it was entered, not rebuilt from its value.
    return typed.empty() ? std::to_string(number) : typed;
}

/// Throws damage in a record that the document needs, its own or one that it alone uses, as
/// `DamagedDocument`.
template <class File, class Record>
void check_needed(const DocumentHeader& header, const File& file, const Numbered<Record>& record) {
    reading_document(header, file, [&] { check_figures(file, record); });
}

/// The lines as they are posted, and none of them damaged.
DocumentLines lines_to_post(const IVBODY& ivbody, const DocumentHeader& header) {
    return reading_document(header, ivbody, [&] {
        DocumentLines lines = live_lines(ivbody, header);
        for (const Numbered<DocumentLine>& line : lines) check_figures(ivbody, line);
        return lines;
    });
}

/// Figures that no screen could have stored are damage, and never reach the books.
Sale read_sale(const Books& books, const DocumentHeader& header, const Answers& answers) {
    const SHAREDBLOCK& shared = books.station.shared;
    const DivisionRecord* division = find_division(shared, header.division, header.profit_center);
    Sale sale{.rules = books.rules,
              .header = header,
              .answers = answers,
              .accounts = books.accounts,
              .commission_rows = commission_rows(books.arsalrep, header.salesrep_code),
              .country_code = shared.country_code,
              .exchange_rate = shared.exchange_rate,
              .tax_on_tax = division != nullptr && division->charges_tax_on_tax(),
              .method_7_is_percentage = firm_of(shared).method_7_is_percentage};

    const Text<2> location = books.items.stock_location(header.division);
    for (const auto& [record, line] : lines_to_post(books.ivbody, header)) {
        // A stock line whose item is not found stays in the sale without one, so whoever uses
        // `item` has to test it first.
        const auto item = line.is_stock() ? books.item(line.item_code, location) : std::nullopt;
        if (item) check_needed(header, books.items.inventor, *item);
        sale.lines.push_back({record, line, item});
    }
    return sale;
}

/// An overall discount amount beyond what the lines come to is damage of the document, whether it was stored
/// or answered: it would add to the goods, or take more than them off.
void check_discount(const Books& books, const Document& document, const Sale& sale) {
    DocumentHeader discounted = sale.header;
    // The answered amount goes into a copy of the header, so that the check sees what will be
    // posted and the sale's own header stays as it was read.
    discounted.discount_amount = sale.answers.discount.amount;
    reading_document(sale.header, books.ivtop, [&] {
        check_discount_amount(books.ivtop, {document.record, discounted}, lines_amount(sale));
    });
}

// Has to run before `calculate`: the bindings refer to the sale's own lines, so the corrected
// costs go into the figures as well as the file. Lines whose cost already agrees are not written.
void fix_unit_costs(const IVBODY& ivbody, Sale& sale) {
    for (auto& [record, line, item] : sale.lines) {
        if (!item) continue;
        const double cost = posted_unit_cost(sale, line, item->fields);
        if (cost == line.unit_cost) continue;
        line.unit_cost = cost;
        ivbody.write(record, line);
    }
}

bool has_job_lines(const Sale& sale) {
    return std::ranges::any_of(sale.lines, [](const SaleLine& sold) {
        return !sold.line.is_comment() && !sold.line.job_code.blank();
    });
}

struct PassesResult {
    PostingResult posting;
    LedgerResult ledger;
};

// The order matters. The ledger pass needs the items that receivables wrote, and the serial pass
// needs the back order's number from order entry. The inventory pass gets the entry number before
// any entry has been made, so the `LedgerPosting` must exist from the start.
PassesResult run_passes(const Posting& posting) {
    const Books& books = posting.books;
    const Sale& sale = posting.sale;
    LedgerPosting ledger(books.glbudget, books.glbket, posting.source());
    PassesResult result;

    const std::vector<RecordNumber> receivables = post_receivables(posting);
    // Customer sales normally follow the receivables item. Where the rule is on, a document
    // without an item still counts, unless it is billed to cash.
    if (!receivables.empty() || (books.rules.counts_sales_without_receivable && !sale.billed_to_cash()))
        post_customer_sales(posting);
    post_profit(posting);
    post_inventory(posting, ledger.entry_number());
    result.ledger = post_ledger(posting, ledger, receivables);
    result.posting.back_order_number = post_order_entry(posting);
    // Reported only for an invoice without a wanted back order, where nothing else keeps track of
    // the short lines.
    if (!sale.is_credit_note() && !sale.answers.back_order) result.posting.left_unshipped = short_lines(sale);
    if (books.inserial) post_serials(posting, *books.inserial, result.posting.back_order_number);

    result.posting.ledger_posted = ledger.posted_any();
    // Says that no item was written although the document is not a cash one.
    result.posting.receivables_missed = receivables.empty() && !sale.header.is_cash();
    return result;
}

/// Nothing of it is committed, so that the books stay in balance. The user is told what is missing.
PostingResult out_of_balance(const Sale& sale, const Figures& figures, const LedgerResult& ledger) {
    // The most specific cause wins: an account that is not set up, then the first line left out,
    // and only then the bare difference.
    std::string why = figures.distribution.missing_account.empty()
                          ? ledger.left_out
                          : figures.distribution.missing_account + " is not set up";
    if (why.empty()) why = "its ledger entry is out of balance by" + number_text(ledger.balance);
    return refusal(
        (sale.is_credit_note() ? "Credit note" : "Invoice") + std::string(" not posted: ") + why + ".",
        Outcome::out_of_balance);
}

PostingResult post_under_locks(const Books& books, const Document& document, const Answers& answers,
                               Progress& progress) {
    SHAREDBLOCK& shared = books.station.shared;
    const DocumentHeader& header = document.fields;
    if (!accounts_are_ready(books.accounts, header, books.rules, shared.country_code))
        return refusal("Special accounts not set up.", Outcome::accounts_incomplete);
    progress.document_reached(header.number());

    const auto customer = books.customer(header.customer_code);
    if (!customer) return refusal("Ship to '" + header.customer_code.str() + "' not on file.");
    check_needed(header, books.customers.arcusts, *customer);
    // The shared block gets each record number only after that customer has been found and
    // checked.
    shared.customer_record = customer->record;
    const auto bill_to =
        header.bill_to() == header.customer_code ? customer : books.customer(header.bill_to());
    if (!bill_to) return refusal("Bill to '" + header.bill_to().str() + "' not on file.");
    check_needed(header, books.customers.arcusts, *bill_to);
    shared.billto_record = bill_to->record;

    const auto number = allocate_invoice_number(books, header, answers.typed_number);
    if (!number) return refusal("Inv # not set up.", Outcome::no_series);
    progress.numbered(*number);

    progress.begin(Pass::totals);
    Sale sale = read_sale(books, header, answers);
    check_discount(books, document, sale);
    fix_unit_costs(books.ivbody, sale);
    const Figures figures = calculate(sale);

    // This refusal stands unless the passes run and replace it.
    PostingResult result = refusal("Invoice on file.", Outcome::invoice_on_file);
    result.receivables_missed = !header.is_cash();
    // Credit notes skip the test, as their receivables items go under `credit_document` and not
    // under a number of their own.
    if (sale.is_credit_note() || !invoice_on_file(books.arbket, bill_to->fields, *number)) {
        // The three record numbers go in by position and have the same type, so the compiler would
        // not notice if order, customer and bill-to were swapped.
        const PassesResult passed = run_passes(
            {books, sale, figures, progress, document.record, customer->record, bill_to->record, *number});
        if (passed.ledger.balance != 0) return out_of_balance(sale, figures, passed.ledger);
        result = passed.posting;
        // Added only after the balance test, so a document that is turned down there does not mark
        // its number as used.
        books.invoice_numbers.add(*number);
    }
    result.has_job_lines = has_job_lines(sale);
    return result;
}

PostingResult post_in_update(const Books& books, const Document& opened, const AnswersFor& answers_for,
                             Progress& progress) {
    try {
        Update update(books.station.files, books.locks());
        // The document may have changed since it was opened, so the header is read again under the
        // locks, and the answers are asked for that fresh header.
        const auto header = reread_open_document(books.ivtop, opened);
        if (header)
            reading_document(*header, books.ivtop, [&] {
                check_figures(books.ivtop, {opened.record, *header});
            });
        const auto answers = header ? answers_for(*header) : std::nullopt;
        // Covers both a document that is no longer open and answers that were not given for it.
        if (!answers) return refusal(changed_at_another_station, Outcome::changed);

        PostingResult result = post_under_locks(books, {opened.record, *header}, *answers, progress);
        // Other refusals are committed too. With an invoice already on file, this keeps the series
        // moved on, so that the next attempt does not start from the same number.
        if (result.outcome != Outcome::out_of_balance) update.commit();
        return result;
    } catch (const FileFull& full) {
        return refusal(full.what());
    }
}

}  // namespace

// The file's name is put in front only when the message does not begin with it already, so that it
// does not appear twice.
DamagedDocument::DamagedDocument(const Fault& fault, const DocumentHeader& header, const RecordFile& file)
    : Fault(fault.code, std::string_view(fault.what()).starts_with(file.name())
                            ? fault.what()
                            : file.name() + ": " + fault.what()),
      document(header.number().trimmed()),
      credit_note(header.is_credit_note()) {
    line = fault.line;
}

std::string DamagedDocument::passed_over() const {
    return (credit_note ? "Credit note " : "Order ") + document + " passed over: " + what();
}

// Damage met while reading gives no value, which differs from an empty list for a document without
// lines. The figures in the lines are not checked here, as they are in `lines_to_post`.
std::optional<DocumentLines> readable_lines(const IVBODY& ivbody, const DocumentHeader& header) {
    try {
        return reading_document(header, ivbody, [&] { return live_lines(ivbody, header); });
    } catch (const DamagedDocument&) {
        return std::nullopt;
    }
}

// Opens the files itself and writes nothing, so it can run before a posting. It throws
// `DamagedDocument` at the first damaged record.
void check_document(Station& station, const Document& document) {
    const DocumentHeader& header = document.fields;
    check_needed(header, IVTOP(station), document);
    const CustomerFiles customers(station);
    for (const Text<6>& code : {header.customer_code, header.bill_to()}) {
        const auto customer = find_customer(customers, code);
        // A customer that is missing or marked free is no damage, and is left for the posting to
        // deal with.
        if (customer && !customer->fields.is_free()) check_needed(header, customers.arcusts, *customer);
    }
    const ItemFiles items(station);
    const Text<2> location = items.stock_location(header.division);
    for (const auto& [record, line] : lines_to_post(IVBODY(station), header)) {
        const auto item = line.is_stock() ? find_item(items, line.item_code, location) : std::nullopt;
        if (item && !item->fields.is_free()) check_needed(header, items.inventor, *item);
    }
}

PostingResult post_document(const Books& books, const Document& opened, const AnswersFor& answers_for,
                            Progress& progress) {
    int& patience = books.station.shared.lock_wait_seconds;
    // Has to be set before `post_in_update`, which is where the update asks for its locks.
    patience = posting_wait_seconds;
    PostingResult result = post_in_update(books, opened, answers_for, progress);
    patience = 0;
    return result;
}

}  // namespace torvanek::posting
