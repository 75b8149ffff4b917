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
        // The codes ascend, and come behind those that the index already has.
        const auto code_of = [=](int number) { return "Z" + std::to_string(10'000 + number % customers); };
        const ARCUSTS arcusts(station);
        const ARINDEX arindex(station);
        for (int number = 0; number < customers; ++number) {
            const std::string code = code_of(number);
            company.updating({arcusts, arindex}, [&] {
                arindex.append({code, arcusts.append({.customer_code = code, .bill_to_code = code})});
            });
        }

        const IVTOP ivtop(station);
        const IVBODY ivbody(station);
        for (int number = 0; number < documents; ++number) {
            company.updating({ivtop, ivbody}, [&] {
                DocumentHeader header = {.status = DocumentStatus::order,
                                         .order_number = std::to_string(number + 1),
                                         .customer_code = code_of(number)};
                append_lines(ivbody, header,
                             std::vector<DocumentLine>(
                                 lines_each, {.document_number = header.number(), .item_code = "BOLT"}));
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
        return timed([&] {
            clerk.run("OEMN", OEMN, {{"printed up to", "\r"}, {"Are you sure you want to continue", "Y"}});
        });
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
    const FullOrderFiles spread(1000), one_customer(1), customer_each(documents);

    Measurements measurements;
    measurements.add("floor", [&] { return spread.read_every_record(); });
    measurements.add("removal", [&] { return spread.remove(); });
    measurements.add("removal, one customer", [&] { return one_customer.remove(); });
    // Only the first run finds the customers' links changed.
    measurements.add(
        "removal, a customer each", [&] { return customer_each.remove(); }, 1);
    for (const char* name : {"removal", "removal, one customer", "removal, a customer each"}) {
        measurements.at_most_times(name, 8, "floor");
        measurements.at_most_megabytes(name, 32);
    }
    return measurements.run(argc, argv);
}
