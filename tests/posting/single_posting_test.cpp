/*
 * Posts one document at a time through the screens and checks what that leaves in the document,
 * receivables, ledger, stock, serials and statistics. WorkedInvoice posts a single invoice in its
 * constructor, and its tests examine different parts of that result. The SinglePosting tests build
 * their own documents for foreign currency, payments, credit notes, back orders, refusals and
 * other years. Expected texts rely on a new company numbering its first order 1001 and its first
 * invoice 5001, so posting something extra beforehand would upset them.
 */
#include "records/items/serials.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/inventory_transaction.h"
#include "records/statistics/item_sales.h"
#include "tests/posting/posting_test.h"

namespace torvanek::posting {
namespace {

/// What single posting writes.
struct SinglePosting : PostingTest {
    // Serial tracking is a setting in the item file's header, so it holds for the whole company.
    // Call this before posting a document whose serials are to be followed.
    void keep_serials() {
        company.change_header(INVENTOR(station),
                              [](InventoryControl& control) { control.serial_tracking = "Y"; });
    }

    // Ties part of lot LOT7 to an order or credit note by customer and number. It returns the
    // serial's record number, so a test can read that record again after posting.
    RecordNumber reserve(const std::string& customer, const std::string& number, SerialStatus status,
                         float ordered, float invoiced) {
        return company.add_serial("BOLT", {.serial_number = "LOT7",
                                           .customer_code = customer,
                                           .order_number = number,
                                           .order_qty = ordered,
                                           .invoiced_qty = invoiced,
                                           .serial_status = status,
                                           .source_code = "PS"});
    }
};

/// Lines of 100.00 and 50.00 less 10% are 135.00, bearing 10.80 and 9.45 of tax. Freight of 20.00 bears 1.60
/// and 1.40. That makes 178.25.
struct WorkedInvoice : PostingTest {
    // Members are initialised before this body runs, so the order already exists when it is
    // posted.
    WorkedInvoice() { post_single(order, {.cartons = "\t3\r", .weight = "12 kg\r", .discount = "10\r"}); }

    // The bill-to of DEPOT is ACME. The costs of 9 and 15 are typed ones: posting replaces the
    // first with the stock cost but keeps the second, as NON is not a stock item.
    RecordNumber order = company.order(
        "DEPOT",
        {{.item = "BOLT", .ordered = 10, .cost = 9}, {.item = "NON", .ordered = 2, .price = 25, .cost = 15}},
        [](DocumentHeader& header) {
            header.po_number = "PO77";
            header.comment = "Rush";
            header.charge_lines[0] = freight(20, 8, 7);
        });
};

TEST_F(WorkedInvoice, BecomesAnInvoice) {
    const DocumentHeader invoice = company.document(order);
    EXPECT_EQ(invoice.status, DocumentStatus::invoice);
    // Numbers are right-aligned in six characters, hence the two leading spaces.
    EXPECT_EQ(invoice.invoice_number.view(), "  5001");
    EXPECT_EQ(invoice.invoice_date, "960315");
    EXPECT_EQ(invoice.carton_count, 3);
    EXPECT_EQ(invoice.new_ship_or_weight, "12 kg");
    EXPECT_EQ(invoice.job_backorder_flag.str() + invoice.paid_flag.str(), "NN");
    // The gross taxes are on the lines before the 10% discount, 150 x 8% = 12 and 150 x 7% = 10.5.
    // The discounted ones are on 135. The total is 135 + 10.8 + 9.45 + 20 + 1.6 + 1.4 = 178.25.
    EXPECT_EQ((std::vector<double>{invoice.lines_subtotal, invoice.lines_tax1_gross, invoice.lines_tax2_gross,
                                   invoice.lines_discounted, invoice.lines_tax1, invoice.lines_tax2,
                                   invoice.charges_total, invoice.charges_tax1, invoice.charges_tax2,
                                   invoice.document_total}),
              (std::vector<double>{150, 12, 10.5, 135, 10.8, 9.45, 20, 1.6, 1.4, 178.25}));
    // The cost of the stock layer, in place of the 9 that was typed.
    EXPECT_EQ(company.lines(order).at(0).unit_cost, 6);

    const PostedChargeLine charge = invoice.charge_lines[0].posted();
    EXPECT_EQ(charge.charge_description, "Freight");
    EXPECT_EQ(charge.charge_amount, 20);
    // Once posted, this field holds the amount of tax and not the rate: 8% of 20 is 1.6.
    EXPECT_EQ(charge.charge_tax1_percent, 1.6F);
    EXPECT_EQ(invoice.charge_lines[1].posted().charge_amount, 0) << "only what was typed is a charge";
    expect_sound_books(company);
}

TEST_F(WorkedInvoice, IsOwedByTheBillToAndEnteredInTheLedger) {
    // The item is filed under the bill-to customer and names DEPOT as the one who bought, while
    // the balance checked below rises on DEPOT's own record.
    const Receivable item = company.receivables("ACME").at(0);
    EXPECT_EQ(item.customer_code, "DEPOT");
    EXPECT_EQ(item.amount, 178.25);
    EXPECT_EQ(item.line_total, 135);
    EXPECT_EQ(item.po_number.trimmed() + item.description.trimmed(), "PO77Rush");
    EXPECT_EQ(item.source_link.entry_number, 1);
    EXPECT_EQ(item.source_link.source_tag, "KRSM");
    EXPECT_EQ(company.customer("DEPOT").balance, 178.25);

    // The order of the entries is checked as well, and they add up to zero. The taxes combine
    // lines and freight: 10.8 + 1.6 = 12.4 and 9.45 + 1.4 = 10.85. Inventory and cost of sales
    // have the bolts alone, 10 x 6, with nothing for NON.
    EXPECT_EQ(entries(), (Entries{{Accounts::freight, -20},
                                  {Accounts::receivables, 178.25},
                                  {Accounts::tax1, -12.4},
                                  {Accounts::tax2, -10.85},
                                  {Accounts::inventory, -60},
                                  {Accounts::sales, -135},
                                  {Accounts::cost_of_sales, 60}}));
    EXPECT_EQ(company.ledger_entries().at(0).description, "Acme Depot");
    EXPECT_EQ(company.ledger_entries().at(1).description, "DEPOT  inv #  5001.");
    EXPECT_EQ(company.ledger_entries().at(1).journal_code, "SJ");
}

TEST_F(WorkedInvoice, MovesTheStockAndCountsInTheStatistics) {
    const Item bolt = company.item("BOLT");
    // 100 were in the layer before the sale.
    EXPECT_EQ(bolt.layer_a_qty, 90);
    const ItemSales sold = INSALE(station, "96").read(bolt.sales_record_year[0]);
    // Month 3 comes from the invoice date, 960315. Sales are net of the document's discount, 100
    // less 10%.
    EXPECT_EQ((std::vector<double>{sold.quantity_month(3), sold.sales_month(3), sold.cost_month(3)}),
              (std::vector<double>{10, 90, 60}));
    const InventoryTransaction movement = INBKET(station).read(bolt.first_transaction);
    EXPECT_EQ(movement.quantity, -10);
    EXPECT_EQ(movement.unit_cost, 6);
    EXPECT_EQ(movement.gl_entry_number, 1);
    // The NON line moves no stock, so the bolts account for the one transaction.
    EXPECT_EQ(INBKET(station).count(), 1);

    const Customer depot = company.customer("DEPOT");
    EXPECT_EQ(ARSALE(station, "96").read(depot.sales_history_year[0]).month(3).sales_amount, 135);
    // A year's sales also go into the next year's file as its prior year. The cost is 10 x 6 for
    // the bolts plus 2 x 15 for NON.
    EXPECT_EQ(ARSALE(station, "97").read(depot.sales_history_year[1]).prior_year().cost_amount, 90);

    const ProfitRecord record = profit();
    // This field is a float, so the expected value must be one too: 12.4 has no exact binary form
    // and the double would differ.
    EXPECT_EQ(record.tax1_amount, 12.4F);
    EXPECT_EQ(record.tax2_amount, 10.85F);
    EXPECT_EQ((std::vector<double>{record.document_total, record.cost_amount, record.commission_amount,
                                   record.charges_amount}),
              (std::vector<double>{178.25, 90, 6.75, 20}));
}

TEST_F(SinglePosting, AForeignInvoiceIsConvertedInTheLedgerButKeepsItsOwnCurrency) {
    // 1.25 is exact in a float, so the converted amounts can be compared without a tolerance.
    shared.exchange_rate = 1.25F;
    const auto order = company.order("YANKEE", ten_bolts,
                                     [](DocumentHeader& header) { header.charge_lines[0] = freight(20); });
    post_single(order);

    // Sales of 100 and freight of 20 are converted to 125 and 25. The receivable stays at 120 in
    // the customer's currency, and the exchange account takes the difference, 150 - 120 = 30, so
    // that the entries still balance.
    EXPECT_EQ(entries(), (Entries{{Accounts::freight, -25},
                                  {Accounts::receivables, 120},
                                  {Accounts::inventory, -60},
                                  {Accounts::sales, -125},
                                  {Accounts::cost_of_sales, 60},
                                  {Accounts::exchange, 30}}));
    EXPECT_EQ(company.document(order).charge_lines[0].posted().charge_amount, 20);
    EXPECT_EQ(company.receivables("YANKEE").at(0).amount, 120);
    // The customer's balance is converted, unlike the open item above.
    EXPECT_EQ(company.customer("YANKEE").balance, 150);
    EXPECT_EQ(profit().charges_amount, 20);
}

TEST_F(SinglePosting, ThePaymentOfAnInvoiceWithADepositIsWhatTheBankGets) {
    const auto order =
        company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.deposit_or_restocking = 40; });
    post_single(order, {.paid = "Y", .cheque = "88\r"});

    const auto items = company.receivables("ACME");
    ASSERT_EQ(items.size(), 2U);
    // The whole invoice is 115. The payment is 115 less the deposit of 40, so the bank gets 75,
    // and the 40 is what remains in the receivables account.
    EXPECT_EQ(items[0].amount, 115);
    EXPECT_EQ(items[1].transaction_type, ReceivableType::payment);
    EXPECT_EQ(items[1].amount, -75);
    EXPECT_EQ(items[1].reference.view(), "    88");
    EXPECT_EQ(items[1].source_link.entry_number, 1);
    EXPECT_EQ(company.balance(Accounts::bank), 75);
    EXPECT_EQ(company.balance(Accounts::receivables), 40);
    EXPECT_EQ(company.ledger_entries().at(0).journal_code, "CJ");
    EXPECT_EQ(company.customer("ACME").balance, 0);
    expect_sound_books(company);
}

TEST_F(SinglePosting, AnInvoiceForNothingThatIsMarkedPaidLeavesTheDepositStanding) {
    const auto order = company.order("ACME", {{.item = "NON", .ordered = 1, .price = 0}},
                                     [](DocumentHeader& header) { header.deposit_or_restocking = 40; });
    // The invoice comes to 0, so the payment must be 0 as well. Taking the deposit off it would
    // give a payment of -40, which is money paid out.
    post_single(order, {.paid = "Y"}, {message("Didn't post to GL.")});
    EXPECT_EQ(company.receivables("ACME").at(1).amount, 0);
}

TEST_F(SinglePosting, ACashSaleIsAlwaysPaidEvenOfChargesAloneAndLeavesNoReceivable) {
    const auto order =
        company.order("CASH", {}, [](DocumentHeader& header) { header.charge_lines[0] = freight(20); });
    // The N is overruled: the document ends up marked Y and the money goes to the bank. The
    // receivables entry is still written, with an amount of 0.
    post_single(order, {.paid = "N"});

    EXPECT_EQ(entries(),
              (Entries{{Accounts::freight, -20}, {Accounts::bank, 20}, {Accounts::receivables, 0}}));
    EXPECT_EQ(company.document(order).paid_flag, "Y");
    EXPECT_TRUE(company.receivables("CASH").empty());
    EXPECT_EQ(company.customer("CASH").sales_history_year[0], 0);
    EXPECT_EQ(profit().document_total, 20);
}

TEST_F(SinglePosting, ACreditNoteLessRestockingReversesTheSaleAndItsSerialNumbers) {
    keep_serials();
    // 5 bolts are credited but 3 go back into stock. Sales are therefore reversed for 50 less 10%
    // restocking, 45, with tax of 3.6 and 3.15 on that, while inventory takes back 3 x 6 = 18.
    const auto note = company.credit_note("ACME", {{.item = "BOLT", .ordered = 5, .shipped = 3}});
    const auto serial = reserve("ACME", "1001", SerialStatus::on_credit_note, 5, 3);
    // On a credit note this field takes the restocking percentage: 10% of 50 is the 5 checked
    // below.
    post_single(note, {.cartons = "10\r"});

    EXPECT_EQ(entries(), (Entries{{Accounts::receivables, -51.75},
                                  {Accounts::tax1, 3.6},
                                  {Accounts::tax2, 3.15},
                                  {Accounts::inventory, 18},
                                  {Accounts::sales, 45},
                                  {Accounts::cost_of_sales, -18}}));
    EXPECT_EQ(company.ledger_entries().at(1).description, "ACME   cr adj   5001.");
    EXPECT_EQ(company.document(note).status, DocumentStatus::posted_credit_note);
    EXPECT_EQ(company.document(note).deposit_or_restocking, 5);
    EXPECT_EQ(company.receivables("ACME").at(0).document_number, "CREDIT");
    EXPECT_EQ(company.receivables("ACME").at(0).reference, "5001");
    EXPECT_EQ(company.item("BOLT").layer_a_qty, 103);
    // Record 1 of these files is the header, so the first entry is record 2. The stock movement
    // has the 3 that came back, the sales statistics the 5 that were credited.
    EXPECT_EQ(INBKET(station).read(2).quantity, 3);
    EXPECT_EQ(INSALE(station, "96").read(2).quantity_month(3), -5);
    EXPECT_EQ(INSERIAL(station).read(serial).serial_status, SerialStatus::credited);
    EXPECT_EQ(INSERIAL(station).read(serial).order_qty, 5);
    expect_sound_books(company);

    // A credit note marked paid is money handed back, so 100 plus 15% tax leaves the bank.
    post_single(company.credit_note("BAKER", ten_bolts), {.paid = "Y"}, {message("Didn't post to AR.")});
    EXPECT_EQ(company.balance(Accounts::bank), -115);
}

TEST_F(SinglePosting, AShortShipmentBecomesABackOrderOfItsOwn) {
    // Of these lines only the bolts are short. The text directly below an item belongs to it, so
    // "Zinc" goes along to the back order. The blank line ends that group, which leaves "Not about
    // bolts" behind. "Brass" stays with the nuts, of which more were shipped than ordered.
    const auto order = company.order("ACME",
                                     {{.item = "BOLT", .ordered = 10, .shipped = 4, .total_multiplier = 20},
                                      {.description = "Zinc"},
                                      {},
                                      {.description = "Not about bolts"},
                                      {.item = "NUT", .ordered = 1, .shipped = 7},
                                      {.description = "Brass"}},
                                     [](DocumentHeader& header) {
                                         header.new_ship_or_weight = new_ship_to_mark;
                                         header.charge_lines[0] = freight(20);
                                     });
    post_single(order, {}, {message("Back ordered to '  1002'.")});

    const auto [record, back_order] = company.documents("ACME").at(1);
    EXPECT_TRUE(back_order.is_order() && back_order.is_back_order() && back_order.has_new_ship_to());
    EXPECT_EQ(back_order.invoice_number, "5001");
    // The freight was charged on the invoice and must not be charged again with the back order.
    EXPECT_FALSE(back_order.charge_lines[0].is_used());
    EXPECT_EQ(back_order.document_total, 0);
    std::vector<std::string> descriptions;
    for (const DocumentLine& line : company.lines(record)) descriptions.push_back(line.description.trimmed());
    // The back order opens with a line naming the invoice it came from, then a blank one, and
    // closes with a blank one.
    EXPECT_THAT(descriptions,
                testing::ElementsAre("Back order inv# 5001 (96.03.15)", "", "Carriage bolt", "Zinc", ""));
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 6, 0}}));
    // The total of 20 belonged to the shipment just invoiced, so the remaining 6 start without
    // one.
    EXPECT_EQ(company.lines(record).at(2).total_multiplier, 0);
    EXPECT_EQ(company.lines(order).at(0).backordered_qty, 6);
    // The total multiplier of 20 is what leaves the stock, not the 4 shipped: 100 - 20 = 80.
    EXPECT_EQ(company.item("BOLT").layer_a_qty, 80);
    EXPECT_EQ(company.item("BOLT").backordered_qty, 6);
    expect_sound_books(company);
}

TEST_F(SinglePosting, ABackOrderIsMadeForANonStockLineAndNotWhenDeclined) {
    post_single(company.order("ACME", {{.item = "NON", .ordered = 3, .shipped = 1, .price = 5}}), {},
                {message("Back ordered to '  1002'.")});
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"NON", 2, 0}}));

    // When the back order is declined, the missing 2 are dropped, and no message follows.
    post_single(company.order("BAKER", {{.item = "BOLT", .ordered = 3, .shipped = 1}}), {.back_order = "N"});
    EXPECT_EQ(company.open_lines("BAKER"), Lines{});
    expect_sound_books(company);
}

TEST_F(SinglePosting, TheRestOfALotIsReservedForTheBackOrder) {
    keep_serials();
    const auto order = company.order("ACME", {{.item = "BOLT", .ordered = 5, .shipped = 3}});
    reserve("ACME", "1001", SerialStatus::on_order, 5, 3);
    // Same order number but another customer, so posting ACME's order must leave this reservation
    // alone.
    reserve("BAKER", "1001", SerialStatus::on_order, -1, -1);
    post_single(order, {}, {message("Back ordered to '  1002'.")});

    using Summary = std::tuple<std::string, std::string, float, float, SerialStatus>;
    std::vector<Summary> serials;
    for (const auto& [record, serial] : live_serials(INSERIAL(station), company.item("BOLT"))) {
        serials.emplace_back(serial.order_number.trimmed(), serial.invoice_number.trimmed(), serial.order_qty,
                             serial.invoiced_qty, serial.serial_status);
    }
    // The lot is split. The 3 shipped are invoiced on the old serial record, and the other 2 get a
    // new one for back order 1002 with nothing invoiced yet.
    EXPECT_EQ(serials, (std::vector<Summary>{{"1001", "5001", -5, -3, SerialStatus::invoiced},
                                             {"1001", "", -1, -1, SerialStatus::on_order},
                                             {"1002", "", -2, 0, SerialStatus::on_order}}));
    expect_sound_books(company);
}

TEST_F(SinglePosting, AnAddedLineFindsAnotherSlotButAChargeWithoutOneKeepsTheDocumentOpen) {
    // With this switched off, the bolt has no stock transaction at the end, though a sale is
    // posted.
    shared.inventory_transactions = "N";
    const auto in_division_9 = [](DocumentHeader& header) { header.division = "09"; };
    // The freight line asks for division 09 itself, and its account has no slot there. A charge is
    // not moved to another slot, so the document must stay open with nothing written.
    const auto order = company.order("ACME", ten_bolts, [&](DocumentHeader& header) {
        in_division_9(header);
        header.charge_lines[0] = {Accounts::freight, "09", "01", 12.5};
    });
    // The refusal comes before the questions about printing, so not_printed() has no place in this
    // script.
    run_single(order,
               single_screens({}, false) +
                   Script{message("Invoice not posted: account 410100 takes no entries for division 09 "
                                  "and profit centre 01.")});
    EXPECT_TRUE(company.document(order).is_open());
    EXPECT_THAT(company.ledger_entries(), testing::IsEmpty());
    EXPECT_THAT(company.receivables("ACME"), testing::IsEmpty());

    post_single(company.order("ACME", ten_bolts, in_division_9));
    const LedgerEntry entry = company.ledger_entries().at(0);
    // The receivables entry is added by posting, so it may fall back to division 01 and profit
    // centre 01. The slot it was meant for, 09 and 01, is kept in the description as *0901*.
    EXPECT_EQ(entry.account_key, (AccountKey{Accounts::receivables, "01", "01"}));
    EXPECT_EQ(entry.description, "Acme Hardware           *0901*");
    EXPECT_EQ(company.item("BOLT").first_transaction, 0);
    expect_sound_books(company);
}

TEST_F(SinglePosting, ATaxNeedsItsAccountBeforeTheScreensAndAfterTheCharges) {
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.tax1 = ""; });
    // The bolts bear the first tax, so the missing account is noticed before any screen and the
    // script is empty.
    EXPECT_EQ(run_single(company.order("ACME", ten_bolts), {}), "LDAC");

    // The labour line does not call for the tax account, so the screens open. Freight of 20 typed
    // on the charges screen then does, and the check after "Wish to post" must catch it.
    const RecordNumber labour = company.order("ACME", {{.item = "LABOUR", .ordered = 1}});
    run_single(labour, {{"Bank account", enter(10)},
                        {"Correct", "Y"},
                        {"Acct #", Accounts::freight + std::string("\r20\r\r\r{esc}")},
                        {"Correct", "Y"},
                        {"Wish to post", "Y"},
                        {"Invoice not posted: the first-tax account is not set up.", " ", [&] {
                             EXPECT_EQ(text_at({3, 64}, 8), " NEXT # ");
                         }}});
    EXPECT_TRUE(company.document(labour).is_open());
    EXPECT_THAT(company.ledger_entries(), testing::IsEmpty());
    expect_sound_books(company);
}

TEST_F(SinglePosting, ADamagedDocumentIsRefusedBeforeTheFirstScreenWithWhatIsDamaged) {
    const Double not_a_number =
        std::bit_cast<Double>(std::array<unsigned char, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    const RecordNumber order = company.order("ACME", ten_bolts);
    const RecordNumber bolt = company.item_record("BOLT");
    const RecordNumber acme = company.customer_record("ACME");
    const RecordNumber line = company.document(order).first_line_record;
    // Sound copies, from which each damage is undone.
    const Item sound_bolt = company.item("BOLT");
    const Customer sound_acme = company.customer("ACME");
    const DocumentLine sound_line = IVBODY(station).read(line);
    // Each puts its damage in, or takes it out again.
    const std::vector<std::pair<std::function<void(bool)>, std::string>> damages = {
        {[&](bool damaged) {
             company.change(INVENTOR(station), bolt, [&](Item& item) {
                 item.layer_b_cost = damaged ? not_a_number : sound_bolt.layer_b_cost;
             });
         },
         "INVENTOR.RND is damaged: the cost of the newer cost layer of record " + std::to_string(bolt)},
        {[&](bool damaged) {
             company.change(ARCUSTS(station), acme, [&](Customer& customer) {
                 customer.balance = damaged ? not_a_number : sound_acme.balance;
             });
         },
         "ARCUSTS.RND is damaged: the balance of record " + std::to_string(acme)},
        {[&](bool damaged) {
             company.change(IVBODY(station), line, [&](DocumentLine& fields) {
                 // An ordinary number but far too large for an extension, so the size of a value
                 // is checked as well as whether it is a number.
                 fields.extension = damaged ? Double(1e15) : sound_line.extension;
             });
         },
         "IVBODY.RND is damaged: the extension of record " + std::to_string(line)},
    };
    // One damage at a time: each is put right before the next, so that the message can name no
    // other field.
    for (const auto& [damage, reason] : damages) {
        damage(true);
        const auto before = company.snapshot();
        // The message may run on to the next row, so both rows are joined before the reason is
        // compared.
        const Step refused = {"Order 1001 passed over: ", " ", [&] {
                                  EXPECT_THAT(trim(row(24)) + " " + trim(row(25)),
                                              testing::StartsWith("Order 1001 passed over: " + reason));
                              }};
        EXPECT_EQ(run_single(order, {refused}), "OEHD") << reason;
        EXPECT_EQ(company.snapshot(), before) << reason;
        damage(false);
    }
    // With the damage undone the same order posts, which shows that the refusals left nothing
    // behind to block it.
    post_single(order);
    EXPECT_TRUE(company.document(order).is_posted());
    expect_sound_books(company);
}

TEST_F(SinglePosting, TheDateChoosesThePeriodAndTheYearsFiles) {
    // The company's current year is 96, so both dates lie in later years, and the first slot of
    // the sales history stays empty.
    post_single(company.order("ACME", ten_bolts), {.date = "\t970210\r"});
    post_single(company.order("ACME", ten_bolts), {.date = "\t980610\r"});

    const Customer acme = company.customer("ACME");
    EXPECT_EQ(acme.sales_history_year[0], 0);
    EXPECT_EQ(ARSALE(station, "97").read(acme.sales_history_year[1]).month(2).sales_amount, 100);
    const CustomerSales last_year = ARSALE(station, "98").read(acme.sales_history_year[2]);
    // The sale of February 97 appears in the file for 98 as the prior year, beside June's own 100.
    EXPECT_EQ(last_year.prior_year().sales_amount, 100);
    EXPECT_EQ(last_year.month(6).sales_amount, 100);
    // Periods count on from January 96: February 97 is 12 + 2 = 14 and June 98 is 24 + 6 = 30. The
    // six entries are receivables, two taxes, inventory, sales and cost of sales.
    EXPECT_EQ(entries(14).size(), 6U);
    EXPECT_EQ(ARPROF(station, 30).count(), 1);
    expect_sound_books(company);
}

}  // namespace
}  // namespace torvanek::posting
