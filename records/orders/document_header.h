#pragma once

#include <array>
#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/coded.h"
#include "records/customers/customer.h"
#include "records/orders/charge_line.h"

namespace torvanek {

enum class DocumentStatus {
    order = 1,
    printed_order = 2,
    invoice = 3,
    printed_invoice = 4,
    credit_note = 5,
    posted_credit_note = 6,
    printed_credit_note = 7,
    deleted = 9,
};

/// The bill-to code of a document whose own customer pays.
inline constexpr std::string_view same_customer = "SAME";

/// In `new_ship_or_weight`: the delivery address was typed for this order.
inline constexpr std::string_view new_ship_to_mark = "*NEW SHIP*";

/// In `job_backorder_flag`.
inline constexpr std::string_view job_order_mark = "J";
inline constexpr std::string_view back_order_mark = "B";

/// The head of an order, credit note or invoice.
struct DocumentHeader {
    Coded<DocumentStatus> status;
    /// Blank on a credit note.
    RightText<6> order_number;
    /// Blank on an order and an invoice.
    RightText<6> credit_note_number;
    /// Given by posting. On a back order this and `invoice_date` name the invoice that it came from.
    RightText<6> invoice_number;

    /// The ship-to customer, in whose chain the document hangs.
    Text<6> customer_code;
    Text<35> ship_to_name;
    Text<35> ship_to_address_line1;
    Text<35> ship_to_address_line2;
    Text<35> ship_to_address_line3;
    Text<14> ship_to_postal_code;
    /// May be `same_customer`: see `bill_to`.
    Text<6> bill_to_code;
    Text<35> bill_to_name;
    Text<35> bill_to_address_line1;
    Text<35> bill_to_address_line2;
    Text<35> bill_to_address_line3;
    Text<14> bill_to_postal_code;

    Text<2> division;
    Text<2> profit_center;
    /// On a credit note, the credit date.
    Text<6> order_date;
    Text<6> po_date;
    Text<6> ship_date;
    Text<6> invoice_date;
    Text<7> po_number;
    /// "E" charged extra, "C" charged on cost, anything else an exemption number.
    Text<8> tax1_code;
    Single tax1_rate;
    /// "E" charged extra, "I" included in the prices, anything else an exemption.
    Text<8> tax2_code;
    Single tax2_rate;
    Text<3> currency;
    /// 0 for none.
    Integer terms_number;
    Text<3> salesrep_code;
    Text<30> ship_via;
    Text<3> delivery_terms;
    /// On a credit note, the reason.
    Text<30> comment;
    /// `new_ship_to_mark` or blank on an order; the weight on an invoice.
    Text<10> new_ship_or_weight;
    /// Posting replaces anything but `job_order_mark` with the back-order answer, "Y" or "N".
    Text<1> job_backorder_flag;
    /// "Y" when paid at posting.
    Text<1> paid_flag;
    Integer carton_count;
    /// Line entry: the sales rep's commission, the sum to the cent at each line and never below 0. Posting
    /// books its own and leaves this.
    Single commission_total;
    Single discount_percent;
    Double discount_amount;
    /// The deposit of an order or invoice; the restocking charge of a credit note.
    Double deposit_or_restocking;
    Text<6> cheque_number;
    std::array<ChargeLine, 3> charge_lines{ChargeLine::blank(), ChargeLine::blank(), ChargeLine::blank()};

    // The totals. Line entry (`OELN`) leaves the taxes finer than the cent; posting (`OEPS`, `OEPB`) puts
    // whole cents on the invoice, but for batch posting's `lines_subtotal`. Order header entry clears
    // posting's from a back order that still holds its invoice's.

    /// Posting: the lines before the overall discount; the sum to the cent at each line (batch posting: to
    /// four decimals).
    Double lines_subtotal;
    /// Line entry: the first tax of the lines before the overall discount, not rounded. Posting keeps it.
    Double lines_tax1_gross;
    /// Line entry: the added second tax of the lines before the overall discount, to four decimals; when the
    /// prices include it, the tax within the lines whose items add it. Posting keeps the added tax and puts 0
    /// in place of the one within.
    Double lines_tax2_gross;
    /// Posting: the lines after the overall discount and the restocking charge, to the cent.
    Double lines_discounted;
    /// Posting: the lines' first tax after both, to the cent.
    Double lines_tax1;
    /// Posting: the lines' second tax after both, added or within the prices, to the cent.
    Double lines_tax2;
    /// Posting: the charges in the home currency; the sum to the cent at each charge.
    Double charges_total;
    /// Line entry: the charges' first tax, the sum to four decimals. Posting: the same to the cent at each
    /// charge.
    Double charges_tax1;
    /// Line entry: the charges' second tax, added or within, the sum to four decimals. Posting: to the cent.
    Double charges_tax2;
    /// Posting: the lines and the charges with the added second tax and the first tax, to the cent.
    Double document_total;
    /// Line entry: the second tax within the lines whose items include it, to four decimals. Posting: that
    /// after the overall discount, to the cent.
    Double lines_tax2_included;

    /// The customer's next document.
    Integer next_order_record;
    Long first_line_record;
    Reserved<10> reserved;

    /// The kind of document, printed or not. A deleted document is of no kind.
    bool is_order() const {
        return status == DocumentStatus::order || status == DocumentStatus::printed_order;
    }
    bool is_invoice() const {
        return status == DocumentStatus::invoice || status == DocumentStatus::printed_invoice;
    }
    bool is_credit_note() const { return status == DocumentStatus::credit_note || is_posted_credit_note(); }
    bool is_posted_credit_note() const {
        return status == DocumentStatus::posted_credit_note || status == DocumentStatus::printed_credit_note;
    }
    bool is_deleted() const { return status == DocumentStatus::deleted; }

    /// An order or a credit note that can still be changed and posted.
    bool is_open() const { return is_order() || status == DocumentStatus::credit_note; }
    bool is_posted() const { return is_invoice() || is_posted_credit_note(); }

    bool is_cash() const { return customer_code == cash_customer; }
    bool is_job() const { return job_backorder_flag == job_order_mark; }
    bool is_back_order() const { return job_backorder_flag == back_order_mark; }
    bool has_new_ship_to() const { return new_ship_or_weight == new_ship_to_mark; }
    bool prices_include_tax2() const { return tax2_code == "I"; }

    /// The number that its lines and serial records carry.
    RightText<6> number() const { return order_number.blank() ? credit_note_number : order_number; }

    /// The code of the customer that pays.
    Text<6> bill_to() const { return bill_to_code == same_customer ? customer_code : bill_to_code; }
};
static_assert(sizeof(DocumentHeader) == 780);

/// Every document is in the chain of its customer, so a company whose customers lead to none has none.
struct IVTOP : CountedFile<DocumentHeader> {
    explicit IVTOP(Station& station, Caller caller = Caller::current());
};

}  // namespace torvanek
