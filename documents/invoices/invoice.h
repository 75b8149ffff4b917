#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/firm.h"
#include "library/station.h"
#include "records/customers/terms.h"
#include "records/orders/document_header.h"

namespace torvanek::documents {

/// An invoice or credit note, with what else decides its wording.
struct Invoice {
    DocumentHeader header;
    std::optional<Terms> terms;
    Firm firm;
    std::string country_code = "C";
    /// The company's own.
    std::string gst_registration_number;
    bool credit_note_mode = false;
    bool french = false;
    bool shows_list_prices = true;

    bool prints_as_credit_note() const { return credit_note_mode || header.is_posted_credit_note(); }
    bool paid() const { return header.paid_flag == "Y"; }

    std::string worded(std::string_view in_english, std::string_view in_french) const {
        return std::string(french ? in_french : in_english);
    }
};

/// What the detail lines add up for the firms that print it with the totals.
struct DetailSums {
    double list_total = 0;
    double discount_given = 0;
};

/// Looks up the customer and the terms, and leaves the customer's record, or 0, in the shared block.
Invoice invoice_of(Station& station, const DocumentHeader& header);

}  // namespace torvanek::documents
