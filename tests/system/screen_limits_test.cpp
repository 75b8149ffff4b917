// The largest figures that the screens take are posted, and what lies beyond them is refused where it is
// typed.

#include "records/items/item_files.h"
#include "records/orders/documents.h"
#include "records/receivables/invoice_series.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Orders are put together from order(), the keys for discount and charges, and saved(), and are
// then invoiced together by `batch`.
struct ScreenLimits : SampleTest {
    /// An order of one line of cleats for Anchor Point Marina, up to its overall discount.
    static Script order(const std::string& quantity) {
        // The same quantity is typed as ordered and as shipped, so the batch has no short line to
        // report.
        return {{"Enter customer code", "ANCHOR\r"},
                {"", "{esc}"},
                {"Are the entries correct", "Y"},
                {"Are you invoicing jobs", "N"},
                {"Use 'NON' for non stock item.",
                 "CLEAT-6" + enter(2) + quantity + "\r\t" + quantity + "\r" + enter(2) + "{esc}"},
                {"Are the entries correct", "Y"}};
    }

    // `extras` must take the script past the overall discount and the charges; 2 then saves the
    // order without invoicing it.
    static Script saved(const Script& extras) { return extras + Script{{"Do you wish to", "2"}}; }

    const Script back_to_menu = {{"Enter customer code", "{esc}"}};
    const Script no_extras = {{"Overall discount %:", "{esc}"}};
    // The last text leaves out the count, so this serves for one invoice as well as for eleven.
    const Script batch = {{main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}, {"A total of", " "}};

    std::vector<std::string> invoice_numbers() {
        std::vector<std::string> numbers;
        for (const auto& [record, document] : IVTOP(station).all())
            if (document.is_posted()) numbers.push_back(document.invoice_number.trimmed());
        return numbers;
    }
};

TEST_F(ScreenLimits, ANextInvoiceNumberWithAFractionGivesOutTheNumberThatTheGridShows) {
    // 5004.5 is rounded up to 5005 when it is typed. The two orders then take 5005 and 5006, and
    // 5007 is left as the next number.
    work(Script{{main_menu, "I"},
                {"Utilities Menu", "2"},
                {"Enter division", "\r\t5004.5\r"},
                {"Enter division", "{esc}",
                 [&] {
                     EXPECT_EQ(text_at({5, 73}, 6), "  5005");
                 }},
                {"Are all the entries correct", "Y"},
                {"Utilities Menu", "8"},
                {main_menu, "1"}} +
         saved(order("4") + no_extras) + saved(order("5") + no_extras) + back_to_menu + batch +
         Script{exit_from_menu});
    EXPECT_THAT(invoice_numbers(), ElementsAre("5005", "5006"));
    EXPECT_EQ(ARINVNUM(station).read(2).next_number(), 5007);
    EXPECT_THAT(audit(station), IsEmpty());
}

TEST_F(ScreenLimits, AChargeOfLineEntryIsRefusedBeyondWhatPostingTakes) {
    // Each limit is overstepped first and then met: 1000000 before 999999, and 101 and -5 before
    // 100. The space dismisses the message and Tab clears the field for the new figure.
    const Script charged = {{"Overall discount %:", "\r\r"},
                            {"Acct #", "4100\r\t1000000\r"},
                            {"The amount may be at most 999999.", " \t999999\r\t101\r"},
                            {"The tax percent must be from 0 to 100.", " \t100\r\t-5\r"},
                            {"The tax percent must be from 0 to 100.", " \t100\r{esc}"},
                            {"Are the entries correct", "Y"},
                            {"Exceeded credit limit.", " "}};
    work(Script{{main_menu, "1"}} + saved(order("4") + charged) + back_to_menu + batch +
         Script{exit_from_menu});

    ASSERT_THAT(invoice_numbers(), ElementsAre("5001"));
    const DocumentHeader invoice = IVTOP(station).read(2);
    // Each tax is 100% of the charge, so all three totals are equal.
    EXPECT_EQ(invoice.charges_total.value(), 999'999);
    EXPECT_EQ(invoice.charges_tax1.value(), 999'999);
    EXPECT_EQ(invoice.charges_tax2.value(), 999'999);
    EXPECT_THAT(audit(station), IsEmpty());
}

TEST_F(ScreenLimits, ItemsMayHaveMoreCommittedThanOneLineCanShip) {
    Script orders = {{main_menu, "1"}};
    // The notice is expected for the orders of 999999 but not for the last one of 20, which uses
    // `no_extras` alone.
    const Script over_the_limit = no_extras + Script{{"Exceeded credit limit.", " "}};
    // Ten orders commit 9,999,990 cleats, and the 20 of the next one bring that to 10,000,010, one
    // digit more than seven can hold.
    for (int count = 1; count <= 10; ++count) orders = orders + saved(order("999999") + over_the_limit);
    work(orders + saved(order("20") + no_extras) + back_to_menu + Script{exit_from_menu});
    // A function rather than a value, because the item has to be read again after the batch has
    // changed it.
    const auto cleats = [&] { return find_item_anywhere(ItemFiles(station), "CLEAT-6").value().fields; };
    EXPECT_EQ(cleats().committed_qty, 10'000'010);

    // A second session, so that the committed quantity could be checked before anything was
    // invoiced.
    work(batch + Script{exit_from_menu});
    EXPECT_EQ(invoice_numbers().size(), 11U);
    // Invoicing releases the whole commitment, with nothing left over from the large sum.
    EXPECT_EQ(cleats().committed_qty, 0);
    EXPECT_THAT(audit(station), IsEmpty());
}

}  // namespace
}  // namespace torvanek
