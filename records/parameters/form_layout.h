#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/parameters/system_parameters.h"

namespace torvanek {

enum class Form { invoice, picking_slip, packing_slip };

// The fields of a form in the order of the set-up screens. They index the tables of a layout:
// `layout.heading[HeadingField::sold_to_name]`.

struct HeadingField {
    enum {
        sold_to_code,
        sold_to_name,
        sold_to_address_1,
        sold_to_address_2,
        sold_to_address_3,
        sold_to_postal_code,
        shipping_name,
        shipping_address_1,
        shipping_address_2,
        shipping_address_3,
        shipping_postal_code,
        invoice_number,
        /// The slips have this where the invoice has its number.
        telephone_number = invoice_number,
        invoice_date,
        count
    };
};

struct OrderInfoField {
    enum {
        po_number,
        po_date,
        order_number,
        order_date,
        cancellation_date,
        sales_rep,
        ship_date,
        ship_via,
        delivery,
        cartons,
        tax2_status,
        tax1_number,
        terms,
        comment,
        count
    };
};

struct InvoiceColumn {
    enum {
        ordered,
        shipped,
        backordered,
        product_code,
        description,
        job_number,
        list_price,
        selling_price,
        unit_of_measure,
        discount,
        extension,
        vendor_code,
        count
    };
};

struct SlipColumn {
    enum {
        ordered,
        shipped,
        bin_location,
        product_code,
        description,
        list_price,
        unit_of_measure,
        packed,
        extension,
        count
    };
};

/// The invoice's figures before its total.
struct SummaryField {
    enum { subtotal, tax2_taxable, tax1_taxable, tax2_amount, tax1_amount, count };
};

/// What stands between two detail items. Any other value counts as `nothing`.
struct DetailSeparator {
    enum { blank_line = 1, printed_line = 2, nothing = 3 };
};

/// Lines and columns count from 1.
struct FormPosition {
    int line = 0;
    int column = 0;

    /// A heading field that is not placed is left out; a summary field follows the last item.
    bool placed() const { return line > 0 && column > 0; }
    bool operator==(const FormPosition&) const = default;
};

/// Where the fields of one pre-printed form go.
struct FormLayout {
    std::array<FormPosition, HeadingField::count> heading;
    std::array<FormPosition, OrderInfoField::count> order_info;
    /// By `InvoiceColumn` or `SlipColumn`. A field at column 0 is not printed.
    std::array<int, InvoiceColumn::count> detail_columns{};
    int detail_start_line = 0;
    /// The most detail lines that one form takes.
    int detail_line_count = 0;
    int detail_separator = 0;
    std::array<FormPosition, SummaryField::count> summary;
    FormPosition total;
    int form_physical_lines = 0;
    int characters_per_inch = 0;
    /// Invoice only: discount amounts get lines of their own.
    bool discount_lines = false;
    std::array<Text<35>, 2> general_messages;
    /// The packing slip has none.
    std::array<Text<30>, 5> header_lines;
    /// Invoice only: where the first header line goes.
    FormPosition header_position;

    bool operator==(const FormLayout&) const = default;
};

bool form_is_set_up(const SYSPARAM& sysparam, Form form);

/// Whether or not the form is set up. What was never written reads as 0 or blank, and a detail column outside
/// 0 to 255 as 0.
FormLayout read_form_layout(const SYSPARAM& sysparam, Form form);

/// The form is set up from then on. Inside an update that holds `SYSPARAM`.
void write_form_layout(const SYSPARAM& sysparam, Form form, const FormLayout& layout);

/// The length of a shipping label in inches, as it was typed; empty when it never was.
std::string label_length(const SYSPARAM& sysparam);

/// Inside an update that holds `SYSPARAM`.
void write_label_length(const SYSPARAM& sysparam, std::string_view inches);

}  // namespace torvanek
