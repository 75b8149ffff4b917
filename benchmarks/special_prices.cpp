/*
 * Times the price adjustment and the price reports over two filled price files, against a plain
 * read of one of them. The files are built once and shared by the measurements without copying, so
 * what the adjustment writes stays for the runs after it. Each program gets a script that pairs
 * the text of a prompt with the keys that answer it, and is held to a limit on time and one on
 * memory.
 */
#include "benchmarks/support/measure.h"
#include "pricing/adjustment/price_adjustment.h"
#include "pricing/reports/item_price_report.h"
#include "pricing/reports/quoted_price_report.h"
#include "records/prices/price_break.h"
#include "records/prices/special_price.h"
#include "records/wildcards.h"
#include "tests/support/company.h"

namespace torvanek {
namespace {

constexpr int customers = 200;
constexpr int items = 1000;

// Takes any number from 0 and wraps round, so a row number can be passed as it is: row 205 gives
// C5.
std::string customer_code(int number) {
    return "C" + std::to_string(number % customers);
}

std::string item_code(int number) {
    return "I" + std::to_string(number % items);
}

/// A company whose two price files hold all that they can, in no order.
struct FullPriceFiles : WithFolder, TestStation {
    FullPriceFiles() : TestStation(folder.path()) {
        Company company(station);
        for (int number = 0; number < customers; ++number)
            company.add_customer({.customer_code = customer_code(number)});
        for (int number = 0; number < items; ++number)
            company.add_item({.item_code = item_code(number), .list_price = 9.95});

        const IVSPCUST ivspcust(station);
        const IVSPITEM ivspitem(station);
        // Both files get the same number of rows, so the floor, which reads only `IVSPCUST`, fits
        // the programs that use the other file as well.
        for (int row = 0; row < IVSPCUST::capacity; ++row) {
            const std::string item = item_code(row * 7);
            company.add(ivspcust, {every_ship_to, customer_code(row), every_division, every_profit_center,
                                   "???", item, item, 1, 8.5});
            // No item gets the same third value twice. 7 and 1000 share no factor, so each
            // thousand rows names every item once, and the value rises by one with each thousand:
            // row 0 gives I0 with 1, row 1000 gives I0 with 2.
            company.add(ivspitem, {every_division, item, row / items + 1, 8.5});
        }
        station.files.empty_log();
    }

    // The station is built and given its shared data before the timer starts, so the cost is that
    // of the program alone.
    Cost measure(std::string_view code, const Program& program, const Script& script) const {
        RealStation clerk(folder.path());
        clerk.station.shared = shared;
        return timed([&] { clerk.run(code, program, script); });
    }

    /// Reads every record of one price file, and does nothing with it.
    Cost read_every_row() {
        const IVSPCUST ivspcust(station);
        return timed([&] {
            for (const auto& row : ivspcust.all()) std::ignore = row;
        });
    }
};

// The Y that ends the answers is added here, so callers pass only the keys before it.
Script printing(const std::string& answers) {
    return {{"Please specify", answers + "Y"}, {"Press <space> to continue.", " "}};
}

}  // namespace
}  // namespace torvanek

int main(int argc, char** argv) {
    using namespace torvanek;
    FullPriceFiles files;

    Measurements measurements;
    measurements.add("floor", [&] { return files.read_every_row(); });
    const auto add = [&](const std::string& name, std::string_view code, Program program, Script script) {
        // The closure runs after this call has returned, so it copies the program and the script.
        // `files` is held by reference and has to outlive `measurements.run`.
        measurements.add(name, [=, &files] { return files.measure(code, program, script); });
        measurements.at_most_times(name, 8, "floor");
        measurements.at_most_megabytes(name, 32);
    };
    add("adjustment", "OEAJ", OEAJ,
        {{"Specify bill to code", enter(7) + "P1\r2Y"}, {"prices were changed.", " "}});
    add("quoted prices by item", "OEQR", OEQR, printing(enter(4) + "I"));
    add("quoted prices by bill to", "OEQR", OEQR, printing(enter(4) + "B"));
    add("item prices by bin", "OEKR", OEKR, printing(enter(2) + "B"));
    return measurements.run(argc, argv);
}
