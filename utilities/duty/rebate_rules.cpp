/*
 * Decides which documents earn duty rebates and turns their lines into rebate records.
 * earns_rebates screens the document, leading_serials collects serial numbers from its opening
 * comment lines, and rebates_of_line combines document, line, item and those serials into the
 * records. The functions keep no state, so the caller passes the results from one to the next.
 */
#include "utilities/duty/rebate_rules.h"

#include <algorithm>
#include <utility>

#include "library/common/rounding.h"
#include "platform/number_text.h"

namespace torvanek::utilities {
namespace {

constexpr std::string_view serial_mark = "S/N";
constexpr std::string_view not_available = "N/A";

/// All but the serial number, the quantity and the amounts.
DutyRebate rebate_heading(const DocumentHeader& document, const DocumentLine& line, const Item& item) {
    // A document billed to its own customer carries same_customer as bill-to code; its ship-to
    // name and address then stand in for the billing ones.
    const bool pays_itself = document.bill_to_code == same_customer;
    return {.supplier_code = item.supplier_code.blank() ? not_available : item.supplier_code.view(),
            .order_number = document.order_number,
            .invoice_number = document.invoice_number,
            .customer_code = document.customer_code,
            .bill_to_code = document.bill_to(),
            .bill_to_name = pays_itself ? document.ship_to_name : document.bill_to_name,
            .bill_to_address_line1 =
                pays_itself ? document.ship_to_address_line1 : document.bill_to_address_line1,
            .po_number = document.po_number,
            .invoice_date = document.invoice_date,
            .division = document.division,
            .profit_center = document.profit_center,
            .item_code = line.item_code};
}

}  // namespace

Origin origin_of(const Item& item) {
    return static_cast<Origin>(item.bin_location.view().front());
}

bool earns_rebates(const DocumentHeader& document, const TextRange& dates) {
    return (document.is_invoice() || document.status == DocumentStatus::posted_credit_note) &&
           dates.holds(document.invoice_date) && document.ship_via.view().ends_with("ND");
}

std::vector<std::string> leading_serials(std::span<const Numbered<DocumentLine>> lines) {
    std::vector<std::string> serials;
    for (const auto& [record, line] : lines) {
        // The first line that is not such a comment ends the search, so a later S/N comment is not
        // picked up.
        if (!line.is_comment() || !line.description.view().starts_with(serial_mark)) break;
        std::string serial;
        // The added comma closes the last serial number: "S/N 101, 102" gives 101 and 102, and the
        // empty text between comma and space is skipped.
        for (char character : line.description.str().substr(serial_mark.size()) + ",") {
            if (character != ' ' && character != ',') {
                serial += character;
            } else if (!serial.empty()) {
                serials.push_back(std::exchange(serial, {}));
            }
        }
    }
    return serials;
}

std::vector<DutyRebate> rebates_of_line(const DocumentHeader& document, const DocumentLine& line,
                                        const Item& item, const std::vector<std::string>& serials) {
    // Rounded per unit before it is multiplied: a duty of 1.234 on 3 units gives 1.23 * 3 = 3.69,
    // not 3.70.
    const double unit_duty = FNROUND(item.price_at_level(highest_price_level), 2);
    const double unit_tax = origin_of(item) == Origin::domestic ? FNROUND(item.federal_tax_amount, 2) : 0;
    const int count = serials.empty() ? 1 : std::min(nearest_even(line.shipped_qty), IVDUTY::capacity + 1);

    DutyRebate rebate = rebate_heading(document, line, item);
    // Shipping 3 units with two serial numbers gives three rebates of quantity 1, the third marked
    // N/A; without serial numbers it is one rebate of quantity 3.
    rebate.quantity = count == 1 ? line.shipped_qty.value() : 1;
    rebate.federal_tax_amount = FNROUND(rebate.quantity * unit_tax, 2);
    rebate.duty_amount = FNROUND(rebate.quantity * unit_duty, 2);
    if (rebate.duty_amount <= 0) return {};

    std::vector<DutyRebate> rebates;
    for (int unit = 0; unit < count; ++unit) {
        if (!serials.empty())
            rebate.serial_number = unit < std::ssize(serials) ? serials[unit] : not_available;
        rebates.push_back(rebate);
    }
    return rebates;
}

}  // namespace torvanek::utilities
