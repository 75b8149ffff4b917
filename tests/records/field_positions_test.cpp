/*
 * Pins the byte layout of the stored records, since a field that moves or changes width would make
 * existing files unreadable. The first group of tests takes the address of fields in an empty
 * record and compares their distance from its start with the expected position. The second group
 * sets values and compares the raw bytes, which also fixes byte order, number formats, alignment
 * of text and filler. A position is counted from 1 within its own record, so nested records such
 * as charge lines have positions of their own.
 */
#include <bit>
#include <string>

#include <gtest/gtest.h>

#include "records/customers/customer_type.h"
#include "records/customers/sales_rep.h"
#include "records/customers/terms.h"
#include "records/items/item.h"
#include "records/items/serial_record.h"
#include "records/jobs/job.h"
#include "records/ledger/account.h"
#include "records/ledger/ledger_entry.h"
#include "records/orders/documents.h"
#include "records/prices/price_break.h"
#include "records/prices/special_price.h"
#include "records/receivables/invoice_series.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/inventory_transaction.h"
#include "records/statistics/item_sales.h"
#include "records/statistics/profit_record.h"

// The suite's other modules read these files by byte position, counted from 1.

namespace torvanek {
namespace {

using namespace std::string_literals;

// The constructor is a template and not explicit, so that a pair like {r.status, 1} converts
// whatever the type of the field. It takes a reference because only the address of the field
// itself tells its position. Accessors such as period(1) must therefore return references into the
// record; a returned copy would have an unrelated address.
struct Place {
    template <class Field>
    Place(const Field& field, int expected)
        : address(reinterpret_cast<const char*>(&field)), position(expected) {}

    // Points into the record under test, which has to outlive the check.
    const char* address;
    int position;
};

template <class Record>
void expect_places(const Record& record, std::initializer_list<Place> places) {
    for (const Place& place : places) {
        // The distance in bytes starts at 0 and the positions at 1, hence the added 1. A failure
        // shows the two numbers but not the name of the field.
        EXPECT_EQ(place.address - reinterpret_cast<const char*>(&record) + 1, place.position);
    }
}

template <class Record>
std::string bytes_at(const Record& record, int position, int count) {
    // The cast compiles only if the text is exactly as long as the record and both can be copied
    // byte by byte. Filler bytes are thus compared along with named fields.
    return middle(std::bit_cast<Text<sizeof(Record)>>(record), position, count);
}

// clang-format off
TEST(FieldPositions, DocumentHeader) {
    const DocumentHeader r;
    // The fields follow each other without padding. The subtotal, an eight-byte number, starts 676
    // bytes into the record, which is no multiple of 8. Charge lines are (623 - 515) / 2 = 54
    // bytes long, so three of them end at 676, right before the subtotal.
    expect_places(r, {
        {r.status, 1}, {r.order_number, 3}, {r.credit_note_number, 9}, {r.invoice_number, 15},
        {r.customer_code, 21}, {r.ship_to_name, 27}, {r.ship_to_address_line1, 62},
        {r.ship_to_address_line2, 97}, {r.ship_to_address_line3, 132}, {r.ship_to_postal_code, 167},
        {r.bill_to_code, 181}, {r.bill_to_name, 187}, {r.bill_to_address_line1, 222},
        {r.bill_to_address_line2, 257}, {r.bill_to_address_line3, 292}, {r.bill_to_postal_code, 327},
        {r.division, 341}, {r.profit_center, 343}, {r.order_date, 345}, {r.po_date, 351}, {r.ship_date, 357},
        {r.invoice_date, 363}, {r.po_number, 369}, {r.tax1_code, 376}, {r.tax1_rate, 384}, {r.tax2_code, 388},
        {r.tax2_rate, 396}, {r.currency, 400}, {r.terms_number, 403}, {r.salesrep_code, 405},
        {r.ship_via, 408}, {r.delivery_terms, 438}, {r.comment, 441}, {r.new_ship_or_weight, 471},
        {r.job_backorder_flag, 481}, {r.paid_flag, 482}, {r.carton_count, 483}, {r.commission_total, 485},
        {r.discount_percent, 489}, {r.discount_amount, 493}, {r.deposit_or_restocking, 501},
        {r.cheque_number, 509}, {r.charge_lines[0], 515}, {r.charge_lines[2], 623}, {r.lines_subtotal, 677},
        {r.lines_tax1_gross, 685}, {r.lines_tax2_gross, 693}, {r.lines_discounted, 701}, {r.lines_tax1, 709},
        {r.lines_tax2, 717}, {r.charges_total, 725}, {r.charges_tax1, 733}, {r.charges_tax2, 741},
        {r.document_total, 749}, {r.lines_tax2_included, 757}, {r.next_order_record, 765},
        {r.first_line_record, 767},
    });
}

TEST(FieldPositions, ChargeLine) {
    const ChargeLine r;
    // This and the posted form below are two layouts of the same 54 bytes in a document header.
    expect_places(r, {
        {r.charge_division, 7}, {r.charge_profit_center, 9}, {r.charge_amount, 11},
        {r.charge_tax1_percent, 19}, {r.charge_tax2_percent, 23},
    });
}

TEST(FieldPositions, PostedChargeLine) {
    const PostedChargeLine r;
    // Here a description of 30 characters comes first, which moves the amount from 11 to 31.
    expect_places(r, {
        {r.charge_amount, 31}, {r.charge_tax1_percent, 39}, {r.charge_tax2_percent, 43},
        {r.charge_account_flag, 47},
    });
}

TEST(FieldPositions, DocumentLine) {
    const DocumentLine r;
    // Item code, location and description are adjacent, from 19 to 67. The free text of a job line
    // relies on this, as it runs through them without a break.
    expect_places(r, {
        {r.job_code, 7}, {r.customer_code, 13}, {r.item_code, 19}, {r.location, 31}, {r.description, 33},
        {r.ordered_qty, 68}, {r.shipped_qty, 72}, {r.unit_price, 76}, {r.discount_percent, 84},
        {r.unit_of_measure, 88}, {r.price_multiplier, 90}, {r.tax2_base, 106}, {r.conversion_factor, 110},
        {r.extension, 114}, {r.unit_cost, 122}, {r.backordered_qty, 130}, {r.total_multiplier, 135},
        {r.commission_percent, 152}, {r.next_line_record, 156},
    });
}

TEST(FieldPositions, Customer) {
    const Customer r;
    // The chain links from 302 to 308 are two bytes wide, while the link at 336 takes four.
    // Widening one of the short links would push every later field out of place.
    expect_places(r, {
        {r.bill_to_code, 7}, {r.name, 13}, {r.address_line1, 43}, {r.address_line2, 73},
        {r.address_line3, 103}, {r.postal_code, 133}, {r.phone_number, 147}, {r.territory_code, 161},
        {r.contact_person, 164}, {r.salesrep_code, 194}, {r.customer_type, 197}, {r.terms_number, 199},
        {r.credit_limit, 201}, {r.tax1_code, 209}, {r.tax2_code, 217}, {r.tax2_rate, 225},
        {r.statement_option, 229}, {r.currency, 230}, {r.delivery_terms, 231}, {r.ship_via, 234},
        {r.comment, 264}, {r.balance, 294}, {r.first_special_price, 302}, {r.next_same_bill_to, 304},
        {r.first_receivable_transaction, 306}, {r.first_order, 308}, {r.removal_work_link, 310},
        {r.sales_history_year[0], 314}, {r.fax_number, 320}, {r.first_inventory_transaction, 336},
        {r.last_inventory_transaction, 340},
    });
}

TEST(FieldPositions, CustomerControl) {
    const CustomerControl r;
    // Customer adding and number taking change these fields in place through the file header,
    // independently of each other.
    expect_places(r, {
        {r.second_count, 3}, {r.next_order_number, 5}, {r.gst_registration_number, 15},
    });
}

TEST(FieldPositions, Terms) {
    const Terms r;
    expect_places(r, {
        {r.discount_percent, 13}, {r.discount_days, 17}, {r.net_days, 19},
    });
}

TEST(FieldPositions, CustomerType) {
    const CustomerType r;
    // A tier takes 12 bytes, a threshold of eight and a percentage of four: the second starts at
    // 30 and its percentage at 38. The four bytes at 14 have a second use, tested at the end.
    expect_places(r, {
        {r.pricing_method, 13}, {r.discount_percent, 14}, {r.tiers[0].threshold, 18},
        {r.tiers[1].percent, 38}, {r.price_level, 42},
    });
}

TEST(FieldPositions, SalesRep) {
    const SalesRep r;
    // Tiers are shorter here than in a customer type, with 8 bytes each: the third starts at 37 +
    // 2 * 8 = 53 and its percentage at 57.
    expect_places(r, {
        {r.salesrep_name, 4}, {r.commission_method, 29}, {r.product_line_pattern, 30},
        {r.commission_percent, 33}, {r.tiers[0].threshold, 37}, {r.tiers[2].percent, 57},
        {r.discount_limit, 61},
    });
}

TEST(FieldPositions, Item) {
    const Item r;
    // A price level is a price of eight bytes and a quantity of four. The fourth starts at 79 + 3
    // * 12 = 115, so its quantity is at 123 and ends just before the bin location.
    expect_places(r, {
        {r.location, 13}, {r.description, 15}, {r.product_line, 50}, {r.unit_of_measure, 53},
        {r.committed_qty, 55}, {r.substitute_item, 59}, {r.list_price, 71}, {r.levels[0].price, 79},
        {r.levels[3].break_qty, 123}, {r.bin_location, 127}, {r.supplier_code, 135},
        {r.vendor_item_code, 141}, {r.minimum_qty, 155}, {r.layer_a_cost, 165}, {r.tax2_flag, 173},
        {r.tax1_flag, 174}, {r.item_type, 175}, {r.backordered_qty, 180}, {r.on_order_qty, 184},
        {r.layer_a_qty, 188}, {r.layer_b_cost, 192}, {r.layer_b_qty, 200}, {r.price_multiplier, 216},
        {r.sales_record_year[0], 224}, {r.federal_tax_amount, 230}, {r.conversion_flag, 238},
        {r.conversion_factor, 239}, {r.first_transaction, 243}, {r.last_transaction, 247},
        {r.first_serial, 251},
    });
}

TEST(FieldPositions, InventoryControl) {
    const InventoryControl r;
    expect_places(r, {
        {r.single_location, 3}, {r.vendor_code_index_flag, 12}, {r.serial_tracking, 13},
        {r.serial_grid_rows, 14}, {r.serial_grid_columns, 16},
    });
}

TEST(FieldPositions, SerialRecord) {
    const SerialRecord r;
    // Checking the first and third extra values settles the second: (96 - 80) / 2 gives eight
    // bytes for each.
    expect_places(r, {
        {r.location, 13}, {r.serial_number, 15}, {r.grid_column, 31}, {r.customer_code, 47},
        {r.order_number, 53}, {r.invoice_number, 59}, {r.po_number, 65}, {r.order_qty, 72},
        {r.invoiced_qty, 76}, {r.extra_value_1, 80}, {r.extra_value_3, 96}, {r.transaction_date, 104},
        {r.serial_status, 110}, {r.source_code, 112}, {r.next_serial, 114},
    });
}

TEST(FieldPositions, Job) {
    const Job r;
    expect_places(r, {
        {r.job_name, 7}, {r.customer_code, 37}, {r.customer_name, 43}, {r.job_status, 117},
        {r.billing_basis, 118}, {r.po_number, 119},
    });
}

TEST(FieldPositions, SpecialPrice) {
    const SpecialPrice r;
    // The item range is two codes of 12 characters, followed by a four-byte quantity and an
    // eight-byte price.
    expect_places(r, {
        {r.owner_code, 7}, {r.division, 13}, {r.profit_center, 15}, {r.product_line_pattern, 17},
        {r.from_item, 20}, {r.to_item, 32}, {r.minimum_qty, 44}, {r.special_price, 48},
        {r.discount_percent, 56}, {r.discount_amount, 60}, {r.price_level, 68}, {r.next_record, 69},
    });
}

TEST(FieldPositions, PriceBreak) {
    const PriceBreak r;
    expect_places(r, {
        {r.item_code, 3}, {r.break_qty, 15}, {r.break_price, 19},
    });
}

TEST(FieldPositions, Receivables) {
    const Receivable r;
    // The source link is a nested record, and its parts are counted from the start of the
    // receivable.
    expect_places(r, {
        {r.bill_to_code, 7}, {r.division, 13}, {r.terms_number, 15}, {r.currency, 17}, {r.transaction_date, 18},
        {r.transaction_type, 24}, {r.document_number, 26}, {r.po_number, 32}, {r.reference, 39}, {r.amount, 45},
        {r.source_link.entry_number, 53}, {r.source_link.source_tag, 57}, {r.description, 61},
        {r.salesrep_code, 91}, {r.line_total, 94}, {r.next_record, 102},
    });
    // 2.5 is a four-byte float stored with its lowest byte first, 00 00 20 40.
    EXPECT_EQ(bytes_at(InvoiceSeries{"0?", "10", 2.5}, 1, 8), "0?10\0\0\x20\x40"s);
    // The numbers take two bytes each, so -1 is FF FF. The two flags are followed by two blanks.
    EXPECT_EQ(bytes_at(InvoicingOptions{3, -1, "N", "Y"}, 1, 8), "\3\0\xFF\xFFNY  "s);
}

TEST(FieldPositions, Ledger) {
    const Account a;
    // A budget slot takes 6 bytes, so the last of the 34 starts at 50 + 33 * 6 = 248 and its
    // record number is at 252.
    expect_places(a, {
        {a.description, 7}, {a.account_type, 37}, {a.account_flag, 39}, {a.statement_type, 41},
        {a.budget_slots[0].division, 50}, {a.budget_slots[0].profit_center, 52},
        {a.budget_slots[33].budget_record, 252},
    });
    const Budget b;
    // Periods are counted from 1. In the first year they are 12 bytes apart, which puts the last
    // entry of period 12 at 19 + 11 * 12 + 10 = 161. Period 13 does not follow directly, and
    // 12-byte steps from 171 would not reach 641 for period 36 either, so a position must come
    // from period() and not from one formula.
    expect_places(b, {
        {b.account_key.division, 7}, {b.header_amount, 11}, {b.period(1).balance, 19},
        {b.period(1).first_entry, 27}, {b.period(12).last_entry, 161}, {b.period(13).balance, 171},
        {b.period(36).last_entry, 641},
    });
    const LedgerCounters c;
    expect_places(c, {{c.entry_counter, 3}, {c.sales_journal_counter, 11}, {c.cash_journal_counter, 15}});
    const LedgerEntry e;
    expect_places(e, {
        {e.entry_type, 11}, {e.source_code, 13}, {e.entry_date, 15}, {e.entry_number, 21}, {e.amount, 25},
        {e.description, 33}, {e.customer_code, 63}, {e.bill_to_code, 69}, {e.journal_code, 75},
        {e.journal_entry_number, 77}, {e.invoice_number, 81}, {e.reference, 87}, {e.ar_type, 93},
        {e.next_in_period, 151},
    });
    // These 56 bytes have no names in the list above but must start out as the right mix of zeros
    // and blanks. They end at 150, just before the link.
    EXPECT_EQ(bytes_at(e, 95, 56), repeated('\0', 8) + blanks(6) + repeated('\0', 32) + blanks(10));
}

TEST(FieldPositions, Statistics) {
    const CustomerSales c;
    // Sales and cost alternate month by month, 16 bytes a month: the cost of month 12 is at 29 +
    // 11 * 16 + 8 = 213.
    expect_places(c, {
        {c.bill_to_code, 7}, {c.prior_year().sales_amount, 13}, {c.month(1).sales_amount, 29},
        {c.month(12).cost_amount, 213},
    });
    const ItemSales i;
    // Unlike customer sales, this record keeps twelve quantities, then twelve sales, then twelve
    // costs, eight bytes each. Sales start at 15 + 96 = 111 and costs at 207, so the last cost is
    // at 207 + 88 = 295.
    expect_places(i, {
        {i.location, 13}, {i.quantity_month(1), 15}, {i.sales_month(2), 119}, {i.cost_month(12), 295},
    });
    const ProfitRecord p;
    expect_places(p, {
        {p.bill_to_code, 7}, {p.division, 13}, {p.profit_center, 15}, {p.document_number, 17},
        {p.customer_name, 23}, {p.document_date, 58}, {p.salesrep_code, 64}, {p.document_total, 67},
        {p.tax1_amount, 75}, {p.tax2_amount, 79}, {p.cost_amount, 83}, {p.commission_amount, 91},
        {p.charges_amount, 99},
    });
    const InventoryTransaction t;
    expect_places(t, {
        {t.location, 13}, {t.transaction_type, 15}, {t.source_code, 17}, {t.customer_code, 19},
        {t.customer_name, 25}, {t.transaction_date, 55}, {t.quantity, 61}, {t.unit_price, 65},
        {t.discount_percent, 73}, {t.unit_cost, 77}, {t.conversion_factor, 93}, {t.second_factor, 97},
        {t.description, 117}, {t.document_number, 152}, {t.po_number, 158}, {t.gl_entry_number, 177},
        {t.salesrep_code, 181}, {t.next_for_item, 184}, {t.next_for_customer, 188},
    });
    // The zeros include the two conversion factors at 93 and 97; the blanks fill the space up to
    // the description at 117.
    EXPECT_EQ(bytes_at(t, 85, 32), repeated('\0', 16) + blanks(16));
    EXPECT_EQ(bytes_at(t, 192, 9), repeated('\0', 4) + blanks(5));
}
// clang-format on

TEST(StoredBytes, DocumentHeader) {
    DocumentHeader header;
    header.status = DocumentStatus::credit_note;
    header.credit_note_number = "42";
    header.tax1_rate = 8;
    header.next_order_record = 258;
    header.first_line_record = 70'000;
    // The status takes two bytes, the unset order number six blanks, and the credit note number is
    // moved to the right of its six. The s suffix matters, since a plain literal would end at its
    // first zero byte.
    EXPECT_EQ(bytes_at(header, 1, 14), "\x05\x00          42"s);
    // 8 as a four-byte float, lowest byte first.
    EXPECT_EQ(bytes_at(header, 384, 4), "\x00\x00\x00\x41"s);
    // Unused charge lines are blank throughout, even where a used one holds numbers: 3 * 54 = 162.
    EXPECT_EQ(bytes_at(header, 515, 162), blanks(162));
    // 258 is 1 * 256 + 2 and fills two bytes as 02 01. 70,000 does not fit into two, and the line
    // link has four.
    EXPECT_EQ(bytes_at(header, 765, 6), "\x02\x01\x70\x11\x01\x00"s);

    header.charge_lines[1] = ChargeLine::holding({.charge_description = "Freight", .charge_amount = 1.5});
    // The second charge line starts at 515 + 54 = 569. Its description is padded to 30 characters,
    // and 1.5 follows as an eight-byte number.
    EXPECT_EQ(bytes_at(header, 569, 38), "Freight" + blanks(23) + "\0\0\0\0\0\0\xF8\x3F"s);
    EXPECT_EQ(header.charge_lines[1].posted().charge_amount, 1.5);
}

TEST(StoredBytes, DocumentLine) {
    DocumentLine line{
        .item_code = "Site work, f", .location = "ir", .description = "st week", .total_multiplier = 2};
    // The multiplier is a four-byte float, and the four bytes behind it are blank, not zero.
    EXPECT_EQ(bytes_at(line, 135, 8), "\x00\x00\x00\x40    "s);
    // The text is cut at the field borders when it is stored and reads as one again. Its 78
    // characters go beyond the 12 + 2 + 35 = 49 of the three fields set here.
    EXPECT_EQ(line.job_text().size(), 78U);
    EXPECT_EQ(left(line.job_text(), 22), "Site work, first week ");
    line.mark_free();
    // Only the 12 characters of the item code are overwritten; the location behind them survives.
    EXPECT_EQ(bytes_at(line, 19, 14), "*@*@*@*@*@*@ir");
}

TEST(StoredBytes, OnlyATypeWithAPricingTableKeepsAChainInItsDiscount) {
    CustomerType type{.pricing_method = "7"};
    type.set_first_special_price(258);
    // The link takes the first two of the four discount bytes, and the other two become blanks.
    EXPECT_EQ(bytes_at(type, 13, 5), "7\x02\x01  ");
    EXPECT_EQ(type.first_special_price(), 258);
    type.pricing_method = "2";
    // With another pricing method the same bytes are a discount, so they must not be followed as a
    // link.
    EXPECT_EQ(type.first_special_price(), 0);
}

}  // namespace
}  // namespace torvanek
