#pragma once

#include <string>
#include <vector>

#include "dialogs/selection/answers.h"
#include "records/orders/documents.h"

namespace torvanek::documents {

// Each value is the letter that chooses it.
enum class SlipKind : char { pick_slip = 'I', packing_slip = 'A', confirmation = 'C' };
enum class LineOrder : char { by_product_line = 'L', by_product_code = 'C', as_entered = 'E' };

inline constexpr std::string_view all_product_lines = "???";

/// What the user asked to have printed.
struct SlipRequest {
    SlipKind kind = SlipKind::pick_slip;
    /// The ship-to customer.
    CodeFilter customer;
    TextRange order_numbers;
    TextRange invoice_numbers;
    bool by_ship_date = false;
    TextRange ship_dates;
    bool labels = false;
    bool reprint = false;
    LineOrder line_order = LineOrder::as_entered;
    /// For pick slips by product line; "?" matches any character.
    Text<3> product_lines = all_product_lines;
};

/// The `IVTOP` records of the documents that the request takes and that have a line, by order number.
std::vector<RecordNumber> select_orders(Station& station, const SlipRequest& request);

}  // namespace torvanek::documents
