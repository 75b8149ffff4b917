/*
 * Prints rebates of one origin as columns on numbered pages, with a running duty total at the end.
 * The constructor starts the first page, print adds a row and changes page when the form is nearly
 * full, and finish writes the total, feeds the form and ends condensed printing. The methods share
 * count_, whose line number decides the page breaks, so a printed row has to go through end_line
 * to be counted.
 */
#include "utilities/duty/listing_pages.h"

#include <cmath>
#include <utility>

#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::utilities {
namespace {

constexpr int heading_lines = 8;
constexpr int foot_lines = 6;
constexpr int duty_column = 125;

// Whole quantities print without decimals and others with two: 12 gives "12" and 2.5 gives "2.50",
// in six columns either way.
std::string quantity_text(float quantity) {
    const bool whole = FNROUND4(quantity - std::floor(quantity)) == 0;
    return picture(whole ? "######" : "###.##", quantity);
}

}  // namespace

ListingPages::ListingPages(Station& station, TextRange dates, Origin origin)
    : station_(station), dates_(std::move(dates)), origin_(origin) {
    if (station.shared.condensed_reports) printer_.control(station.shared.printer_condensed_on);
    print_heading();
}

void ListingPages::print(const DutyRebate& rebate) {
    // Checked before the row is begun, so a heading cannot split one. With a form of 66 lines, a
    // row that finds the count at 61 starts a new page.
    if (count_.line > station_.shared.form_length - foot_lines) print_heading();
    printer_.print(trim_right(rebate.invoice_number));
    printer_.print(9, rebate.supplier_code.trimmed());
    printer_.print(17, rebate.division);
    printer_.print(21, rebate.profit_center);
    printer_.print(25, rebate.customer_code.trimmed());
    printer_.print(33, rebate.bill_to_name.trimmed());
    printer_.print(70, rebate.po_number.trimmed());
    printer_.print(79, FNDATEDOTS(rebate.invoice_date));
    printer_.print(89, rebate.item_code.str() + static_cast<char>(origin_));
    printer_.print(103, rebate.serial_number.trimmed());
    printer_.print(115, quantity_text(rebate.quantity));
    end_line(duty_column, picture("#####.##", rebate.duty_amount));
    duty_total_ += rebate.duty_amount;
}

void ListingPages::print_cancelled() {
    end_line(57, "- Report Printing Cancelled -");
}

void ListingPages::finish() {
    end_line(duty_column, "--------");
    // The total's picture is two characters longer than a row's, so it starts two columns further
    // left to keep the decimal points in line.
    end_line(duty_column - 2, picture("$######.##", duty_total_));
    SPTOF(station_, count_);
    if (station_.shared.condensed_reports) printer_.control(station_.shared.printer_condensed_off);
}

void ListingPages::print_heading() {
    const SHAREDBLOCK& shared = station_.shared;
    SPTOF(station_, count_);
    printer_.print(trim_right(shared.company_name));
    end_line(125, picture("Page ###", count_.page));
    SPTITLE(
        station_,
        origin_ == Origin::domestic ? "Duty Rebates Listing (Domestic)" : "Duty Rebates Listing (Imported)",
        report_width, shared.condensed_reports);
    printer_.print(FNDATEDOTS(shared.accounting_date));
    SPTITLE(station_, SPREPDAT(dates_.first) + " - " + SPREPDAT(dates_.last), report_width,
            shared.condensed_reports);
    printer_.line();
    printer_.line(
        "Invoice Suppl-"
        "  Dv  PC  Ship              C u s t o m e r  "
        "          P.O.     Invoice   Product       Serial    Quantity"
        "        Duty");
    printer_.line(
        "Number  ier   "
        "          To                                 "
        "          Number   Date      Code          Number            "
        "     Rebates");
    printer_.line(repeated('-', report_width));
    printer_.line();
    // Set outright, because the heading also prints lines that do not pass through end_line.
    count_.line = heading_lines;
}

void ListingPages::end_line(int column, std::string_view text) {
    printer_.tab(column);
    printer_.line(text);
    ++count_.line;
}

}  // namespace torvanek::utilities
