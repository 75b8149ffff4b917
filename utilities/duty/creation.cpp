/*
 * Builds the rebate file of one fiscal period from the invoices. The collector goes through the
 * customers in key order, follows each one's chain of documents, and turns the stock lines of
 * those that earn rebates into records held in memory. Only when the whole set is known to fit is
 * a replacement file written and committed. Progress is reported through the caller's functions
 * along the way.
 */
#include "utilities/duty/creation.h"

#include <span>
#include <vector>

#include "library/dates/dates.h"
#include "library/dates/fiscal_periods.h"
#include "library/index/key_order.h"
#include "platform/files/update.h"
#include "records/customers/customer_files.h"
#include "records/items/item_files.h"
#include "records/orders/documents.h"
#include "utilities/duty/rebate_rules.h"

namespace torvanek::utilities {
namespace {

/// Finds the rebates of one period.
class Collector {
public:
    Collector(Station& station, int period, const CreationProgress& progress)
        : window_(period_window(station.shared, period)),
          progress_(progress),
          customers_(station),
          ivtop_(station),
          ivbody_(station),
          items_(station) {}

    /// Throws `FileFull` when they are too many for `ivduty`.
    std::vector<DutyRebate> collect_for(const IVDUTY& ivduty) {
        const MergedIndex index = customer_index(customers_);
        const KeyOrder codes(index);
        // Stops early once there are too many rebates, as the result is then thrown away in any
        // case.
        for (auto entry = codes.first(); entry && !overfull(); entry = codes.above(entry->key)) {
            const Customer customer = customers_.arcusts.read(entry->record);
            progress_.customer(entry->key, customer.name);
            add_documents_of(customer);
        }
        if (overfull()) throw FileFull(ivduty.name(), Caller::current());
        // Moves the rebates out, so a collector serves for one call.
        return std::move(rebates_);
    }

private:
    // A full file is still allowed: the vector has to grow past the capacity, not just reach it,
    // before this is true.
    bool overfull() const { return std::ssize(rebates_) > IVDUTY::capacity; }

    /// A link beyond the counted documents ends the chain.
    void add_documents_of(const Customer& customer) {
        const int count = ivtop_.count();
        RecordNumber record = customer.first_order;
        for (int visited = 0; record > 0 && record <= count + 1; ++visited) {
            // A chain without a loop cannot be longer than the number of documents. With 3 on
            // file, a fourth visit means that one has been seen before.
            if (visited == count) ivtop_.damaged(loop_in_documents_of(customer));
            const DocumentHeader document = ivtop_.read(record);
            const bool earns = earns_rebates(document, window_);
            // Progress is told of documents that earn nothing as well, so the caller can clear
            // what it showed for the one before.
            progress_.document(document, earns);
            if (earns) add_lines_of(document);
            record = document.next_order_record;
        }
    }

    void add_lines_of(const DocumentHeader& document) {
        const DocumentLines lines = line_records(ivbody_, document);
        for (auto line = lines.begin(); line != lines.end() && !overfull(); ++line) {
            if (!line->fields.is_stock()) continue;
            const auto item = find_item(items_, line->fields.item_code, line->fields.location);
            if (!item) continue;
            // A line may yield any number of rebates. The lines behind it are passed along because
            // its serial numbers are read from them.
            const auto added = rebates_of_line(document, line->fields, item->fields,
                                               leading_serials({line + 1, lines.end()}));
            rebates_.insert(rebates_.end(), added.begin(), added.end());
        }
    }

    const TextRange window_;
    const CreationProgress& progress_;
    const CustomerFiles customers_;
    const IVTOP ivtop_;
    const IVBODY ivbody_;
    const ItemFiles items_;
    std::vector<DutyRebate> rebates_;
};

}  // namespace

TextRange period_window(const SHAREDBLOCK& shared, int period) {
    // A period that ends on 28 March is covered from 1 to 28 March.
    const std::string end = period_end_date(shared, period);
    return {first_of_month(end), end};
}

void create_period(Station& station, int period, const CreationProgress& progress) {
    Collector collector(station, period, progress);
    const IVDUTY ivduty(station, period);
    // Sole use is obtained before collecting, and the replacement is requested afterwards, so
    // `FileFull` leaves this function before there is a new file to deal with.
    Update update(station.files, {sole_use(ivduty)});
    const std::vector<DutyRebate> rebates = collector.collect_for(ivduty);

    const RecordFile new_file = update.replacement_for(ivduty);
    // Record 1 holds the count and the rebates start at record 2: three of them take records 2 to
    // 4.
    new_file.write_as(1, CountHeader<Integer, sizeof(DutyRebate)>{.record_count = rebates.size()});
    // The vector goes out as one block of raw bytes, so the memory layout of `DutyRebate` is also
    // the layout of the file.
    if (!rebates.empty()) new_file.write_bytes(2, std::as_bytes(std::span(rebates)));
    update.commit();
}

}  // namespace torvanek::utilities
