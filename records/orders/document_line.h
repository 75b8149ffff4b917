#pragma once

#include <string>
#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// The item code of a line that sells something which is not in the inventory.
inline constexpr std::string_view non_stock_item = "NON";

/// One line of an order, credit note or invoice.
struct DocumentLine {
    RightText<6> document_number;
    Text<6> job_code;
    Text<6> customer_code;
    /// Blank on a comment line.
    Text<12> item_code;
    Text<2> location;
    Text<35> description;
    /// On a credit note, the quantity credited.
    Single ordered_qty;
    /// On a credit note, the quantity returned to stock.
    Single shipped_qty;
    Double unit_price;
    Single discount_percent;
    Text<2> unit_of_measure;
    /// The price and the cost are for this many units.
    Double price_multiplier;
    Reserved<8> spare_1;
    /// The amount to which the second tax is added.
    Single tax2_base;
    /// Stock units for each unit of the line; 0 for none.
    Single conversion_factor;
    Double extension;
    Double unit_cost;
    /// What posting put on back order.
    Single backordered_qty;
    Reserved<1> spare_2;
    /// The stock quantity of the whole line, where there is no conversion factor; 0 for none.
    Single total_multiplier;
    Reserved<13> spare_3;
    Single commission_percent;
    Long next_line_record;
    Reserved<11> reserved;

    /// A free record keeps its place in the chain, for the document's next save.
    bool is_free() const { return is_free_marker(item_code); }
    void mark_free() { item_code = free_marker(item_code.width); }

    bool is_comment() const { return item_code.blank(); }
    bool is_non_stock() const { return item_code == non_stock_item; }

    /// Names an item of the inventory.
    bool is_stock() const { return !is_free() && !is_comment() && !is_non_stock(); }

    /// On a job invoice, job costing writes 78 characters of text from `item_code` on.
    std::string job_text() const;
};
static_assert(sizeof(DocumentLine) == 170);

struct IVBODY : CountedFile<DocumentLine, CountHeader<Long, sizeof(DocumentLine)>> {
    explicit IVBODY(Station& station, Caller caller = Caller::current())
        : CountedFile(
              open_data_file(station, "IVBODY", sizeof(DocumentLine), other_files_refer_to_it, caller),
              Counted::all_records) {}
};

/// `quantity` of the line's units in stock units: times the conversion factor when the line has one, else
/// its total multiplier when it has one.
double stock_quantity(const DocumentLine& line, double quantity);

/// The quantity that is priced and taxed: the stock quantity shipped, or on a credit note credited.
double effective_quantity(const DocumentLine& line, bool credit_note);

/// How many units the price is for: at least 1.
double pricing_unit(const DocumentLine& line);

/// The price of one stock unit after the line's discount, not rounded.
double net_unit_value(const DocumentLine& line);

/// The amount of the line to the cent: what belongs in `extension`.
double line_extension(const DocumentLine& line, bool credit_note);

/// What the document's lines come to before the overall discount, once `line` is added to the `subtotal` of
/// those before it: the line's own amount is not rounded, the sum is kept to the cent. A comment adds
/// nothing.
double subtotal_with(double subtotal, const DocumentLine& line, bool credit_note);

}  // namespace torvanek
