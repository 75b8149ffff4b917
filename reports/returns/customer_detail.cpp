/*
 * Prints the selected credit notes in order of bill-to code, date and number, with subtotals for
 * each bill-to. A first pass over the documents sorts just a key and a record number for each; the
 * second pass reads each note again by that number and hands it to one DetailPrinter. The printer
 * remembers the bill-to and the fiscal period of the note before, and a change in them decides
 * when subtotals and sales figures are due. So the notes must arrive sorted, and the last group
 * needs a closing call of its own.
 */
#include <algorithm>
#include <utility>

#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "library/dates/fiscal_periods.h"
#include "platform/number_text.h"
#include "records/customers/customer_files.h"
#include "records/statistics/customer_sales.h"
#include "reports/frame/remembered.h"
#include "reports/returns/returns_pages.h"

namespace torvanek::reports {
namespace {

struct SalesToDate {
    double month = 0;
    double year = 0;
};

/// The customer's sales of the month and of the year up to it, as posting keeps them.
SalesToDate sales_to_date(const CustomerSales& sales, int month) {
    // The month asked for is also the last one added to the year. With sales of 100.00, 50.25 and
    // 20.10 in months 1 to 3, month 3 gives 20.10 for the month and 170.35 for the year.
    SalesToDate sums = {.month = FNROUND(sales.month(month).sales_amount, 2)};
    for (int earlier = 1; earlier <= month; ++earlier)
        sums.year = FNROUND(sums.year + sales.month(earlier).sales_amount, 2);
    return sums;
}

/// The first comment that follows the line.
std::string reason_for(DocumentLines::const_iterator line, DocumentLines::const_iterator end) {
    // The search does not stop at the next product, so two products followed by a single comment
    // both get it as their reason.
    const auto comment = std::find_if(line, end, [](const Numbered<DocumentLine>& later) {
        return later.fields.is_comment() && !later.fields.description.blank();
    });
    return comment == end ? "Reason of return not indicated" : comment->fields.description.trimmed();
}

using SalesRecords = decltype(Customer::sales_history_year);

Remembered<SalesRecords> sales_record_finder(Station& station) {
    return Remembered<SalesRecords>([customers = CustomerFiles(station)](std::string_view code) {
        const auto customer = find_customer(customers, code);
        return customer ? customer->fields.sales_history_year : SalesRecords{};
    });
}

class DetailPrinter {
public:
    DetailPrinter(Pages& pages, const ReturnsSelection& selection)
        : pages_(pages),
          selection_(selection),
          ivbody_(pages.station()),
          sales_records_(sales_record_finder(pages.station())) {}

    void print(const DocumentHeader& note) {
        pages_.show(36, note.bill_to());
        pages_.show(57, note.invoice_number);
        const int period = fiscal_period(pages_.station().shared, note.invoice_date);
        // An empty `bill_to_` differs from any code, so the first note opens a group, but has no
        // subtotals to print before it.
        const bool new_bill_to = bill_to_ != note.bill_to();
        if (new_bill_to && bill_to_) print_subtotals();
        // Sales are looked up when the bill-to or the period changes; further notes of the same
        // group and period get zeros, which end_with_sales leaves unprinted.
        const SalesToDate sales = new_bill_to || period != period_ ? sales_of(note, period) : SalesToDate{};
        bill_to_ = note.bill_to();
        period_ = period;

        pages_.keep_free(returns_foot_lines + 1);
        const DocumentLines lines = live_lines(ivbody_, note);
        bool first = true;
        // An admitted line takes two printed lines: the product with its figures and the month's
        // sales, then the reason and the year's sales. Customer, note number and sales go with the
        // first product alone.
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            if (!selection_.admits(line->fields)) continue;
            if (first) print_customer(note.customer_code, note.ship_to_name.trimmed());
            print_product(line->fields);
            end_with_sales(first ? sales.month : 0);
            if (first) print_customer(note.bill_to(), description_of(note));
            pages_.print(57, reason_for(line, lines.end()));
            end_with_sales(first ? sales.year : 0);
            pages_.keep_free(returns_foot_lines);
            first = false;
        }
        pages_.line();
        pages_.keep_free(returns_foot_lines);
    }

    void print_subtotals() {
        for (int column : returns_figure_columns) pages_.print(column, "---------");
        pages_.line();
        // The exchange also clears the sums, so that the next bill-to starts from zero.
        print_return_figures(pages_, std::exchange(subtotals_, {}));
        pages_.line();
        pages_.line();
    }

private:
    static std::string description_of(const DocumentHeader& note) {
        return "CN #" + trim_left(note.invoice_number) + " processed " + FNDATEDOTS(note.invoice_date) + ".";
    }

    /// None for a date beyond the open fiscal years.
    SalesToDate sales_of(const DocumentHeader& note, int period) {
        if (period == 0) return {};
        Station& station = pages_.station();
        const int year = fiscal_year_of(period);
        // Years count from 1 and the history from 0, so a period in year 2 takes the entry at
        // index 1. A record number of zero or less means there is no sales record to read.
        const RecordNumber record = sales_records_(note.customer_code).at(year - 1);
        if (record <= 0) return {};
        return sales_to_date(ARSALE(station, year_code(station.shared, year)).read(record),
                             period_in_year(period));
    }

    void print_customer(const Text<6>& code, std::string_view text) {
        pages_.print(1, code);
        pages_.print(8, text);
    }

    void print_product(const DocumentLine& line) {
        const std::array<double, 3> figures = {FNROUND(line.ordered_qty, 4), FNROUND(line.shipped_qty, 4),
                                               line.extension};
        pages_.print(44, line.item_code);
        pages_.print(57, line.description);
        print_return_figures(pages_, figures);
        // The sums keep two places, quantities included: 1.2345 added twice gives 1.23 and then
        // 2.46.
        for (std::size_t i = 0; i < figures.size(); ++i)
            subtotals_[i] = FNROUND(subtotals_[i] + figures[i], 2);
    }

    void end_with_sales(double amount) {
        if (amount != 0) pages_.print(123, picture("#######.##", amount));
        pages_.line();
    }

    Pages& pages_;
    const ReturnsSelection& selection_;
    IVBODY ivbody_;
    Remembered<SalesRecords> sales_records_;
    std::optional<Text<6>> bill_to_;
    int period_ = 0;
    /// The quantity credited, the quantity returned to stock, and the amount.
    std::array<double, 3> subtotals_{};
};

}  // namespace

void report_customer_detail(Station& station, const ReturnsSelection& selection) {
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    const auto in_range = [&](const Numbered<DocumentLine>& line) { return selection.admits(line.fields); };
    SortedKeys<Integer> keys(station, returns_sort_plan());
    select_returns(station, selection, [&](const Document& document) {
        const auto& [record, note] = document;
        // With a product range, a note that has no product in it is dropped before the sort;
        // otherwise it would still print a blank line and could open a group with empty subtotals.
        if (selection.products.all() || std::ranges::any_of(live_lines(ivbody, note), in_range))
            keys.add(note.bill_to().str() + note.invoice_date.str() + note.invoice_number.str(), record);
    });
    if (keys.empty()) return;

    Pages pages = returns_pages(station, selection);
    DetailPrinter printer(pages, selection);
    // When the printing is broken off, the last group gets no subtotals, but the pages are
    // finished all the same.
    if (pages.print_each(keys, [&](const Keyed<Integer>& key) { printer.print(ivtop.read(key.link)); }))
        printer.print_subtotals();
    pages.finish();
}

}  // namespace torvanek::reports
