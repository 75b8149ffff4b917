/*
 * Turns a document header into the texts of a form and joins them to the places that the form's
 * layout gives them. The texts are gathered first, so that a form can change some before they are
 * placed. Detail columns come from the layout alone. In both lists an item carries its field
 * number, which still tells what it is after sorting.
 */
#include "documents/forms/placed_items.h"

#include "library/common/sorting.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

std::string tax2_status(const Text<8>& code) {
    if (code == "E") return "Extra";
    return code == "I" ? "Included" : code.trimmed();
}

std::string tax1_status(const Text<8>& code) {
    // A code other than C reads as in the function above, where an unknown one stands as it is and
    // a blank one gives no text.
    return code == "C" ? "Cost" : tax2_status(code);
}

void put_address(HeadingTexts& texts, int first_field, const Address& address) {
    // The five lines go to consecutive fields, so the heading fields from `first_field` on must
    // keep the order of `Address`. Running past the last field throws.
    for (std::string_view line : address) texts.heading.at(first_field++) = trim_right(line);
}

}  // namespace

HeadingTexts heading_values(const DocumentHeader& header, const Address& sold_to,
                            const std::optional<Terms>& terms) {
    HeadingTexts texts;
    texts.heading[HeadingField::sold_to_code] = header.customer_code.trimmed();
    put_address(texts, HeadingField::sold_to_name, sold_to);
    put_address(texts, HeadingField::shipping_name, ship_to_address(header));
    texts.heading[HeadingField::invoice_date] = SPSRPDAT(header.invoice_date);

    auto& info = texts.order_info;
    info[OrderInfoField::po_number] = header.po_number.trimmed();
    info[OrderInfoField::po_date] = SPSRPDAT(header.po_date);
    info[OrderInfoField::order_number] = header.order_number.trimmed();
    info[OrderInfoField::order_date] = SPSRPDAT(header.order_date);
    info[OrderInfoField::sales_rep] = header.salesrep_code.trimmed();
    info[OrderInfoField::ship_date] = SPSRPDAT(header.ship_date);
    info[OrderInfoField::ship_via] = header.ship_via.trimmed();
    info[OrderInfoField::delivery] = header.delivery_terms.trimmed();
    if (header.carton_count > 0) info[OrderInfoField::cartons] = picture("#####", header.carton_count);
    info[OrderInfoField::tax2_status] = tax2_status(header.tax2_code);
    info[OrderInfoField::tax1_number] = tax1_status(header.tax1_code);
    if (terms) info[OrderInfoField::terms] = terms->description.trimmed();
    info[OrderInfoField::comment] = header.comment.trimmed();
    return texts;
}

std::vector<PlacedItem> heading_items(const FormLayout& layout, const HeadingTexts& texts) {
    std::vector<PlacedItem> items;
    const auto add = [&](FormPosition at, const std::string& text) {
        // The number of items so far serves as the field number. That holds only while every field
        // is added in order, even one without a place; leaving one out would shift all those after
        // it.
        items.push_back({at.line, at.column, text, static_cast<int>(items.size())});
    };
    for (int field = 0; field < HeadingField::count; ++field)
        add(layout.heading[field], texts.heading[field]);
    for (int field = 0; field < OrderInfoField::count; ++field)
        add(layout.order_info[field], texts.order_info[field]);
    return items;
}

std::vector<DetailItem> detail_items(const FormLayout& layout, Form form) {
    const int count = form == Form::invoice ? int{InvoiceColumn::count} : int{SlipColumn::count};
    std::vector<DetailItem> items;
    items.reserve(count);
    for (int field = 0; field < count; ++field) items.push_back({layout.detail_columns[field], field});
    SPSTHEA2(items);
    // Each item got its number before the sort, so dropping the unplaced ones disturbs neither
    // order nor numbers.
    std::erase_if(items, [](const DetailItem& item) { return item.column <= 0; });
    return items;
}

}  // namespace torvanek::documents
