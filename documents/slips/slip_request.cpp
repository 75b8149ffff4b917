/*
 * Picks the documents for a slip run and returns their record numbers. Each header must pass the
 * request's filters before its lines are looked up, and one without live lines is dropped. Nothing
 * is kept between calls, and an empty result means that no document fits.
 */
#include "documents/slips/slip_request.h"

#include <map>

namespace torvanek::documents {
namespace {

bool is_due(const SlipRequest& request, const DocumentHeader& header) {
    if (header.status == DocumentStatus::order) return true;
    if (!request.reprint) return false;
    // An invoice number is compared only here, when an invoice is reprinted as something other
    // than a pick slip.
    return header.is_order() || (header.is_invoice() && request.kind != SlipKind::pick_slip &&
                                 request.invoice_numbers.holds(header.invoice_number));
}

bool is_requested(const SlipRequest& request, const DocumentHeader& header) {
    return request.customer.admits(header.customer_code) &&
           request.order_numbers.holds(header.order_number) &&
           (!request.by_ship_date || request.ship_dates.holds(header.ship_date)) && is_due(request, header);
}

}  // namespace

std::vector<RecordNumber> select_orders(Station& station, const SlipRequest& request) {
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    // A multimap keeps records that share an order number, in the order in which `ivtop.all()`
    // gave them.
    std::multimap<RightText<6>, RecordNumber> by_number;
    for (const auto& [record, header] : ivtop.all()) {
        if (is_requested(request, header) && !live_lines(ivbody, header).empty())
            by_number.emplace(header.order_number, record);
    }
    std::vector<RecordNumber> records;
    for (const auto& [number, record] : by_number) records.push_back(record);
    return records;
}

}  // namespace torvanek::documents
