/*
 * Describes the tables of the master files: each function pairs the headings of one table with the
 * fields of the record it is given and with the check for each cell. Small helpers at the top hold
 * the rules that recur, such as required codes, percentages and flags, so a change there reaches
 * the tables that use them. A column without a rule here falls back on the default of the Column
 * constructor that fits its field.
 */
#include "suite/tables/master_columns.h"

namespace torvanek::suite {
namespace {

/// A code that every row must have.
template <int Width>
Column coded(const std::string& name, Text<Width>& field) {
    // The length limit comes from the field's own type, so widening the field widens the rule with
    // it. The default check of a text column would let a blank through.
    return {name, field, code(Width)};
}

// A blank passes, but a cell with something in it must meet the same rule as a required code.
template <int Width>
Column optional_code(const std::string& name, Text<Width>& field) {
    return {name, field, or_blank(code(Width))};
}

// Without this rule a Single would take amounts up to 9,999,999. An empty cell becomes 0.
Column percent(const std::string& name, Single& field) {
    return {name, field, number(0, 100)};
}

// Takes yes or no, and a blank where the table leaves the matter open.
Column flag(const std::string& name, Text<1>& field) {
    return {name, field, or_blank(yes_or_no())};
}

// Has no `or_blank`, unlike the flag above, so a row must name one of the seven methods.
Column method(const std::string& name, Text<1>& field) {
    return {name, field, one_of({"1", "2", "3", "4", "5", "6", "7"})};
}

// The heading is fixed because customer types and special prices both call the column by this
// name.
Column price_level(Text<1>& field) {
    return {"price_level", field, or_blank(one_of({"0", "1", "2", "3", "4"}))};
}

// The numeric Column constructor adds `or_blank` to this range, so an empty cell passes and is
// stored as 0. The value 999,999 is refused.
Column document_number(const std::string& name, Single& field) {
    return {name, field, whole_number(1, 999'998)};
}

// The field is a plain string without a width, so the limit is borrowed from the account number. A
// longer code could never match an account.
Column special_account(const std::string& name, std::string& field) {
    return {name, field, or_blank(code(decltype(Account::account_number)::width))};
}

// Adds two columns for each tier behind those it receives: tier1_threshold, tier1_percent,
// tier2_threshold and so on. The loop must take the tiers by reference, because the columns keep
// the address of the field, and a copy would be gone when a cell is stored.
Columns with_tiers(Columns columns, auto& tiers) {
    int tier_number = 0;
    for (auto& tier : tiers) {
        const std::string name = "tier" + std::to_string(++tier_number);
        columns.emplace_back(name + "_threshold", tier.threshold);
        columns.push_back(percent(name + "_percent", tier.percent));
    }
    return columns;
}

}  // namespace

// Division and profit center must be filled in. The names, the rates and the flag may be left
// blank.
Columns division_columns(DivisionRecord& division) {
    return {
        coded("division", division.division),           {"division_name", division.division_name},
        percent("tax1_rate", division.tax1_rate),       percent("tax2_rate", division.tax2_rate),
        coded("profit_center", division.profit_center), {"profit_center_name", division.profit_center_name},
        flag("tax_on_tax", division.tax_on_tax),
    };
}

// A plain string field has no default check, so the date rule must be given. Blank means that no
// date is set.
Columns closing_columns(std::string& closed_through_date) {
    return {{"closed_through_date", closed_through_date, or_blank(date())}};
}

// Only the percentage is narrowed to 100. The days keep the default range for a number, which
// starts at 0.
Columns terms_columns(Terms& terms) {
    return {
        {"description", terms.description},
        percent("discount_percent", terms.discount_percent),
        {"discount_days", terms.discount_days},
        {"net_days", terms.net_days},
    };
}

// The tiers follow the fixed columns, and their number depends on the record type and not on this
// list.
Columns type_columns(CustomerType& type) {
    const Columns columns{
        {"type_name", type.type_name},
        method("pricing_method", type.pricing_method),
        percent("discount_percent", type.discount_percent),
        price_level(type.price_level),
    };
    return with_tiers(columns, type.tiers);
}

// The commission method shares the rule for pricing methods, 1 to 7. Code, method and product line
// pattern must be filled in.
Columns sales_rep_columns(SalesRep& rep) {
    const Columns columns{
        coded("salesrep_code", rep.salesrep_code),
        {"salesrep_name", rep.salesrep_name},
        method("commission_method", rep.commission_method),
        coded("product_line_pattern", rep.product_line_pattern),
        percent("commission_percent", rep.commission_percent),
        percent("discount_limit", rep.discount_limit),
    };
    return with_tiers(columns, rep.tiers);
}

// Two cells cannot be blank: the customer code and the currency. The other listed choices,
// statement option and delivery terms, accept a blank beside their values, and N/A is a value of
// its own there.
Columns customer_columns(Customer& customer) {
    return {
        coded("customer_code", customer.customer_code),
        optional_code("bill_to_code", customer.bill_to_code),
        {"name", customer.name},
        {"address_line1", customer.address_line1},
        {"address_line2", customer.address_line2},
        {"address_line3", customer.address_line3},
        {"postal_code", customer.postal_code},
        {"phone_number", customer.phone_number},
        {"fax_number", customer.fax_number},
        optional_code("territory_code", customer.territory_code),
        {"contact_person", customer.contact_person},
        optional_code("salesrep_code", customer.salesrep_code),
        {"customer_type", customer.customer_type},
        {"terms_number", customer.terms_number},
        {"credit_limit", customer.credit_limit},
        {"tax1_code", customer.tax1_code},
        {"tax2_code", customer.tax2_code},
        percent("tax2_rate", customer.tax2_rate),
        {"statement_option", customer.statement_option, or_blank(one_of({"1", "2", "3"}))},
        {"currency", customer.currency, one_of({"C", "U", "B"})},
        {"delivery_terms", customer.delivery_terms, or_blank(one_of({"PPD", "COL", "PPC", "N/A"}))},
        {"ship_via", customer.ship_via},
        {"comment", customer.comment},
    };
}

// The registration number is taken as free text up to the width of its field, without a check of
// its form.
Columns customer_control_columns(CustomerControl& control) {
    return {
        document_number("next_order_number", control.next_order_number),
        {"gst_registration_number", control.gst_registration_number},
    };
}

// Both patterns are required, and each series carries its own next invoice number.
Columns series_columns(InvoiceSeries& series) {
    return {
        coded("division_pattern", series.division_pattern),
        coded("profit_center_pattern", series.profit_center_pattern),
        document_number("next_invoice_number", series.next_invoice_number),
    };
}

// Labels are written as -1 or 0, while the other two options are yes-or-no flags. The two
// notations cannot be swapped.
Columns invoicing_option_columns(InvoicingOptions& options) {
    return {
        {"print_labels", options.print_labels, one_of({"-1", "0"})},
        flag("aging_display", options.aging_display),
        flag("print_envelopes", options.print_envelopes),
    };
}

Columns product_line_columns(ProductLine& line) {
    return {coded("product_line", line.product_line), {"description", line.description}};
}

// The quantity of layer A may be negative, so it needs its own range: -5 passes there, but the
// default range of layer B starts at 0 and refuses it. Only the item code is required.
Columns item_columns(Item& item) {
    Columns columns{
        coded("item_code", item.item_code),
        optional_code("location", item.location),
        {"description", item.description},
        optional_code("product_line", item.product_line),
        {"unit_of_measure", item.unit_of_measure},
        optional_code("substitute_item", item.substitute_item),
        {"list_price", item.list_price},
        {"price_multiplier", item.price_multiplier},
        {"bin_location", item.bin_location},
        {"supplier_code", item.supplier_code},
        {"vendor_item_code", item.vendor_item_code},
        {"minimum_qty", item.minimum_qty},
        {"on_order_qty", item.on_order_qty},
        {"layer_a_qty", item.layer_a_qty, number(-Column::largest_number, Column::largest_number)},
        {"layer_a_cost", item.layer_a_cost},
        {"layer_b_qty", item.layer_b_qty},
        {"layer_b_cost", item.layer_b_cost},
        optional_code("tax1_flag", item.tax1_flag),
        optional_code("tax2_flag", item.tax2_flag),
        optional_code("item_type", item.item_type),
        {"federal_tax_amount", item.federal_tax_amount},
        flag("conversion_flag", item.conversion_flag),
        {"conversion_factor", item.conversion_factor},
    };
    // Level numbers in the headings start at 1, so the first level gives level1_price and
    // level1_break_qty. The reference matters here as it does for tiers.
    int level_number = 0;
    for (PriceLevel& level : item.levels) {
        const std::string name = "level" + std::to_string(++level_number);
        columns.emplace_back(name + "_price", level.price);
        columns.emplace_back(name + "_break_qty", level.break_qty);
    }
    return columns;
}

// One check serves both sides of the grid, so rows and columns share the same upper limit.
Columns inventory_control_columns(InventoryControl& control) {
    const Check grid_side = whole_number(1, InventoryControl::longest_grid_side);
    return {
        optional_code("single_location", control.single_location),
        flag("vendor_code_index_flag", control.vendor_code_index_flag),
        flag("serial_tracking", control.serial_tracking),
        {"serial_grid_rows", control.serial_grid_rows, grid_side},
        {"serial_grid_columns", control.serial_grid_columns, grid_side},
    };
}

// Item and serial number together must be present. Location, grid column and date may be blank.
Columns serial_columns(SerialRecord& serial) {
    return {
        coded("item_code", serial.item_code),
        optional_code("location", serial.location),
        coded("serial_number", serial.serial_number),
        optional_code("grid_column", serial.grid_column),
        {"order_qty", serial.order_qty},
        {"transaction_date", serial.transaction_date, or_blank(date())},
    };
}

// The seven codes that say where a price applies must be filled in, so a row cannot leave its
// scope open by a blank. The price, percentage, amount and level may be blank, and a row can fill
// in just the ones it uses.
Columns special_price_columns(SpecialPrice& price) {
    return {
        coded("owner_code", price.owner_code),
        coded("ship_to_code", price.ship_to_code),
        coded("division", price.division),
        coded("profit_center", price.profit_center),
        coded("product_line_pattern", price.product_line_pattern),
        coded("from_item", price.from_item),
        coded("to_item", price.to_item),
        {"minimum_qty", price.minimum_qty},
        {"special_price", price.special_price},
        percent("discount_percent", price.discount_percent),
        {"discount_amount", price.discount_amount},
        price_level(price.price_level),
    };
}

// Neither number is required. An empty quantity or price is stored as 0.
Columns price_break_columns(PriceBreak& price) {
    return {
        coded("division", price.division),
        coded("item_code", price.item_code),
        {"break_qty", price.break_qty},
        {"break_price", price.break_price},
    };
}

// A job must name its customer by code. The customer name is a separate text and is not compared
// with the customer table here.
Columns job_columns(Job& job) {
    return {
        coded("job_code", job.job_code),
        {"job_name", job.job_name},
        coded("customer_code", job.customer_code),
        {"customer_name", job.customer_name},
        optional_code("job_status", job.job_status),
        optional_code("billing_basis", job.billing_basis),
        {"po_number", job.po_number},
    };
}

// Type, flag and statement type are optional codes, so an account needs no more than its number.
Columns account_columns(Account& account) {
    return {
        coded("account_number", account.account_number),
        {"description", account.description},
        optional_code("account_type", account.account_type),
        optional_code("account_flag", account.account_flag),
        optional_code("statement_type", account.statement_type),
    };
}

// Headings count the banks from 1 and the array from 0, so bank1 goes to `banks[0]`. Any of these
// accounts may be blank.
Columns special_account_columns(SpecialAccounts& accounts) {
    return {
        special_account("bank1", accounts.banks[0]),
        special_account("bank2", accounts.banks[1]),
        special_account("bank3", accounts.banks[2]),
        special_account("receivables", accounts.receivables),
        special_account("batch_control", accounts.batch_control),
        special_account("tax1", accounts.tax1),
        special_account("tax2", accounts.tax2),
        special_account("inventory", accounts.inventory),
        special_account("exchange", accounts.exchange),
        special_account("deposits", accounts.deposits),
    };
}

// A row must give both the sales and the cost account. The pattern and the profit center may be
// blank.
Columns product_account_columns(ProductLineAccounts& row) {
    return {
        optional_code("product_line_pattern", row.product_line_pattern),
        coded("sales_account", row.sales_account),
        coded("cost_account", row.cost_account),
        optional_code("profit_center", row.profit_center),
    };
}

}  // namespace torvanek::suite
