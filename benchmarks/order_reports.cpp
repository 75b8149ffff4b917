/*
 * Times order and credit note reports over full files, and over files a quarter as large. The
 * companies are filled before anything is measured, and each report then runs on them in a station
 * of its own. A report has three targets: a multiple of the time it takes to read the headers and
 * lines once, the growth that sorting explains between the two sizes, and a limit on memory. Each
 * run also checks the size of its print job, so that a report which listed nothing cannot pass as
 * a fast one.
 */
#include <cmath>
#include <stdexcept>

#include "benchmarks/support/measure.h"
#include "records/statistics/profit_record.h"
#include "reports/backlog/order_backlog.h"
#include "reports/booked/orders_booked.h"
#include "reports/outstanding/outstanding_orders.h"
#include "reports/reference/reference_sheets.h"
#include "reports/returns/returns_report.h"
#include "tests/support/company.h"

namespace torvanek {
namespace {

constexpr int full = 32'000;
// With five lines a document, the full files hold 32000 documents and 160000 lines, the small ones
// 8000 and 40000.
constexpr int quarter = full / 4;
constexpr int lines_per_document = 5;
constexpr int customers = 1000;
constexpr int items = 2000;
/// In bytes: more than headings and totals alone.
constexpr std::uintmax_t smallest_job = 100'000;

// 7 and 1000 share no factor, so any 1000 numbers in a row give each code once, out of order: 1
// gives C7 and 143 gives C1. The constructor relies on this to add no customer twice.
std::string customer_code(int number) {
    return "C" + std::to_string(number * 7 % customers);
}

// Works as `customer_code` does, since 11 and 2000 share no factor either: 1 gives I11 and 182
// gives I2.
std::string item_code(int number) {
    return "I" + std::to_string(number * 11 % items);
}

/// A company whose documents all have one status, so that a report lists every one of them.
struct OrderFiles : WithFolder, TestStation {
    OrderFiles(DocumentStatus status, int documents) : TestStation(folder.path()) {
        for (int number = 0; number < customers; ++number)
            company.add_customer({.customer_code = customer_code(number)});
        for (int number = 0; number < items; ++number)
            company.add_item({.item_code = item_code(number), .layer_a_cost = 6.25, .layer_a_qty = 50});
        for (int number = 1; number <= documents; ++number) add_document(status, number);
        // The next number follows the highest one used: after 32000 documents it is 32001.
        company.change_header(ARCUSTS(station),
                              [&](CustomerControl& control) { control.next_order_number = documents + 1; });
        station.files.empty_log();
    }

    void add_document(DocumentStatus status, int number) {
        const std::string& today = shared.accounting_date;
        const std::string digits = std::to_string(number), customer = customer_code(number);
        // All three numbers have the same digits, so the lines below get the right number
        // whichever of them `header.number()` returns for the status.
        DocumentHeader header = {.status = status,
                                 .order_number = digits,
                                 .credit_note_number = digits,
                                 .invoice_number = digits,
                                 .customer_code = customer,
                                 .bill_to_code = same_customer,
                                 .order_date = today,
                                 .ship_date = today,
                                 .invoice_date = today,
                                 .salesrep_code = "JS"};
        std::vector<DocumentLine> lines;
        for (int line = 0; line < lines_per_document; ++line) {
            // Three documents in a row share their five items, so the reports by product have
            // lines to group: documents 3, 4 and 5 all take I55, I66, I77, I88 and I99. One piece
            // of the 3 ordered stays unshipped, and the extension is 2 times 9.95.
            lines.push_back({.document_number = header.number(),
                             .item_code = item_code(number / 3 * lines_per_document + line),
                             .ordered_qty = 3,
                             .shipped_qty = 2,
                             .unit_price = 9.95,
                             .extension = 19.9});
        }
        const IVTOP ivtop(station);
        const IVBODY ivbody(station);
        const ARPROF arprof(station, shared.current_period);
        company.updating({ivtop, ivbody, arprof}, [&] {
            // The lines go first, so that whatever `append_lines` sets in the header is stored
            // when the header is appended.
            append_lines(ivbody, header, lines);
            ivtop.append(header);
            // The total is that of the five lines: 5 times 19.9 is 99.5.
            arprof.append({.bill_to_code = customer,
                           .document_date = today,
                           .salesrep_code = "2",
                           .document_total = 99.5});
        });
    }

    // Runs on the folder itself, without a copy. `answers` holds the keys up to the last question,
    // and the Y that ends them is added here.
    Cost measure(const char* code, const Program& program, const std::string& answers) const {
        RealStation clerk(folder.path());
        clerk.station.shared = shared;
        clerk.station.shared.set_calling_program(code);
        // The printer is confirmed, and the backlog's many messages are read.
        clerk.terminal.then_keys = [] { return Key(' '); };
        const Cost cost = timed([&] {
            clerk.run(code, program, {{"bill to code to start", answers + "Y"}});
        });
        const std::filesystem::path job = folder.path() / clerk.station.printer.last_delivery();
        // `file_size` throws for a missing file, so the test for a regular file has to come first.
        // Looking at the job and removing it happen after the timing and cost the report nothing.
        if (!std::filesystem::is_regular_file(job) || std::filesystem::file_size(job) < smallest_job)
            throw std::runtime_error(std::string(code) + " did not list the documents.");
        std::filesystem::remove(job);
        return cost;
    }

    Cost read_every_record() const {
        RealStation clerk(folder.path());
        return timed([&] {
            for (const auto& header : IVTOP(clerk.station).all()) std::ignore = header;
            for (const auto& line : IVBODY(clerk.station).all()) std::ignore = line;
        });
    }

    Company company{station};
};

struct TwoSizes {
    explicit TwoSizes(DocumentStatus status) : large(status, full), small(status, quarter) {}

    OrderFiles large;
    OrderFiles small;
};

}  // namespace
}  // namespace torvanek

int main(int argc, char** argv) {
    using namespace torvanek;
    const TwoSizes orders(DocumentStatus::order), credit_notes(DocumentStatus::posted_credit_note);
    constexpr double noise = 1.25;
    // Sorting grows as n log n: 32000 against 8000 gives 4 times 10.37 / 8.99, about 4.6, and with
    // the allowance for noise about 5.8.
    const double growth = noise * full * std::log(full) / (quarter * std::log(quarter));

    Measurements measurements;
    // The floor reads the order files only, and serves for the credit notes too, since both kinds
    // hold as many headers and lines.
    measurements.add("floor", [&] { return orders.large.read_every_record(); });
    // The measurements run only in `measurements.run`, after this call has returned. The closures
    // therefore copy the code, the program and the answers; the files are held by reference and
    // have to outlive the run.
    const auto add = [&](const std::string& name, const TwoSizes& files, const char* code, Program program,
                         const std::string& answers) {
        measurements.add(name, [=, &files] { return files.large.measure(code, program, answers); });
        measurements.add(name + ", a quarter",
                         [=, &files] { return files.small.measure(code, program, answers); });
        measurements.at_most_times(name, 8, "floor");
        measurements.at_most_times(name, growth, name + ", a quarter");
        measurements.at_most_megabytes(name, 32);
    };
    add("outstanding by product", orders, "OEOS", OEOS, enter(9) + "PD");
    add("backlog", orders, "OEBG", OEBG, enter(8) + "C");
    add("booked by product", orders, "OEBK", OEBK, enter(9) + "PD\r");
    // The margin report is the same program as the booked one, told apart by the code that
    // `measure` sets as the calling program.
    add("margin by product", orders, "OEMG", OEBK, enter(8) + "\t90\rPD\r");
    add("reference sheets", orders, "OERF", OERF, enter(4) + "2\r\r");
    add("returns by customer", credit_notes, "OERT", OERT, enter(8) + "C");
    add("returns by product", credit_notes, "OERT", OERT, enter(8) + "P");
    return measurements.run(argc, argv);
}
