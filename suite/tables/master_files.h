#pragma once

#include "records/customers/customer.h"
#include "records/customers/customer_type.h"
#include "records/customers/sales_rep.h"
#include "records/customers/terms.h"
#include "records/items/item.h"
#include "records/items/product_line.h"
#include "records/items/serial_record.h"
#include "records/jobs/job.h"
#include "records/ledger/account.h"
#include "records/ledger/special_accounts.h"
#include "records/prices/price_break.h"
#include "records/prices/special_price.h"
#include "records/receivables/invoice_series.h"
#include "suite/tables/table_reader.h"

namespace torvanek::suite {

/// The master files of a new company, checked and linked, before anything is written. A table's first row
/// will be record 2 of its file.
struct MasterFiles {
    Table<DivisionRecord> divisions;
    std::string closed_through_date;

    Table<Terms> terms;
    Table<CustomerType> types;
    Table<SalesRep> sales_reps;
    Table<Customer> customers;
    CustomerControl customer_control;
    Table<InvoiceSeries> invoice_series;
    InvoicingOptions invoicing_options;

    Table<ProductLine> product_lines;
    Table<Item> items;
    InventoryControl inventory_control;
    Table<SerialRecord> serials;
    Table<SpecialPrice> special_prices;
    Table<PriceBreak> price_breaks;

    Table<Job> jobs;

    Table<Account> accounts;
    SpecialAccounts special_accounts;

    /// The entries of the sorted indexes.
    std::vector<IndexEntry> customer_index, item_index, job_index, account_index;
};

/// Throws `BadInput`.
MasterFiles read_master_files(const CompanyTexts& texts);

}  // namespace torvanek::suite
