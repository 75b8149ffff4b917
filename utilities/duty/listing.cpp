/*
 * Prints the rebates within a range of dates, as one listing for each origin asked for. A listing
 * first gathers the matching rebates of the periods as small sort entries, sorts these by
 * supplier, invoice and period, and then reads each record again to print it. The origin is tested
 * in that second pass, since it takes a look at the item file. The output device is set up once,
 * ahead of the first listing, so both origins go to the same place.
 */
#include "utilities/duty/listing.h"

#include <cstdlib>
#include <tuple>
#include <vector>

#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "library/dates/fiscal_periods.h"
#include "library/printing/destinations.h"
#include "library/printing/print_job.h"
#include "library/printing/printer_setup.h"
#include "library/screen/screen_text.h"
#include "records/items/item_files.h"
#include "utilities/duty/listing_pages.h"

namespace torvanek::utilities {
namespace {

constexpr Position progress_at = {20, 19};
constexpr int progress_width = 50;

struct SortEntry {
    Text<6> supplier_code;
    RightText<6> invoice_number;
    int period = 0;
    RecordNumber record = 0;

    // The views point into the entry itself, so a key must not be kept while entries are being
    // moved. The record number is not part of it, which leaves the order within one invoice and
    // period open.
    auto key() const { return std::tuple(supplier_code.view(), invoice_number.view(), period); }
};

/// The listing of one origin. Esc stops the gathering or the printing; the total follows even then.
class Listing {
public:
    Listing(Station& station, const TextRange& dates, const ListingSelection& selection, Origin origin)
        : station_(station), dates_(dates), selection_(selection), origin_(origin) {}

    void print() {
        std::vector<SortEntry> entries = gather();
        SPIHEAPS(entries, &SortEntry::key);
        for (const SortEntry& entry : entries) {
            if (cancelled()) break;
            // Neighbouring entries may come from different periods, so the file is chosen anew for
            // each entry.
            const DutyRebate rebate = IVDUTY(station_, entry.period).read(entry.record);
            if (origin_of_item(rebate) != origin_) continue;
            show(rebate);
            pages_.print(rebate);
        }
        // Reached after a break too, which is how the total still gets printed.
        pages_.finish();
    }

private:
    std::vector<SortEntry> gather() {
        std::vector<SortEntry> entries;
        const int last = fiscal_period(station_.shared, dates_.last);
        for (int period = fiscal_period(station_.shared, dates_.first); period <= last && !cancelled();
             ++period) {
            // A period whose file was never created is passed over without a message.
            const auto ivduty = IVDUTY::if_on_file(station_, period);
            if (!ivduty) continue;
            for (const auto& [record, rebate] : ivduty->all()) {
                // Needed for the first and last period, whose files may hold invoices from outside
                // the dates.
                if (!is_selected(rebate)) continue;
                show(rebate);
                entries.push_back({rebate.supplier_code, rebate.invoice_number, period, record});
            }
        }
        return entries;
    }

    bool is_selected(const DutyRebate& rebate) const {
        // The duty is tested as it would be rounded to cents: 0.004 counts as zero and is left
        // out, while 0.01 and -2.50 are listed.
        return dates_.holds(rebate.invoice_date) && selection_.invoices.holds(rebate.invoice_number) &&
               selection_.suppliers.holds(rebate.supplier_code) && FNROUND(rebate.duty_amount, 2) != 0;
    }

    /// An item that is no longer on file counts as domestic.
    Origin origin_of_item(const DutyRebate& rebate) const {
        const auto item = find_item(items_, rebate.item_code, rebate.division);
        return item ? origin_of(item->fields) : Origin::domestic;
    }

    // More than a test: when it is true, the cancellation has also been put on the pages, so a
    // caller should stop asking then.
    bool cancelled() {
        if (!printing_halted(station_)) return false;
        pages_.print_cancelled();
        return true;
    }

    void show(const DutyRebate& rebate) const {
        station_.screen.print({progress_at.row, 38}, rebate.supplier_code);
        station_.screen.print({progress_at.row, 55}, rebate.invoice_number);
    }

    // The order matters: `items_` and `pages_` are built from the members above them, and members
    // are initialised in the order of declaration.
    Station& station_;
    const TextRange& dates_;
    const ListingSelection& selection_;
    const Origin origin_;
    const ItemFiles items_{station_};
    ListingPages pages_{station_, dates_, origin_};
};

/// The set-up offers a report file only while `printer_type` is negative.
void ready_printer_or_file(Station& station) {
    int& type = station.shared.printer_type;
    // Works for either sign. A type of 3 is -3 during the set-up, and taking the absolute value
    // afterwards keeps a type chosen there while making it positive again.
    type = -std::abs(type);
    SPREADY(station, {.row = progress_at.row});
    type = std::abs(type);
}

}  // namespace

void print_listing(Station& station, const TextRange& dates, const ListingSelection& selection) {
    std::vector<Origin> origins = {Origin::domestic, Origin::imported};
    // The cast requires the other values of `kind` to match those of `Origin`.
    if (selection.kind != both_origins) origins = {static_cast<Origin>(selection.kind)};

    ready_printer_or_file(station);
    for (Origin origin : origins) {
        station.screen.print(progress_at, "Printing supplier [      ] invoice [      ]");
        show_progress(station, 24, "Press <esc> to halt printing.");
        Listing(station, dates, selection, origin).print();
        station.screen.print(progress_at, blanks(progress_width));
        // The end of a job marks the end of a report file, and readers would stop there.
        if (!station.shared.print_to_screen || origin == origins.back()) SPSPOOL(station);
    }
    return_from_file(station);
}

}  // namespace torvanek::utilities
