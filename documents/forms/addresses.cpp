/*
 * Lays out the addresses of a header in one fixed line order, so that two of them can be compared
 * line by line.
 */
#include "documents/forms/addresses.h"

#include <algorithm>

namespace torvanek::documents {

Address ship_to_address(const DocumentHeader& header) {
    return {header.ship_to_name, header.ship_to_address_line1, header.ship_to_address_line2,
            header.ship_to_address_line3, header.ship_to_postal_code};
}

Address bill_to_address(const DocumentHeader& header) {
    return {header.bill_to_name, header.bill_to_address_line1, header.bill_to_address_line2,
            header.bill_to_address_line3, header.bill_to_postal_code};
}

Address sold_to_address(const DocumentHeader& header) {
    const Address bill_to = bill_to_address(header), ship_to = ship_to_address(header);
    // A blank bill-to line agrees with whatever the ship-to line holds, so a bill-to address left
    // wholly blank agrees, while one differing line is enough to disagree.
    const bool agree = std::ranges::equal(bill_to, ship_to, [](std::string_view bill, std::string_view ship) {
        return is_blank(bill) || bill == ship;
    });
    return header.bill_to_code == same_customer && agree ? ship_to : bill_to;
}

}  // namespace torvanek::documents
