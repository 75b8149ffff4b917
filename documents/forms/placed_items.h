#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "documents/forms/addresses.h"
#include "records/customers/terms.h"
#include "records/parameters/form_layout.h"

namespace torvanek::documents {

/// What the heading of a form says, by `HeadingField` and by `OrderInfoField`.
struct HeadingTexts {
    std::array<std::string, HeadingField::count> heading;
    std::array<std::string, OrderInfoField::count> order_info;
};

/// The document's values in English, without padding or captions. Each form adds its own
/// `HeadingField::invoice_number`, and changes what it words differently.
HeadingTexts heading_values(const DocumentHeader& header, const Address& sold_to,
                            const std::optional<Terms>& terms);

struct PlacedItem {
    int line = 0;
    int column = 0;
    std::string text;
    /// A `HeadingField`, or `HeadingField::count` plus an `OrderInfoField`.
    int field = 0;

    FormPosition position() const { return {line, column}; }
};

/// Every heading and order-information field, placed or not, in field order. `SPSTHEAP` gives print order.
std::vector<PlacedItem> heading_items(const FormLayout& layout, const HeadingTexts& texts);

struct DetailItem {
    int column = 0;
    /// An `InvoiceColumn` or a `SlipColumn`.
    int field = 0;
};

/// The detail fields that have a column, from left to right.
std::vector<DetailItem> detail_items(const FormLayout& layout, Form form);

}  // namespace torvanek::documents
