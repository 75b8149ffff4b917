/*
 * Runs the booked report from the questions to the last page. `OEBK` loads the division table and
 * the sales reps, and `report_orders_booked` sends the confirmed selection down one of two paths.
 * By document, each qualifying document gives one key; by product, each of its admitted lines
 * gives one. Both paths collect their keys completely before they print, since the order is known
 * only then.
 */
#include "reports/booked/orders_booked.h"

#include "records/parameters/system_parameters.h"
#include "reports/booked/booked_pages.h"
#include "reports/frame/report_frame.h"
#include "reports/orders/order_fields.h"

namespace torvanek::reports {
namespace {

/// Every key is what the sort groups by, and then the document's number.
SortPlan plan_for(int group_width) {
    return {.key_width = group_width + RightText<6>::width, .sorting_at = Position{status_row, 61}};
}

// Also called with an empty header just to measure the group, which relies on a code having the
// same length whether filled or not. For 'O' the group is empty, and the key is the six characters
// of the document number alone.
std::string group_of(const DocumentHeader& header, char sort) {
    return sort == 'C' ? header.bill_to().str() : sort == 'S' ? header.salesrep_code.str() : "";
}

template <class Link>
void add_key(Station& station, SortedKeys<Link>& keys, const std::string& group, const DocumentHeader& header,
             const Link& link) {
    // With the number behind the group, documents of the same group come in the order of their
    // numbers.
    keys.add(group + document_number(header).str(), link);
    station.screen.print({status_row, 37}, picture("#####", keys.run_count()));
    station.screen.print({status_row, 45}, group);
}

/// Hands `take` each document that qualifies, whatever its products.
void select_documents(Station& station, const BookedSelection& selection,
                      const std::function<void(const Document&)>& take) {
    blank_row(station, status_row);
    // The text starts in column 20, so its first bracket stands in 36 and the five blanks in 37 to
    // 41, where `add_key` puts the count. The second bracket stands in 44, and the group follows
    // from 45.
    station.screen.print({status_row, 20}, "Reading records [     ] [            ].");
    for (const Document& document : IVTOP(station).all()) {
        const DocumentHeader& header = document.fields;
        if ((header.is_open() || header.is_posted()) && selection.admits(header, header.order_date))
            take(document);
    }
    blank_row(station, status_row);
}

void report_by_document(Station& station, const BookedSelection& selection) {
    const IVBODY ivbody(station);
    SortedKeys<Integer> keys(station, plan_for(length_of(group_of({}, selection.sort))));
    select_documents(station, selection, [&](const Document& document) {
        const auto& [record, header] = document;
        if (carries(ivbody, header, selection.product))
            add_key(station, keys, group_of(header, selection.sort), header, Integer(record));
    });
    // Without keys no pages are begun, yet the report still counts as finished.
    if (keys.empty()) return;
    BookedPages pages(station, selection);
    print_by_document(pages, keys);
    pages.finish();
}

void report_by_product(Station& station, const BookedSelection& selection) {
    const IVBODY ivbody(station);
    SortedKeys<LineLink> keys(station, plan_for(item_code_width));
    // A document's lines come by among those of other products, so whether it may be seen is decided here,
    // from the lines just read for the sort, and kept for this report: all its lines are treated alike.
    std::optional<BookedFigures> figures;
    // Without a margin limit each document may be seen, so no margins are needed before the
    // printing.
    if (!selection.shows_all()) figures.emplace(station, selection);
    ShownDocuments shown;
    select_documents(station, selection, [&](const Document& document) {
        const DocumentLines lines = product_lines(ivbody, document.fields);
        bool listed = false;
        for (const auto& [record, line] : lines) {
            if (!selection.product.admits(line.item_code)) continue;
            add_key(station, keys, line.item_code.str(), document.fields, {document.record, record});
            listed = true;
        }
        // The margin is that of the document's product lines together, also of those that the
        // selection leaves out. A document without an admitted line has no key and so needs no
        // entry.
        if (listed && figures)
            shown[document.record] = figures->shows(figures->margin_of(document.fields, lines));
    });
    if (keys.empty()) return;
    // The figures that decided what may be seen are moved into the pages, so `figures` must not be
    // used for margins after this.
    BookedPages pages =
        figures ? BookedPages(station, selection, std::move(*figures)) : BookedPages(station, selection);
    print_by_product(pages, keys, shown);
    pages.finish();
}

ReportOutcome report_orders_booked(Station& station, const PickList& reps) {
    const auto selection = ask_booked_selection(station, reps);
    if (!selection) return ReportOutcome::abandoned;
    (selection->sort == 'P' ? report_by_product : report_by_document)(station, *selection);
    return ReportOutcome::finished;
}

}  // namespace
}  // namespace torvanek::reports

namespace torvanek {

Handover OEBK(Station& station) {
    if (!SPIVPASS(station, "OEBK")) return master_program;
    reports::begin_report(station);
    load_division_table(station);
    const PickList reps = sales_rep_list(station);
    // Decided before any question is asked, as the selection screen is given this list.
    if (reps.size() > reports::most_sales_reps) return reports::leave_for_too_many_sales_reps(station);
    return reports::end_report(station, "OEBK", reports::report_orders_booked(station, reps));
}

}  // namespace torvanek
