/*
 * Prints the quantity price breaks of the chosen items, sorted by item code or by bin location.
 * The file is scanned once to collect sort keys; the rows are then read again by record number, in
 * key order, and handed one at a time to `BreakPrinter`. The printer holds prices back until their
 * line of quantities is complete, so the rows of an item have to arrive one after another. The
 * heading and the printer depend on the same column widths.
 */
#include "pricing/reports/item_price_report.h"

#include "dialogs/catalogues.h"
#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"
#include "pricing/reports/report_parts.h"
#include "records/prices/blocks.h"
#include "records/prices/price_break.h"
#include "reports/frame/report_frame.h"

namespace torvanek::pricing {
namespace {

using reports::Pages;
using reports::ReportOutcome;

// The heading and the figures must agree on this. After 16 columns of label come 14 places of 8
// characters, which makes a line of 128.
constexpr int breaks_per_line = 14;

struct BreakSelection {
    CodeRange items;
    char order = 'I';

    // Any letter but 'B' means the order by item code.
    bool by_bin() const { return order == 'B'; }
};

std::string_view title_for(const SHAREDBLOCK& shared) {
    return shared.country_code == "B" ? "Special Stock Pricing Report" : "Special Inventory Pricing Report";
}

bool ask_break_selection(SelectionScreen& screen, BreakSelection& selection) {
    Station& station = screen.station();
    const auto [first_item, last_item] = code_range_fields(
        screen, live_items(station, item_catalogue_with_overflow(station)),
        {.first = {1, "Clear any entry, press <enter> for first item.", "Start with product '{}'."},
         .last = {2, "Clear any entry, press <enter> for last item.", "Stop with product '{}'."},
         .name = {.at = {20, 25}, .width = 30},
         .refusal = "This is not a product.",
         .last_follows_first = false},
        selection.items);
    const LetterQuestion order = {
        .line = 4, .choices = {{'I', "Will sort by item codes."}, {'B', "Will sort by bin location."}}};
    return ask_selection(station, {first_item, last_item, letter_field(screen, order, selection.order)});
}

/// Quantities sort as text, by four characters: behind a shorter one come the bytes of the record number.
void sort_breaks(std::vector<SortKey>& keys, int width_before_quantity) {
    constexpr int quantity_width = 4;
    for (SortKey& key : keys) {
        // These are the raw bytes of the number, not its digits, so they only fill up the text and
        // give no numeric order.
        const auto record = std::bit_cast<Text<sizeof(Integer)>>(Integer(key.record));
        // With a 12-character item code the key is cut to 16. A quantity text of "12345" keeps
        // only "1234", and "10" sorts before "5".
        key.text = left(key.text + record.str(), width_before_quantity + quantity_width);
    }
    sort_keys(keys);
}

// Rounded to two decimals first, so the noise of a float does not get into the key.
std::string quantity_key(float break_qty) {
    return number_text(FNROUNDCVS(break_qty, 2));
}

std::vector<SortKey> SelectSpecialItemRecords(const IVSPITEM& ivspitem, const BreakSelection& selection,
                                              ItemFinder& find_item) {
    std::vector<SortKey> keys;
    FigureTexts<float> quantity_keys(quantity_key);
    int width = 0;
    for_each_row(ivspitem, [&](const Numbered<PriceBreak>& numbered) {
        const auto& [record, row] = numbered;
        // Free records hold no break and are passed over, as are items outside the chosen range.
        if (row.is_free() || !selection.items.holds(row.item_code)) return;
        std::string place = row.item_code.str();
        // The bin goes in front of the item code, so items that share a bin stay apart and in code
        // order. An item that is not found sorts under an empty bin.
        if (selection.by_bin())
            place.insert(0, find_item(row.item_code).value_or(ItemFacts{}).bin_location.view());
        // One width is kept for the whole list, so the place must be equally long in each key.
        width = length_of(place);
        keys.push_back({place + quantity_keys(row.break_qty), record});
    });
    // Keys that are already in order skip the sort, and then keep the full text of their
    // quantities.
    if (!in_order(keys)) sort_breaks(keys, width);
    return keys;
}

void SpecialItemReportHeading(Pages& pages, const BreakSelection& selection) {
    const SHAREDBLOCK& shared = pages.station().shared;
    const CodeRange& items = selection.items;
    pages.print(1, items.all() ? "Product line: All products." : "From Product " + items.first);
    pages.title(title_for(shared));
    if (!items.all()) pages.print(1, "To Product " + items.last);
    pages.title(selection.by_bin() ? "(Sorted by bin location)" : "(Sorted by prodruct code)");
    pages.title(SPREPDAT(shared.accounting_date));
    pages.line();

    // Both labels are 16 characters long, so the first "Qty" fills columns 17 to 24, where
    // `print_figure` puts its first figure.
    std::string quantities = selection.by_bin() ? "Bin location    " : "Product         ";
    std::string prices = blanks(length_of(quantities));
    for (int place = 0; place < breaks_per_line; ++place) {
        quantities += "     Qty";
        prices += "   Price";
    }
    pages.line(quantities);
    pages.line(prices);
    pages.rule();
}

constexpr std::string_view figure_pattern = "#####.##";

std::string quantity_text(float break_qty) {
    return picture(figure_pattern, {FNROUNDCVS(break_qty, 2)});
}

// Expects a price that is already rounded; `print` does that before it stores one.
std::string price_text(double price) {
    return picture(figure_pattern, {price});
}

/// Prints a line for each item, then its quantities with their prices right under them. A page never ends
/// between the two.
class BreakPrinter {
public:
    BreakPrinter(Pages& pages, bool by_bin, ItemFinder& find_item)
        : pages_(pages), by_bin_(by_bin), find_item_(find_item) {}

    void print(const PriceBreak& row, bool is_last) {
        // The progress text starts at column 20 and its bracket is the 18th character, so the code
        // goes to column 38, between the brackets.
        pages_.show(38, row.item_code);
        const bool new_item = item_code_ != row.item_code;
        // The previous item may still have prices waiting. They must come out before the new
        // item's line, or they would be printed under the wrong quantities.
        if (new_item && item_code_) print_prices();
        // Asked only when no quantities wait for their prices, so a page cannot end between the
        // two lines. It comes before the item's line, which then stays with its figures.
        if (prices_.empty()) pages_.keep_free(15);
        if (new_item) print_item(row.item_code);

        // Printed before its price is stored, because the number of waiting prices is also the
        // place of this figure: 0 for the first, 13 for the last.
        print_figure(waiting(), quantities_(row.break_qty));
        prices_.push_back(FNROUNDCVD(row.break_price, 2));
        // An item with 16 breaks gets a line of 14 and a line of 2. The last row of the report has
        // no successor to bring out its prices, hence the flag.
        if (waiting() == breaks_per_line || is_last) print_prices();
    }

private:
    int waiting() const { return static_cast<int>(prices_.size()); }

    void print_item(const Text<12>& code) {
        // A break whose item is not found is still printed, with its code and empty item facts.
        const ItemFacts item = find_item_(code).value_or(ItemFacts{});
        if (by_bin_) {
            pages_.line(item.bin_location.str() + "  Product: " + code.str() + "  " + item.description.str());
        } else {
            pages_.print(1, code);
            pages_.line(15, item.description.str() + " Bin Location: " + item.bin_location.str());
        }
        item_code_ = code;
    }

    // Place 0 starts at column 17 and place 13 at 17 + 13 * 8 = 121, ending in column 128.
    void print_figure(int place, const std::string& text) {
        constexpr int first_column = 17;
        pages_.print(first_column + place * length_of(figure_pattern), text);
    }

    // The first line break ends the quantities, the second ends the prices, and the third leaves a
    // blank line. Clearing the list makes the next figure start at place 0 again.
    void print_prices() {
        pages_.line();
        for (int place = 0; place < waiting(); ++place) print_figure(place, price_texts_(prices_[place]));
        pages_.line();
        pages_.line();
        prices_.clear();
    }

    Pages& pages_;
    const bool by_bin_;
    ItemFinder& find_item_;
    // Empty until the first item is printed, which tells `print` that no earlier item has to be
    // finished.
    std::optional<Text<12>> item_code_;
    /// Those of the quantities on the line in hand.
    std::vector<double> prices_;
    FigureTexts<float> quantities_{quantity_text};
    FigureTexts<double> price_texts_{price_text};
};

ReportOutcome report_breaks(Station& station) {
    const IVSPITEM ivspitem(station);
    SelectionScreen screen(station, title_for(station.shared),
                           {"Please specify product line to start", "Please specify product line to stop", "",
                            "Sort the report by 'I'tem or 'B'in location"});
    // Checked before the selection is asked, so the user does not answer questions for a report
    // without rows.
    if (ivspitem.count() == 0) {
        show_message(station, "Special inventory file is empty.");
        return ReportOutcome::abandoned;
    }
    BreakSelection selection;
    if (!ask_break_selection(screen, selection)) return ReportOutcome::abandoned;

    reports::show_sorting(station);
    // Used for the sort keys and again by the printer, which keeps a reference to it, so it has to
    // outlive both.
    ItemFinder find_item = item_finder(station);
    const std::vector<SortKey> keys = SelectSpecialItemRecords(ivspitem, selection, find_item);
    blank_row(station, reports::status_row);

    Pages pages(station, print_run(20, "Printing product [            ]"),
                [&](Pages& page) { SpecialItemReportHeading(page, selection); });
    BreakPrinter printer(pages, selection.by_bin(), find_item);
    // The last row is recognised by its address, which works only with references into `keys`, not
    // with copies. With no keys the function is not called, so `back` is never reached on an empty
    // list.
    pages.print_each(
        keys, [&](const SortKey& key) { printer.print(ivspitem.read(key.record), &key == &keys.back()); });
    pages.end_condensed();
    pages.finish();
    return ReportOutcome::finished;
}

}  // namespace
}  // namespace torvanek::pricing

namespace torvanek {

Handover OEKR(Station& station) {
    if (!SPIVPASS(station, "OEKR")) return master_program;
    reports::begin_report(station);
    // Runs for an abandoned report too; the outcome tells `end_report` which it was.
    return reports::end_report(station, "OEKR", pricing::report_breaks(station));
}

}  // namespace torvanek
