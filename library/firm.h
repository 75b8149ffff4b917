#pragma once

#include "library/shared_block.h"

namespace torvanek {

/// What some firms have done differently. Every option is off for any other firm.
struct Firm {
    /// An order keeps its own delivery address: the customer's is neither put over it nor changed by it.
    bool own_delivery_addresses = false;

    /// Line entry begins by asking for the customer type.
    bool asks_customer_type = false;
    /// Line entry neither offers nor asks for an overall discount.
    bool no_overall_discount = false;
    /// Line entry asks users above level 5 for the unit cost of every line.
    bool asks_unit_cost = false;
    /// Line entry asks for the commission percent of a line.
    bool asks_commission_percent = false;
    /// Line entry warns when an item falls below its minimum.
    bool warns_below_minimum = false;
    /// Commission method 7 is a percentage, not an amount: line entry takes it of the margin, and posting,
    /// whose commission is the one booked, of the discounted sale.
    bool method_7_is_percentage = false;

    /// The pick slip is titled as a work order, calls its comment a reference, and has no foot.
    bool work_orders = false;
    /// Packing slips and confirmations have column headings.
    bool packing_slip_headings = false;

    /// Invoices of cash sales and of customers in Quebec are worded in French.
    bool french_texts = false;
    /// Invoice printing uses the firm's own printer control strings.
    bool own_printer_strings = false;
    /// The invoice states the total discount given.
    bool prints_discount_given = false;
    /// The invoice's comment stands beside the first summary field, not in the heading.
    bool comment_in_summary = false;
    /// The invoice heading has the customer code twice.
    bool repeats_customer_code = false;
    /// Invoices have list prices only for customers who ask for them, with list extensions and their total.
    bool list_prices_on_request = false;
    /// Invoice prices are printed less the line's discount.
    bool prints_net_prices = false;
    /// The invoice's second tax counts the tax that is included in the lines' prices.
    bool totals_included_tax = false;
    /// An invoice whose carrier ends in "ND" says that federal duty is not included.
    bool duty_note = false;

    /// Labels of orders have a left margin of 5, not 10.
    bool narrow_label_margin = false;
    /// Labels begin further down, and have the purchase order and order numbers in place of the attention
    /// line.
    bool order_numbers_on_labels = false;

    /// The removal of printed documents takes unprinted invoices and credit notes too.
    bool removes_unprinted = false;
};

/// The options of the firm that `company_name` names.
Firm firm_of(const SHAREDBLOCK& shared);

}  // namespace torvanek
