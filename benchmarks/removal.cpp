#include "benchmarks/support/measure.h"
#include "records/orders/documents.h"
#include "tests/support/company.h"
#include "utilities/utilities_menu.h"

namespace torvanek {
namespace {

constexpr int documents = 32'000;
constexpr int lines_each = 5;

/// Full order files of open orders: the removal has the most to do when everything stays, and it can be run
/// again. It does not follow the customers' old chains, so there are none.
struct FullOrderFiles : WithFolder, TestStation {
    explicit FullOrderFiles(int customers) : TestStation(folder.path()) {
        Company company(station);
        const auto code_of = [=](int number) { return "C" + std::to_string(number % customers); };
        for (int number = 0; number < customers; ++number)
            company.add_customer({.customer_code = code_of(number)});

        const IVTOP ivtop(station);
        const IVBODY ivbody(station);
        for (int number = 0; number < documents; ++number) {
            company.updating({ivtop, ivbody}, [&] {
                DocumentHeader header = {.status = DocumentStatus::order,
                                         .order_number = std::to_string(number + 1),
                                         .customer_code = code_of(number)};
                append_lines(ivbody, header, std::vector<DocumentLine>(lines_each, {.item_code = "BOLT"}));
                ivtop.append(header);
            });
        }
        station.files.empty_log();
        station.files.close_all();
    }

    Cost remove() const {
        RealStation clerk(folder.path());
        clerk.station.shared = shared;
        clerk.station.shared.run_mode = "1";
        return timed([&] { clerk.run("OEMN", OEMN, {{"printed up to", "\rY"}}); });
    }

    /// Reads every document and every line, and does nothing with them.
    Cost read_every_record() const {
        RealStation clerk(folder.path());
        return timed([&] {
            for (const auto& document : IVTOP(clerk.station).all()) std::ignore = document;
            for (const auto& line : IVBODY(clerk.station).all()) std::ignore = line;
        });
    }
};

}  // namespace
}  // namespace torvanek

int main(int argc, char** argv) {
    using namespace torvanek;
    const FullOrderFiles spread(1000), one_customer(1);

    Measurements measurements;
    measurements.add("floor", [&] { return spread.read_every_record(); });
    measurements.add("removal", [&] { return spread.remove(); });
    measurements.add("removal, one customer", [&] { return one_customer.remove(); });
    for (const char* name : {"removal", "removal, one customer"}) {
        measurements.at_most_times(name, 8, "floor");
        measurements.at_most_megabytes(name, 32);
    }
    return measurements.run(argc, argv);
}
