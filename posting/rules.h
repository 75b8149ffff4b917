#pragma once

#include <string_view>

#include "records/orders/tax_on_tax.h"
#include "records/receivables/receivable.h"

namespace torvanek::posting {

/// Everything in which single and batch posting treat the same document, with the same answers, differently.
/// The defaults are single posting's.
struct PostingRules {
    /// The decimals to which a line's quantities are read, the quantities of an item, and all amounts and
    /// costs.
    int line_quantity_decimals = 4;
    int item_quantity_decimals = 4;
    int amount_decimals = 2;
    /// Whether each line's sales, and each row's exchange, go to the ledger in whole cents.
    bool rounds_each_sale = true;

    /// Whether a typed number moves the series on also when it is just the next one.
    bool typed_next_number_moves_series = false;
    /// Whether only the product-line rows of the document's profit centre count.
    bool rows_by_profit_center = true;
    bool needs_control_account = false;
    /// Whether the commission percent comes from the sales rep's rates. If not, it is the line's own.
    bool looks_up_commission = true;
    /// Where a charge of a division that charges tax on tax bears the first tax on the second.
    TaxOnTaxReach charge_tax_on_tax = TaxOnTaxReach::all_but_us;
    /// Whether the charges and the commission of the profit record are in the home currency.
    bool converts_profit_figures = false;

    /// Whether an invoice that is paid at once leaves itself and its payment in the receivables, the bank
    /// getting the total less the deposit. If not, it leaves nothing there and the bank gets the total.
    bool records_payments = true;
    /// Whether a paid document that leaves no receivable still counts in its customer's sales.
    bool counts_sales_without_receivable = false;
    std::string_view source_tag = SourceLink::single_posting;

    /// Whether the stock movements of a document with a typed delivery address name the bill-to.
    bool movements_name_bill_to = false;
    bool posts_serials = true;
    bool keeps_job_mark = true;
    /// Whether a posted charge holds its tax amounts and its account's record. If not, it keeps its percents.
    bool stores_charge_taxes = true;
    bool locks_items_before_customers = false;
};

inline constexpr PostingRules single_rules;

inline constexpr PostingRules batch_rules = {.line_quantity_decimals = 5,
                                             .item_quantity_decimals = 2,
                                             .amount_decimals = 4,
                                             .rounds_each_sale = false,
                                             .typed_next_number_moves_series = true,
                                             .rows_by_profit_center = false,
                                             .needs_control_account = true,
                                             .looks_up_commission = false,
                                             .charge_tax_on_tax = TaxOnTaxReach::canada,
                                             .converts_profit_figures = true,
                                             .records_payments = false,
                                             .counts_sales_without_receivable = true,
                                             .source_tag = SourceLink::batch_posting,
                                             .movements_name_bill_to = true,
                                             .posts_serials = false,
                                             .keeps_job_mark = false,
                                             .stores_charge_taxes = false,
                                             .locks_items_before_customers = true};

}  // namespace torvanek::posting
