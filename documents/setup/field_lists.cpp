/*
 * Builds the tables of fields for the set-up screens, with names and print lengths that vary by
 * form and country. The public functions hand their entries to listed, which picks the length for
 * the form and makes the rows. The order is tied to the stored layout: detail_screen, for one,
 * pairs entry n with detail_columns at n, so an entry moved, added or removed here shifts the
 * positions of those after it.
 */
#include "documents/setup/field_lists.h"

namespace torvanek::documents {
namespace {

struct FieldName {
    const char* name;
    int length;
    /// With its caption; 0 where that is the same.
    int picking_slip_length = 0;
};

// A picking slip takes its own length where one is given: Sold to Code is 15 there and 6 on the
// other forms, while Sold to Name stays at 30.
FieldList listed(Form form, const std::vector<FieldName>& names) {
    FieldList fields;
    for (const auto& [name, length, picking_slip_length] : names) {
        const bool own_length = form == Form::picking_slip && picking_slip_length > 0;
        fields.push_back({.name = name, .max_length = own_length ? picking_slip_length : length});
    }
    return fields;
}

}  // namespace

FieldList heading_fields(Form form, std::string_view country_code) {
    // A code other than U gets Postal Code in place of Zip Code. The twelfth entry is the invoice
    // number on an invoice and the customer's telephone number on the slips, in the same position.
    const bool us = country_code == "U", invoice = form == Form::invoice;
    return listed(form,
                  {{"Sold to Code", 6, 15},
                   {"Sold to Name ", 30},
                   {"Sold to Address 1", 30},
                   {"Sold to Address 2", 30},
                   {"Sold to Address 3", 30},
                   {us ? "Sold to Zip Code" : "Sold to Postal Code", 14},
                   {"Shipping Name", 30},
                   {"Shipping Address 1", 30},
                   {"Shipping Address 2", 30},
                   {"Shipping Address 3", 30},
                   {us ? "Shipping Zip Code" : "Shipping Postal Code", 14},
                   invoice ? FieldName{"Invoice Number", 6} : FieldName{"Customer Telephone Number", 14, 28},
                   {"Invoice Date", invoice ? 10 : 8, 22}});
}

FieldList order_info_fields(Form form, std::string_view country_code) {
    const bool us = country_code == "U";
    // The cancellation date has length 0 on every form but keeps its place, so that the entries
    // after it stay in step with the layout.
    return listed(form, {{"P.O./Contract Number", 7, 21},
                         {"P.O. Date", 10, 22},
                         {"Order Number", 6, 20},
                         {"Order Date", 10, 22},
                         {"Order Cancellation Date", 0},
                         {"Sales Representative", 3, 13},
                         {form == Form::invoice ? "Shipping Date" : "Requested Shipping Date", 10, 32},
                         {"Ship Via ", 30, 40},
                         {"Delivery", 3, 13},
                         {"Number of Cartons", 5, 16},
                         {us ? "Other Tax Number" : "GST Status", 8, 13},
                         {us ? "Local Tax Number" : "P.S.T. Number", 8, 13},
                         {"Terms ", 12, 19},
                         {"Statement Comment", 30, 43}});
}

FieldList detail_fields(Form form) {
    // The same index can mean different fields: 2 is the backordered quantity on an invoice and
    // the bin location on a slip. The discount's index, 9, has to agree with
    // InvoiceColumn::discount, by which ask_column recognizes it.
    if (form == Form::invoice) {
        return listed(form, {{"Quantity Ordered", 6},
                             {"Quantity Shipped", 6},
                             {"Quantity Backordered", 6},
                             {"Product Code", 12},
                             {"Product Description", 35},
                             {"Job Number", 6},
                             {"Suggested List Price", 8},
                             {"Selling Price", 8},
                             {"Unit of Measure", 2},
                             {"Discount", 5},
                             {"Extension", 10},
                             {"Vendor Product Code", 12}});
    }
    return listed(form, {{"Quantity Ordered", 6, 7},
                         {"Quantity Shipped", 6, 7},
                         {"Bin Location", 6, 8},
                         {"Product Code", 12},
                         {"Product Description", 35},
                         {"List Price", 10},
                         {"Unit of Measure", 2},
                         {"Quantity Packed", 6},
                         {"Extension", 10, 12}});
}

FieldList summary_fields(std::string_view country_code) {
    // One length serves all six amounts, and they need no picking slip length because the form
    // passed is the invoice.
    constexpr int length = 11;
    const bool us = country_code == "U";
    return listed(Form::invoice, {{"Subtotal", length},
                                  {us ? "Other taxable" : "GST taxable", length},
                                  {us ? "Local taxable" : "PST taxable", length},
                                  {us ? "Other amount" : "GST amount", length},
                                  {us ? "Local amount" : "PST amount", length},
                                  {"Invoice total", length}});
}

}  // namespace torvanek::documents
