#include "platform/files/update.h"
#include "records/orders/documents.h"
#include "records/statistics/profit_record.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct OrderReportsFromTheMenu : SampleTest {
    /// One document of each kind that the reports list.
    void file_documents() {
        const IVTOP ivtop(station);
        const IVBODY ivbody(station);
        const ARPROF arprof(station, shared.current_period);
        const std::string& today = shared.accounting_date;
        Update update(station.files, {ivtop, ivbody, arprof});
        for (const auto status : {DocumentStatus::order, DocumentStatus::posted_credit_note}) {
            DocumentHeader header = {.status = status,
                                     .order_number = "1",
                                     .credit_note_number = "2",
                                     .customer_code = "ANCHOR",
                                     .bill_to_code = same_customer,
                                     .order_date = today,
                                     .ship_date = today,
                                     .invoice_date = today};
            append_lines(ivbody, header,
                         {{.document_number = header.number(), .item_code = "IMPELLER", .ordered_qty = 1}});
            ivtop.append(header);
        }
        arprof.append(
            {.bill_to_code = "ANCHOR", .document_date = today, .salesrep_code = "2", .document_total = 5});
        update.commit();
    }

    const std::string reports_menu = "Invoicing Reports Menu";
};

TEST_F(OrderReportsFromTheMenu, CanEachBeReadInTheViewer) {
    const std::array<std::string, 3> reports[] = {
        {"1", "Outstanding Orders Report", "{end}\r"}, {"2", "Shipping Schedule", "{end}\r"},
        {"3", "Orders Booked Report", "{end}\r"},      {"4", "Margin on Order Booked Report", "{end}\r"},
        {"5", "Order Backlog Report", "{end}\r"},      {"6", "Returns Reporting", "{end}\r"},
        {"7", "Reference Sheets", enter(4) + "2\r\r"}};
    Script script = {{main_menu, "7", [this] { file_documents(); }}};
    for (const auto& [choice, title, answers] : reports) {
        script = script +
                 Script{{reports_menu, choice},
                        {title, answers + "Y"},
                        {"Ready", "{f9}"},
                        {"Print to Screen", "OY"},
                        {"ANCHOR", "{esc}", [this] { EXPECT_FALSE(shows(station.screen, "Start with")); }}};
    }
    work(script + Script{{reports_menu, "9"}, exit_from_menu});
    EXPECT_TRUE(ports.jobs.empty());
}

/// The marina's orders, entered and posted as a clerk does, priced at the list.
struct ReportsOfEnteredOrders : SampleTest {
    /// `customer` holds the keys up to the division: those of the code, and for a customer with orders the
    /// Enter that asks for a new one.
    static Script entered(const std::string& customer, const Script& lines) {
        return Script{{"Enter customer code", customer},
                      {"Enter division", "{esc}Y"},
                      {"Are you invoicing jobs", "N"}} +
               lines + Script{{"", "{esc}"}, {"Are the entries correct", "Y"}};
    }

    /// `figures` are the keys from the quantity ordered on.
    static Script line(const std::string& item, const std::string& figures) {
        return {{"Use 'NON' for non stock item.", item + enter(2) + figures}};
    }

    static Script posted(const std::string& document) {
        return {{"Bank account", enter(10)},
                {"Correct", "Y"},
                {"Acct #", "{esc}Y"},
                {"Wish to post", "Y"},
                {"Print this " + document + " now", "NN"}};
    }

    /// Prints the report to the printer and returns what it printed.
    std::string report(const std::string& choice, const std::string& answers,
                       const std::string& first_prompt = "Specify") {
        const std::size_t before = ports.jobs.size();
        work(Script{{main_menu, "7"},
                    {reports_menu, choice},
                    {first_prompt, answers},
                    {"Are the above correct", "Y"},
                    {"Ready", " "},
                    {reports_menu, "9"},
                    exit_from_menu});
        EXPECT_EQ(ports.jobs.size(), before + 1);
        return ports.jobs.empty() ? "" : ports.jobs.back().bytes;
    }

    const std::string reports_menu = "Invoicing Reports Menu";
};

TEST_F(ReportsOfEnteredOrders, ValueEveryOrderAsTheOrderItselfDoes) {
    const Script orders = {{main_menu, "1"}};
    // Two coils of rope and 3 tins of varnish, less 24.60.
    const Script discounted =
        entered("ANCHOR\r", line("ROPE-12", "2" + enter(5)) + line("VARNISH", "3" + enter(4))) +
        Script{{"Overall discount %:", "\r24.6\r{esc}Y"}, {"Do you wish to", "2"}};
    // One of 4 cleats ships, the others are back ordered.
    const Script back_ordered = entered("ANCHOR\r\r", line("CLEAT-6", "4\r\t1" + enter(3))) +
                                Script{{"Overall discount %:", "{esc}"}, {"Do you wish to", "5"}} +
                                posted("invoice") + Script{{"Back ordered to", " "}};
    // Two tins are credited and one goes back to stock.
    const Script credited = entered("ANCHOR\r", line("VARNISH", "2\r\t1" + enter(3))) +
                            Script{{"Overall discount %:", "{esc}"}, {"Do you wish to", "2"}} +
                            posted("credit note");
    work(orders + discounted + back_ordered + Script{{"Enter customer code", "{esc}"}, {main_menu, "2"}} +
         credited + Script{{"Enter customer code", "{esc}"}, exit_from_menu});

    // Line entry showed the first order at 180.00 for 100 m of rope and 66.00 for the varnish: 246.00, of
    // which 24.60 is a tenth. The back order is worth 3 cleats at 12.50.
    const std::string detailed = report("1", "{end}\r");
    EXPECT_THAT(
        detailed,
        ContainsRegex("ROPE-12 .* 162\\.00\r\n.*VARNISH .* 59\\.40\r\n.*Total Order +\\$    221\\.40"));
    EXPECT_THAT(detailed, HasSubstr("Total value for     2 orders:       $     258.90"));
    EXPECT_THAT(report("1", enter(10) + "PS"), ContainsRegex("ROPE-12 .* \\$     162\\.00\r\n"));

    // The backlog takes no overall discount off.
    const std::string backlog = report("5", "{end}\r");
    EXPECT_THAT(backlog, ContainsRegex("ROPE-12 .* 2\\.00      1\\.80    0\\.00        180\\.00\r\n"));
    EXPECT_THAT(backlog, HasSubstr("Total value backordered     $    283.50"));

    // The rope costs 0.95 a metre and the varnish 11.00 a tin, the cleats 6.20 each. The invoice counts the
    // cleat that was shipped, the back order the 3 still ordered. The credit note takes off the 44.00 that
    // it credited, as the booked report does, and the cost of the one tin back in stock.
    const std::string margins = report("4", "{end}\r");
    EXPECT_THAT(margins, ContainsRegex("Marina +246\\.00 +128\\.00 +118\\.00 +48\\.0\r\n"));
    EXPECT_THAT(margins,
                ContainsRegex("1003  Order .* CLEAT-6 +3\\.00 +12\\.50 .*\r\n.*Marina +37\\.50 +18\\.60 "));
    EXPECT_THAT(margins, ContainsRegex("Processed CN#5002 .* VARNISH +1\\.00 +-22\\.00 "));
    EXPECT_THAT(margins, ContainsRegex("Marina +-44\\.00 +-11\\.00 +-33\\.00 +75\\.0\r\n"));
    EXPECT_THAT(margins, HasSubstr("Total Selling Price $       252.00"));
    EXPECT_THAT(margins, HasSubstr("Total Average Cost  $       141.80"));

    // What was booked: the order as ordered, the invoice for the cleat shipped, the back order for the 3
    // still to come and the credit note for the 2 tins credited.
    const std::string booked = report("3", "{end}\r");
    EXPECT_THAT(booked,
                ContainsRegex("1003  Order .* CLEAT-6 +3\\.00 +0\\.00 +12\\.50 +0\\.00 +37\\.50\r\n"));
    EXPECT_THAT(booked, HasSubstr("Total Value Booked  $       252.00"));
}

/// With a winch that has never been in stock, so that it has no cost until the clerk gives it one.
struct ReportsOfAWeek : ReportsOfEnteredOrders {
    ReportsOfAWeek() {
        texts.files.at("tables/INVENTOR.csv") +=
            "WINCH-40,01,\"Sheet winch, two speed\",HDW,EA,,420.00,,,,,,,,,,,,,,,E,E,A-40,FORGE,,,,,\n";
    }

    /// | document    | customer | lines                                                | posted as       |
    /// |-------------|----------|------------------------------------------------------|-----------------|
    /// | order 1001  | ANCHOR   | 5 FENDER-M at 24.00, none shipped; 10.00 off         |                 |
    /// | order 1002  | ANCHOR   | 8 CLEAT-6 at 12.50, 2 shipped; 10.00 off             |                 |
    /// | order 1003  | ANCHOR   | 1 CLEAT-6 at 12.345 less 10%                         |                 |
    /// | order 1004  | ANCHOR   | 2 WINCH-40 at 420.00 that cost 250.00, none shipped; | invoice 5001,   |
    /// |             |          | 3 VARNISH at 22.00                                   | back order 1005 |
    /// | credit 1006 | ANCHOR   | 2 VARNISH at 22.00 credited, 1 back to stock         | 5002            |
    /// | order 1007  | BAYVW1   | 1 IMPELLER, for the bill-to BAYVW                    | invoice 5003    |
    void enter_the_week() {
        const Script saved = {{"Do you wish to", "2"}};
        const Script ten_off = {{"Overall discount %:", "\r10\r{esc}Y"}};
        const Script no_discount = {{"Overall discount %:", "{esc}"}};
        const Script processed = {{"Do you wish to", "5"}};
        const Script orders =
            Script{{main_menu, "1"}} + entered("ANCHOR\r", line("FENDER-M", "5\r\t0\r\r\r")) + ten_off +
            saved + entered("ANCHOR\r\r", line("CLEAT-6", "8\r\t2\r\r\r")) + ten_off + saved +
            entered("ANCHOR\r\r", line("CLEAT-6", "1\r\r\t12.345\r\t10\r")) + no_discount + saved +
            entered("ANCHOR\r\r", line("WINCH-40", "2\r\t0\r\r\r250\r") + line("VARNISH", "3" + enter(4))) +
            no_discount + processed + posted("invoice") + Script{{"Back ordered to", " "}};
        const Script credit_note = Script{{"Enter customer code", "{esc}"}, {main_menu, "2"}} +
                                   entered("ANCHOR\r", line("VARNISH", "2\r\t1" + enter(3))) + no_discount +
                                   Script{{"Do you wish to", "2"}} + posted("credit note");
        const Script ship_to = Script{{"Enter customer code", "{esc}"}, {main_menu, "1"}} +
                               entered("BAYVW1\r", line("IMPELLER", "1" + enter(4))) + no_discount +
                               processed + posted("invoice");
        work(orders + credit_note + ship_to + Script{{"Enter customer code", "{esc}"}, exit_from_menu});
    }
};

TEST_F(ReportsOfAWeek, AgreeWithTheDocuments) {
    enter_the_week();

    // The whole 10.00 comes off what each order is worth: 120.00 and 100.00, whatever ships first.
    const std::string detailed = report("1", "{end}\r");
    EXPECT_THAT(detailed, ContainsRegex("FENDER-M .* 5 +0 +5 +110\\.00\r\n.*Total Order +\\$ +110\\.00\r\n"));
    EXPECT_THAT(detailed, ContainsRegex("CLEAT-6 .* 8 +2 +6 +90\\.00\r\n.*Total Order +\\$ +90\\.00\r\n"));
    const std::string summarized = report("1", enter(10) + "BS");
    EXPECT_THAT(summarized, ContainsRegex("  1001  ANCHOR +Anchor Point Marina .* 110\\.00\r\n"));
    EXPECT_THAT(summarized, ContainsRegex("  1002  ANCHOR +Anchor Point Marina .* 90\\.00\r\n"));

    // 12.345 is 12.35 before the discount and 11.115 after it, and the cleat costs 6.20. The back order's
    // winches cost what the clerk said they do.
    const std::string margins = report("4", "{end}\r");
    EXPECT_THAT(
        margins,
        ContainsRegex("  1003  Order .*\r\n +Anchor Point Marina +11\\.12 +6\\.20 +4\\.92 +44\\.2\r\n"));
    EXPECT_THAT(
        margins,
        ContainsRegex("  1005  Order .* WINCH-40 +2\\.00 +420\\.00 +0\\.00 +250\\.00 +170\\.00 +40\\.5\r\n"
                      " +Anchor Point Marina +840\\.00 +500\\.00 +340\\.00 +40\\.5\r\n"));
    EXPECT_THAT(margins, HasSubstr("  1006  Processed CN#5002 "));

    // 3 tins sold and 2 credited, of which 1 came back. The quantities count what moved either way, 5 ordered
    // and 4 shipped or returned, and the value is 66.00 less 44.00.
    const std::string by_product = report("3", enter(10) + "PD\r");
    EXPECT_THAT(by_product, ContainsRegex("VARNISH +1006 +Processed CN#5002 "));
    EXPECT_THAT(
        by_product,
        ContainsRegex("VARNISH +- Spar varnish, 1 litre +Subtotal +5\\.00 +4\\.00 +22\\.00 +22\\.00\r\n"));

    // The sheet is the bill-to's, with its own name over its address.
    EXPECT_THAT(report("7", enter(4) + "2\r\r", "specify"),
                ContainsRegex("BAYVW +Bayview Chandlers Inc\\. +613-555-0120\r\n +200 Front Street\r\n"));
}

}  // namespace
}  // namespace torvanek
