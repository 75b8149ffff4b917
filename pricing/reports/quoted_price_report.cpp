/*
 * Runs the quoted price report from the questions to the return to a menu. OEQR checks the pass,
 * then report_quoted_prices asks for the ranges and the order, scans IVSPCUST once and keeps a
 * sort key and record number for each row that qualifies. The keys are sorted and handed to
 * print_quoted_prices. One item finder serves both the key building and the printing, so both take
 * bin locations from the same source.
 */
#include "pricing/reports/quoted_price_report.h"

#include "dialogs/catalogues.h"
#include "library/common/texts.h"
#include "pricing/reports/quoted_price_pages.h"
#include "records/prices/blocks.h"
#include "reports/frame/report_frame.h"

namespace torvanek::pricing {
namespace {

using reports::ReportOutcome;

bool ask_quoted_selection(SelectionScreen& screen, QuotedSelection& selection) {
    Station& station = screen.station();
    const NamePlace name = {.at = {20, 25}};
    const auto [first_bill_to, last_bill_to] = code_range_fields(
        screen, bill_to_customers(station),
        {.first = {1, "Clear any entry, press <enter> for first bill to.", "Start with bill to '{}'."},
         .last = {2, "Clear any entry, press <enter> for last bill to.", "Stop with bill to '{}'."},
         .name = name,
         .refusal = "This is not a bill to customer."},
        selection.bill_tos);
    const auto [first_item, last_item] = code_range_fields(
        screen, live_items(station, item_catalogue(station)),
        {.first = {4, "Clear any entry, press <enter> for first item.", "Start with product '{}'."},
         .last = {5, "Clear any entry, press <enter> for last item.", "Stop with product '{}'."},
         .name = name},
        selection.items);
    char letter = 'I';
    const LetterQuestion order = {.line = 7,
                                  .choices = {{'I', "Will sort by item codes."},
                                              {'L', "Will sort by bin location."},
                                              {'B', "Will sort by bill to code."},
                                              {'S', "Will sort by ship to code."}}};
    const bool confirmed = ask_selection(
        station, {first_bill_to, last_bill_to, first_item, last_item, letter_field(screen, order, letter)});
    // The cast holds because the four letters offered above are the values of QuotedOrder. A new
    // order needs a letter here, an enumerator and a case in key_of.
    selection.order = static_cast<QuotedOrder>(letter);
    return confirmed;
}

/// Other modules write "SAME" for a ship-to that pays for itself.
Text<6> bill_to_of(const SpecialPrice& row) {
    return row.owner_code == "SAME" ? row.ship_to_code : row.owner_code;
}

bool qualifies(const SpecialPrice& row, const QuotedSelection& selection) {
    // The row's whole item range has to lie within the selection: for A100 to A200, a row A120 to
    // A180 qualifies and A150 to A250 does not.
    return !row.is_free() && selection.bill_tos.holds(bill_to_of(row)) &&
           selection.items.first <= row.from_item.view() && row.to_item.view() <= selection.items.last;
}

std::string key_of(const Numbered<SpecialPrice>& numbered, QuotedOrder order, ItemFinder& find_item) {
    const auto& [record, row] = numbered;
    std::string deliver_to = deliver_to_code(row).str();
    switch (order) {
        case QuotedOrder::item: return row.from_item.str() + deliver_to;
        case QuotedOrder::bin_location:
            return find_item(row.from_item).value_or(ItemFacts{}).bin_location.str() + deliver_to;
        // The record, right-justified in five places: "   42".
        case QuotedOrder::bill_to: return bill_to_of(row).str() + FNPADLEFT(std::to_string(record), 5);
        // The key is the deliver-to code alone, so rows that share it have equal keys and their
        // order is whatever the sort leaves.
        case QuotedOrder::ship_to: break;
    }
    return deliver_to;
}

ReportOutcome report_quoted_prices(Station& station) {
    const IVSPCUST ivspcust(station);
    SelectionScreen screen(station, "Quoted Customer Pricing Reports",
                           {"Please specify bill to code to start", "Please specify bill to code to stop", "",
                            "Please specify product code to start", "Please specify product code to stop", "",
                            "Sort by 'I'tem, Bin 'L'ocation, 'B'ill to, 'S'hip to"});
    if (ivspcust.count() == 0) {
        show_message(station, "Quoted customer file is empty.");
        return ReportOutcome::abandoned;
    }
    QuotedSelection selection;
    if (!ask_quoted_selection(screen, selection)) return ReportOutcome::abandoned;

    reports::show_sorting(station);
    ItemFinder find_item = item_finder(station);
    std::vector<SortKey> keys;
    for_each_row(ivspcust, [&](const Numbered<SpecialPrice>& row) {
        if (qualifies(row.fields, selection))
            keys.push_back({key_of(row, selection.order, find_item), row.record});
    });
    // Skipping the sort does more than save time: a heap sort can rearrange equal keys, whereas
    // keys already in order keep the order of the file.
    if (!in_order(keys)) sort_keys(keys);
    blank_row(station, reports::status_row);

    print_quoted_prices(station, selection, keys, find_item);
    return ReportOutcome::finished;
}

}  // namespace
}  // namespace torvanek::pricing

namespace torvanek {

Handover OEQR(Station& station) {
    if (!SPIVPASS(station, "OEQR")) return master_program;
    reports::begin_report(station);
    const reports::ReportOutcome outcome = pricing::report_quoted_prices(station);
    if (station.shared.called_by("MENU")) return reports::end_report(station, "OEQR", outcome);

    // A menu of point of sale keeps its own code as the calling program.
    const std::string caller = station.shared.calling_program;
    // The caller is saved before end_report and put back after it, so that whatever end_report
    // leaves in calling_program does not replace the menu's code.
    Handover next = reports::end_report(station, "OEQR", outcome, "Returning to point of sale reports menu.");
    station.shared.calling_program = caller;
    return next;
}

}  // namespace torvanek
