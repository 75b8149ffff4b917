#include "platform/files/update.h"
#include "records/orders/documents.h"
#include "records/statistics/profit_record.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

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
            append_lines(ivbody, header, {{.item_code = "IMPELLER", .ordered_qty = 1}});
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

}  // namespace
}  // namespace torvanek
