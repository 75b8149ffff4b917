/*
 * Keeps two rows of the screen current while a batch posts: `batch_row` names the customer, order
 * and invoice, and `status_row` tells the pass. The constructor draws the first frame once and
 * `begin` draws the second; the other methods write into the brackets of those frames. So `begin`
 * has to come before the item or account calls of its pass.
 */
#include "posting/batch/batch_progress.h"

#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek::posting {
namespace {

constexpr int batch_row = 20;
// Positions are counted from the texts drawn below. The batch frame starts at column 8 and its
// first bracket is its 21st character, so the customer code goes to 8 + 21 = 29. A change to a
// text has to move its positions too.
constexpr Position customer_at = {batch_row, 29};
constexpr Position order_at = {batch_row, 44};
constexpr Position invoice_at = {batch_row, 66};
constexpr Position item_at = {status_row, 31};
constexpr Position sales_record_at = {status_row, 64};
constexpr Position account_at = {status_row, 50};

}  // namespace

BatchProgress::BatchProgress(Station& station) : station_(station) {
    show({batch_row, 8}, "Processing customer [      ] order [      ] into invoice [      ]");
}

void BatchProgress::customer_reached(std::string_view customer_code) {
    show(customer_at, customer_code);
    // Clears the order and invoice of the previous customer, which would otherwise stay beside the
    // new code.
    document_reached(Text<6>());
}

void BatchProgress::document_reached(std::string_view number) {
    show(order_at, number);
    show(invoice_at, Text<6>());
}

void BatchProgress::numbered(std::string_view invoice_number) {
    show(invoice_at, invoice_number);
}

void BatchProgress::begin(Pass pass) {
    // Leaves before the row is blanked, so the text of the pass before stays on the screen.
    if (pass == Pass::inventory_transactions) return;
    blank_row(station_, status_row);
    switch (pass) {
        case Pass::totals: return show_centred(station_, status_row, "Computing totals ... ");
        case Pass::receivables: return show_centred(station_, status_row, "Updating a/r transaction ... ");
        case Pass::customer_sales: return show_centred(station_, status_row, "Updating customer sales ... ");
        case Pass::profit: return show_centred(station_, status_row, "Updating profit commission ... ");
        case Pass::inventory:
            return show({status_row, 11}, "Updating inventory [                 ] sales record [     ]");
        case Pass::ledger: return show({status_row, 25}, "Updating general ledger [      ]");
        default: return;
    }
}

void BatchProgress::item_posted(std::string_view location, std::string_view item_code,
                                RecordNumber sales_record) {
    show(item_at, std::string(location).append(" - ").append(item_code));
    show(sales_record_at, picture("#####", sales_record));
}

void BatchProgress::account_reached(std::string_view account_number) {
    show(account_at, account_number);
}

void BatchProgress::show(Position at, std::string_view text) {
    show_in(station_, normal_colors(station_.shared), at, text);
}

}  // namespace torvanek::posting
