#include "documents/forms/standard_forms.h"
#include "documents/invoices/invoice_printing.h"
#include "documents/slips/slip_printing.h"
#include "posting/batch/batch_posting.h"
#include "posting/single/single_posting.h"
#include "records/parameters/form_layout.h"
#include "tests/support/company_test.h"
#include "tests/support/lay_out.h"

namespace torvanek {
namespace {

ChargeLine freight(double amount, float tax1_percent, float tax2_percent) {
    return {Accounts::freight, "01", "01", amount, tax1_percent, tax2_percent};
}

/// The charges, the taxes, the total and the overall discount of a printed document, as printed.
struct Figures {
    std::vector<std::string> charges;
    std::string tax2;
    std::string tax1;
    std::string total;
    std::string discount;
    std::string discounted;

    bool operator==(const Figures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Figures& figures) {
        for (const std::string& charge : figures.charges) out << "freight " << charge << ", ";
        return out << "GST " << figures.tax2 << ", PST " << figures.tax1 << ", total " << figures.total
                   << ", discount " << figures.discount << ", discounted " << figures.discounted;
    }
};

std::string last_word(const std::string& line) {
    return line.substr(line.find_last_of(' ') + 1);
}

Figures figures_of(const std::string& printed) {
    Figures figures;
    for (const std::string& line : lay_out(printed)) {
        const std::string text = trim(line);
        if (const auto included = text.find("Included $"); included != std::string::npos) {
            const std::string tail = trim(text.substr(included + 10));
            figures.tax2 = tail.substr(0, tail.find(' '));
        } else if (text.starts_with("Freight")) {
            figures.charges.push_back(last_word(text));
        } else if (text.starts_with("GST")) {
            figures.tax2 = last_word(text);
        } else if (text.starts_with("Provincial Sales Tax")) {
            figures.tax1 = last_word(text);
        } else if (text.starts_with("Total")) {
            figures.total = last_word(text);
        } else if (text.starts_with("Less discount")) {
            figures.discount = last_word(text);
        } else if (text.starts_with("Discount")) {
            figures.discounted = last_word(text);
        }
    }
    return figures;
}

struct Document {
    const char* kind;
    std::vector<NewLine> lines;
    Company::Adjust adjust;
    Figures invoiced;
    /// Printed under this name.
    const char* firm = "Test Company";
};

/// Forms with the figures below the lines, as a business has that prints prices on its slips.
struct PostedDocuments : CompanyTest {
    PostedDocuments() {
        shared.exchange_rate = 1.36F;
        company.set_divisions({{"01", "Head Office", 8, 7, "01", "Counter", "N"},
                               {"02", "Western", 6, 7, "01", "Counter", "Y"}});
        company.add_item({.item_code = "GIFT", .list_price = 26.75, .tax2_flag = "I"});
        FormLayout slip = {.detail_start_line = 5, .detail_line_count = 20, .form_physical_lines = 40};
        slip.detail_columns[SlipColumn::description] = 1;
        slip.detail_columns[SlipColumn::extension] = 40;
        FormLayout invoice = {.detail_start_line = 3, .detail_line_count = 30, .form_physical_lines = 40};
        invoice.detail_columns[InvoiceColumn::description] = 3;
        invoice.detail_columns[InvoiceColumn::extension] = 40;
        const SYSPARAM sysparam(station);
        company.updating({sysparam}, [&] {
            write_form_layout(sysparam, Form::picking_slip,
                              documents::standard_form(Form::picking_slip, 12, "C"));
            write_form_layout(sysparam, Form::packing_slip, slip);
            write_form_layout(sysparam, Form::invoice, invoice);
        });
    }

    /// With the answers and the charges as they are offered.
    void post_singly(RecordNumber order) {
        company.hand_over(order);
        run("OEPS", OEPS,
            {{"Bank account", enter(10)},
             {"Correct", "Y"},
             {"Acct #", "{esc}"},
             {"Correct", "Y"},
             {"Wish to post", "Y"},
             {"Print this", "N"},
             {"typed manually", "N"}});
    }

    void post_in_a_batch(int orders) {
        shared.set_calling_program("MENU");
        run("OEPB", OEPB,
            {{"NOTE: No backorders will be created. Press <space>", " "},
             {"Specify ship to code to start?", enter(7)},
             {"Are the above correct", "Y"},
             {"A total of " + std::to_string(orders) + " invoices have been processed. Press <space>", " "}});
    }

    Figures slip(RecordNumber document, const std::string& kind) {
        company.hand_over(document);
        ports.jobs.clear();
        run("OESL", OESL, {{"p'I'ck, p'A'ck", kind}, {"Are the above correct", "Y"}, {"Ready ", " "}});
        return figures_of(ports.printed());
    }

    Figures invoice(RecordNumber document) {
        company.hand_over(document);
        ports.jobs.clear();
        run("OEDC", OEDC, {{"Are the above correct", "Y"}, {"Ready ", " "}});
        return figures_of(ports.printed());
    }
};

TEST_F(PostedDocuments, ShowTheInvoicesChargesTaxesAndTotalOnSlipsAndConfirmations) {
    const std::vector<NewLine> bolts = {{.item = "BOLT", .ordered = 10}};
    const std::vector<Document> documents = {
        // Single posting keeps each charge's tax amounts where batch posting keeps its percents. 100.00 of
        // bolts and 73.50 of charges bear 7.00 + 2.80 + 2.35 and 8.00 + 3.20 + 2.68.
        {"two charges",
         bolts,
         [](DocumentHeader& header) {
             header.charge_lines[0] = freight(40, 8, 7);
             header.charge_lines[1] = freight(33.5, 8, 7);
         },
         {{"40.00", "33.50"}, "12.15", "13.88", "199.53"}},
        // 107.50 less 10.75, and the taxes of 7.525 and 8.60 less a tenth.
        {"no charges, 10% off",
         {{.item = "BOLT", .ordered = 10}, {.item = "NUT", .ordered = 3}},
         [](DocumentHeader& header) { header.discount_percent = 10; },
         {{}, "6.77", "7.74", "111.26", "10.75", "96.75"}},
        // The amount off is a fifth of the goods, and a fifth of their taxes.
        {"20.00 off",
         bolts,
         [](DocumentHeader& header) { header.discount_amount = 20; },
         {{}, "5.60", "6.40", "92.00", "20.00", "80.00"}},
        // The goods less 1% are 125.235, which posting keeps as 125.24, so 1.26 comes off and not 1.27. The
        // taxes of 8.855 and 10.12 less 1% are 8.77 and 10.02.
        {"1% off half a cent",
         {{.item = "BOLT", .ordered = 11, .price = 11.5}},
         [](DocumentHeader& header) { header.discount_percent = 1; },
         {{}, "8.77", "10.02", "144.03", "1.26", "125.24"}},
        // 6.54 in the bolts and 0.70 in the charge, which are not added to the total.
        {"included tax",
         bolts,
         [](DocumentHeader& header) {
             header.tax2_code = "I";
             header.charge_lines[0] = freight(10.7, 8, 7);
         },
         {{"10.70"}, "7.24", "8.86", "119.56"}},
        // This firm's second tax counts what the prices include: 6.54 in the bolts and 7.00 in the gifts that
        // are priced with it. 8% of 207.00 is 16.56.
        {"included tax, counted",
         {{.item = "BOLT", .ordered = 10}, {.item = "GIFT", .ordered = 4}},
         [](DocumentHeader& header) { header.tax2_code = "I"; },
         {{}, "13.54", "16.56", "223.56"},
         "WENK TRADING"},
        // 6% of 107.00 and of 42.80.
        {"tax on tax",
         bolts,
         [](DocumentHeader& header) {
             header.division = "02";
             header.tax1_rate = 6;
             header.charge_lines[0] = freight(40, 6, 7);
         },
         {{"40.00"}, "9.80", "8.99", "158.79"}},
        // In the document's own currency.
        {"US funds",
         bolts,
         [](DocumentHeader& header) {
             header.currency = "U";
             header.charge_lines[0] = freight(40, 8, 7);
         },
         {{"40.00"}, "9.80", "11.20", "161.00"}},
        // A charge taken off counts in the total with its taxes, and is listed for it.
        {"a charge taken off",
         bolts,
         [](DocumentHeader& header) {
             header.charge_lines[0] = freight(40, 8, 7);
             header.charge_lines[1] = freight(-10, 8, 7);
         },
         {{"40.00", "-10.00"}, "9.10", "10.40", "149.50"}},
    };

    std::vector<RecordNumber> singly;
    std::vector<RecordNumber> in_a_batch;
    for (const Document& document : documents) {
        singly.push_back(company.order("ACME", document.lines, document.adjust));
        in_a_batch.push_back(company.order("ACME", document.lines, document.adjust));
    }
    for (const RecordNumber order : singly) post_singly(order);
    post_in_a_batch(static_cast<int>(in_a_batch.size()));
    expect_sound_books(company);

    for (std::size_t i = 0; i < documents.size(); ++i) {
        for (const auto& [posting, record] : {std::pair{"single", singly[i]}, {"batch", in_a_batch[i]}}) {
            SCOPED_TRACE(std::string(documents[i].kind) + ", " + posting + " posting");
            ASSERT_TRUE(company.document(record).is_posted());
            shared.company_name = documents[i].firm;
            EXPECT_EQ(slip(record, "A\r"), documents[i].invoiced);
            EXPECT_EQ(slip(record, "C"), documents[i].invoiced);
            EXPECT_EQ(invoice(record), documents[i].invoiced);
        }
    }
}

}  // namespace
}  // namespace torvanek
