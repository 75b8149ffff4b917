/*
 * Offers one function per table that ties its columns to a record owned by the caller. The columns
 * hold references into that record and no values, so the record must outlive them and must not
 * move. Storing a cell through a column changes the record at once.
 */
#pragma once

#include "suite/tables/column.h"
#include "suite/tables/master_files.h"

// The columns of each table. Counts, links, balances and commitments have none: they are derived.

namespace torvanek::suite {

Columns division_columns(DivisionRecord& division);
// Takes a bare string, since this table has a single column.
Columns closing_columns(std::string& closed_through_date);

Columns terms_columns(Terms& terms);
Columns type_columns(CustomerType& type);
Columns sales_rep_columns(SalesRep& rep);
Columns customer_columns(Customer& customer);
Columns customer_control_columns(CustomerControl& control);
Columns series_columns(InvoiceSeries& series);
Columns invoicing_option_columns(InvoicingOptions& options);

Columns product_line_columns(ProductLine& line);
Columns item_columns(Item& item);
Columns inventory_control_columns(InventoryControl& control);
Columns serial_columns(SerialRecord& serial);
Columns special_price_columns(SpecialPrice& price);
Columns price_break_columns(PriceBreak& price);

Columns job_columns(Job& job);

Columns account_columns(Account& account);
// Expects room for at least three banks in the record.
Columns special_account_columns(SpecialAccounts& accounts);
Columns product_account_columns(ProductLineAccounts& row);

}  // namespace torvanek::suite
