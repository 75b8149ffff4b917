/*
 * Posts documents built from a seeded random engine and checks that the books still agree
 * afterwards. Both tests make 30 orders and credit notes through random_document, post them singly
 * or in one batch, and finish with expect_all_posted, which sets the receivables account against
 * the customers' open items. The draws share one engine, so adding, dropping or reordering a draw
 * gives a seed different documents from that point on.
 */
#include <random>

#include "tests/posting/posting_test.h"

namespace torvanek::posting {
namespace {

constexpr int documents_per_seed = 30;

/// The parameter is the seed, so a failure replays.
struct RandomDocuments : PostingTest, testing::WithParamInterface<unsigned> {
    // WIRE's older layer holds 40 while a random line can order up to 50, so one line can ask for
    // more than that layer has.
    RandomDocuments() {
        shared.exchange_rate = 1.37F;
        company.set_divisions(
            {{"01", "Head Office", 8, 7, "01", "Counter", "Y"}, {"02", "Western", 6, 7, "01"}});
        company.add_item({.item_code = "WIRE",
                          .product_line = "EL",
                          .list_price = 33.33,
                          .layer_a_cost = 12.3456,
                          .layer_a_qty = 40,
                          .layer_b_cost = 14.07,
                          .layer_b_qty = 500,
                          .price_multiplier = 100});
        company.add_account({.account_number = "400200", .statement_type = "I"});
        company.change_special_accounts([](SpecialAccounts& accounts) {
            accounts.product_line_rows = {{"", Accounts::sales, Accounts::cost_of_sales},
                                          {"H??", "400200", Accounts::cost_of_sales}};
        });
    }

    /// The standard distributions differ from one library to the next; the engine does not.
    int below(int limit) { return static_cast<int>(random() % limit); }
    bool one_in(int cases) { return below(cases) == 0; }
    // The list must not be empty, as below(0) would take a remainder by zero.
    std::string one_of(const std::vector<std::string>& codes) {
        return codes[below(static_cast<int>(codes.size()))];
    }

    NewLine random_line() {
        NewLine line{.item = one_of({"BOLT", "NUT", "WIRE", "LABOUR", "NON", "GONE"})};
        // Gives 0.25 to 50 in quarters, which a float holds exactly: a draw of 9 makes 10 / 4 =
        // 2.5.
        line.ordered = static_cast<float>(1 + below(200)) / 4;
        // Drawn without regard to the quantity ordered, so it may fall short of it or exceed it.
        if (one_in(4)) line.shipped = static_cast<float>(1 + below(20));
        line.price = (100 + below(9900)) / 100.0;
        if (one_in(3)) line.discount = static_cast<float>(below(300)) / 10;
        if (one_in(6)) line.conversion_factor = 12;
        if (one_in(6)) line.total_multiplier = 7.5F;
        if (one_in(3)) line.cost = below(50000) / 10000.0;
        return line;
    }

    void vary(DocumentHeader& header) {
        if (one_in(3)) header.division = "02";
        if (one_in(3)) header.tax2_code = "I";
        if (one_in(4)) header.currency = "U";
        if (one_in(3)) header.discount_percent = static_cast<float>(below(200)) / 10;
        if (one_in(3)) header.discount_amount = below(50) / 100.0;
        // The test for an order comes first, so a credit note uses up no draw here.
        if (header.is_order() && one_in(4)) header.deposit_or_restocking = below(5000) / 100.0;
        for (ChargeLine& charge : header.charge_lines) {
            if (one_in(4)) charge = freight((1 + below(9000)) / 100.0, 8, 7);
        }
    }

    RecordNumber random_document() {
        const std::string customer = one_of({"ACME", "BAKER", "CASH", "DEPOT", "YANKEE"});
        const bool charges_alone = one_in(8);
        std::vector<NewLine> lines(charges_alone ? 0 : 1 + below(25));
        for (NewLine& line : lines) line = random_line();
        const auto adjust = [&](DocumentHeader& header) {
            vary(header);
            // Set after vary, which might have replaced this line, so that a document without item
            // lines has a known charge.
            if (charges_alone) header.charge_lines[0] = freight(19.99, 8, 7);
        };
        return one_in(4) ? company.credit_note(customer, lines, adjust)
                         : company.order(customer, lines, adjust);
    }

    /// The ledger's receivables are the customers' open items, and nothing but back orders is still open.
    void expect_all_posted() {
        expect_sound_books(company);
        double owed = 0;
        // DEPOT is left out because its invoices are owed by ACME, and CASH because a cash sale
        // leaves no receivable.
        for (const char* code : {"ACME", "BAKER", "YANKEE"}) {
            for (const Receivable& item : company.receivables(code)) owed += item.amount;
        }
        for (const auto& [record, header] : IVTOP(station).all()) {
            EXPECT_TRUE(header.is_posted() || header.is_back_order());
            // A cash invoice has no open item to carry its deposit, so the deposit is added to the
            // expected balance by itself.
            if (cash_deposits_are_cleared && header.is_invoice() && header.is_cash())
                owed += header.deposit_or_restocking;
        }
        EXPECT_NEAR(company.balance(Accounts::receivables), owed, 0.001);
    }

    std::mt19937 random{GetParam()};
    bool cash_deposits_are_cleared = false;
};

TEST_P(RandomDocuments, LeaveSoundBooksWhenPostedSingly) {
    cash_deposits_are_cleared = true;
    // No messages are scripted for these postings, so each is answered with a space after checking
    // that it is no complaint about the ledger.
    terminal.then_keys = [&] {
        EXPECT_FALSE(shows(station.screen, "G/L") || shows(station.screen, "GL."))
            << picture_of(station.screen);
        return Key{' '};
    };
    for (int count = 0; count < documents_per_seed; ++count) {
        const RecordNumber document = random_document();
        // The number, 0 to 19, is the carton count of an order but the restocking percentage of a
        // credit note.
        post_single(document, {.cartons = "\t" + std::to_string(below(20)) + "\r",
                               .back_order = one_in(3) ? "N" : "Y",
                               .paid = one_in(3) ? "Y" : "N"});
    }
    expect_all_posted();
}

TEST_P(RandomDocuments, LeaveSoundBooksWhenPostedInABatch) {
    for (int count = 0; count < documents_per_seed; ++count) random_document();
    // Whatever the orders leave unshipped is named on the way, and the closing line comes last.
    std::string last_message;
    terminal.then_keys = [&] {
        last_message = station.screen.row_text(24);
        return Key{' '};
    };
    run_from_menu(whole_batch());
    // The 30 is documents_per_seed written out, so the two must change together. Credit notes are
    // counted too.
    EXPECT_THAT(last_message, testing::HasSubstr("A total of 30 invoices have been processed"));
    expect_all_posted();
}

// The end of the range is excluded, which leaves seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomDocuments, testing::Range(1U, 5U));

}  // namespace
}  // namespace torvanek::posting
