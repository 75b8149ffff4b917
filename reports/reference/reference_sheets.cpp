/*
 * Prints reference sheets for one group of sales reps: each bill-to customer with its address,
 * followed by what it was invoiced in each fiscal period. `select_invoices` reads the invoice file
 * of each period in the date range and adds a sort key for every invoice admitted. The printing
 * loop walks the sorted keys, fetches each invoice again from its period's file and hands it to
 * `SheetPrinter`. That class adds up amounts until the bill-to changes, so it depends on the keys
 * bringing a customer's invoices one after another.
 */
#include "reports/reference/reference_sheets.h"

#include <map>

#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "library/dates/fiscal_periods.h"
#include "platform/number_text.h"
#include "records/customers/customer_files.h"
#include "reports/frame/report_frame.h"
#include "reports/orders/order_fields.h"
#include "reports/reference/sheet_selection.h"

namespace torvanek::reports {
namespace {

constexpr int reading_row = 23;
constexpr int foot_lines = 7;
constexpr int name_column = 44;
constexpr int amount_column = 109;

/// A key is the group, two blanks, the bill-to and the period.
constexpr SortPlan sort_plan = {.key_width = 11, .run_size = 1000, .sorting_at = Position{reading_row, 58}};

// The columns passed to `show` in `SheetPrinter::print` are the gaps in this text. It starts at
// column 8, so the first bracket is at 22 and the salesrep goes to 23; the invoice, period and
// date follow at 37, 53 and 63.
constexpr PrintRun print_run = {
    .progress_at = {24, 8},
    .progress = "Printing Srep [   ] Invoice [      ] Period [  ] Date [        ]",
    .halt_row = 23};

void select_invoices(Station& station, const SheetSelection& selection, SortedKeys<Integer>& keys) {
    const auto period_of = [&](std::string_view date) {
        const int period = fiscal_period(station.shared, date);
        // A date for which no positive period comes back is taken to lie in the last period.
        return period > 0 ? period : last_period;
    };
    station.screen.print({reading_row, 22}, "Reading records [     ] [        ].");
    for (int period = period_of(selection.dates.first); period <= period_of(selection.dates.last); ++period) {
        // Each period has a file of its own, and a period without one is passed over.
        const auto arprof = ARPROF::if_on_file(station, period);
        if (!arprof) continue;
        for (const auto& [record, invoice] : arprof->all()) {
            // The loop only narrows the search to whole periods. The date is tested again here, as
            // the first and last period can hold invoices outside the range.
            if (!selection.admits(invoice)) continue;
            // The parentheses matter: `group` is a char, and adding it to the literal directly
            // would move a pointer instead of joining text. Group 3, bill-to ABC123 and period 4
            // give "3  ABC12304", 11 characters. The period has two digits so that 10 sorts after
            // 04 and can be cut off the end again.
            keys.add(selection.group + ("  " + invoice.bill_to_code.str()) + two_digits(period), record);
            station.screen.print({reading_row, 39}, picture("#####", keys.run_count()));
            station.screen.print({reading_row, 47}, FNDATEDOTS(invoice.document_date));
        }
    }
    keys.write_run();
    blank_row(station, reading_row);
}

void print_heading(Pages& pages, const TextRange& dates) {
    pages.title(sheets_title);
    pages.title(SPREPDAT(dates.first) + " To " + SPREPDAT(dates.last));
    pages.title("(Sorted by salesreps)");
    pages.line();
    pages.line(
        "Srp   S r p                       Bill to  N a m e   "
        "a n d                      Phone            Invoice          Total   Additional");
    pages.line(
        "      N a m e                     Code     "
        "A d d r e s s                        Number           Month           Amount   Comment");
    pages.rule();
}

/// What a customer was invoiced in one period. Where that spans two months, the later one names it.
struct PeriodSales {
    double amount = 0;
    std::string latest_date;

    // Takes the date's text up to its first blank, or all of it if there is none.
    std::string month() const {
        const std::string date = SPREPDAT(latest_date);
        return date.substr(0, date.find(' '));
    }
};

// Prints the sheet from invoices in key order. The group is printed once, the customer at each new
// bill-to, and the months only when the next customer or `finish` arrives, since the amounts are
// not complete earlier. It holds references to the pages and the reps, so both must outlive it.
class SheetPrinter {
public:
    SheetPrinter(Pages& pages, char group, const PickList& reps)
        : pages_(pages), group_(group), reps_(reps), customers_(pages.station()) {}

    void print(int period, const ProfitRecord& invoice) {
        pages_.show(23, invoice.salesrep_code);
        pages_.show(37, invoice.document_number);
        pages_.show(53, two_digits(period));
        pages_.show(63, FNDATEDOTS(invoice.document_date));

        // The count catches the first invoice, whose bill-to might equal the initial `bill_to_`.
        // That invoice prints the group and has no earlier months to print.
        if (invoices_ == 0 || invoice.bill_to_code != bill_to_) {
            invoices_ == 0 ? print_group(invoice.salesrep_code) : print_months();
            print_customer(invoice);
        }
        PeriodSales& sales = periods_[period];
        // Rounding after each addition keeps binary remainders from building up: 0.1 + 0.2 is
        // stored as 0.30 and not as a value slightly above it.
        sales.amount = FNROUND(sales.amount + invoice.document_total, 2);
        // Dates are compared as text, so this relies on their stored form sorting by date. The
        // empty starting value gives way to any date.
        sales.latest_date = std::max(sales.latest_date, invoice.document_date.str());
        total_ = FNROUND(total_ + invoice.document_total, 2);
        ++invoices_;
    }

    // Call this once, after the last invoice: it prints the months still held for the last
    // customer. Its own three lines fit in the seven that `end_line` has just kept free.
    void finish() {
        print_months();
        pages_.line(amount_column, "----------");
        pages_.print(name_column, picture("Total for all ##### invoices:", invoices_));
        pages_.line(amount_column, picture("$#######.##", total_));
        pages_.line(amount_column, "==========");
    }

private:
    void end_line() {
        pages_.line();
        pages_.keep_free(foot_lines);
    }

    // Leaves the line open, so that the first customer's code, name and phone number go beside the
    // salesrep on the same row.
    void print_group(const Text<3>& salesrep_code) {
        const auto rep = index_in(reps_, salesrep_code);
        pages_.print(1, std::string{group_});
        pages_.print(7, rep ? left(reps_[*rep].description, 12) : "Not on file");
    }

    /// The sheet is the bill-to's: its name stands over its address. An invoice names the customer that was
    /// shipped, which may be one of the bill-to's ship-to customers; only a bill-to that is not on file is
    /// named by the invoice.
    void print_customer(const ProfitRecord& invoice) {
        bill_to_ = invoice.bill_to_code;
        const auto found = find_customer(customers_, bill_to_);
        // For a bill-to that is not on file an empty customer stands in, which leaves the phone
        // number blank and skips the address lines.
        const Customer customer = found.value_or(Numbered<Customer>{}).fields;
        pages_.print(35, bill_to_);
        pages_.print(name_column, found ? customer.name.trimmed() : invoice.customer_name.trimmed());
        pages_.print(81, customer.phone_number.trimmed());
        end_line();
        for (const auto& address : {customer.address_line1, customer.address_line2, customer.address_line3}) {
            if (address.blank()) continue;
            pages_.print(name_column, address.trimmed());
            end_line();
        }
    }

    void print_months() {
        for (const auto& [period, sales] : periods_) {
            pages_.print(98, sales.month());
            pages_.print(amount_column, picture("$#######.##", sales.amount));
            pages_.print(123, "__________");
            end_line();
        }
        // Without this the next customer would start with these amounts. The line after it
        // separates the two customers.
        periods_.clear();
        end_line();
    }

    Pages& pages_;
    const char group_;
    const PickList& reps_;
    CustomerFiles customers_;
    Text<6> bill_to_;
    std::map<int, PeriodSales> periods_;
    int invoices_ = 0;
    double total_ = 0;
};

ReportOutcome report_reference_sheets(Station& station, const PickList& reps) {
    const auto selection = ask_sheet_selection(station);
    if (!selection) return ReportOutcome::abandoned;
    SortedKeys<Integer> keys(station, sort_plan);
    select_invoices(station, *selection, keys);
    if (keys.empty()) return ReportOutcome::finished;

    Pages pages(station, print_run, [&](Pages& page) { print_heading(page, selection->dates); });
    SheetPrinter printer(pages, selection->group, reps);
    // Keys run by customer first, so the periods start over with each one. Keeping the files in a
    // map opens each at most once. A record number means something only within its period's file,
    // which is why the period is taken from the last two characters of the key.
    std::map<int, ARPROF> files;
    const bool complete = pages.print_each(keys, [&](const Keyed<Integer>& key) {
        const int period = whole_part(value_of(right(key.key, 2)));
        printer.print(period, files.try_emplace(period, station, period).first->second.read(key.link));
    });
    // A halted run prints no total, as it would cover only some of the invoices, but its pages are
    // still finished.
    if (complete) printer.finish();
    pages.finish();
    return ReportOutcome::finished;
}

}  // namespace
}  // namespace torvanek::reports

namespace torvanek {

Handover OERF(Station& station) {
    station.shared.set_calling_program("OERF");
    reports::begin_report(station);
    const PickList reps = sales_rep_list(station);
    if (reps.size() > reports::most_sales_reps) return reports::leave_for_too_many_sales_reps(station);
    return reports::end_report(station, "OERF", reports::report_reference_sheets(station, reps));
}

}  // namespace torvanek
