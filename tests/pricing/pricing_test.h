#pragma once

#include <numeric>

#include "platform/number_text.h"
#include "pricing/customer_tables/table_store.h"
#include "records/prices/price_break.h"
#include "tests/support/company_test.h"

namespace torvanek::pricing {

/// A row for one item of any product line.
inline SpecialPrice quote(std::string_view item, double price, float quantity = 0) {
    return {.product_line_pattern = "???",
            .from_item = item,
            .to_item = item,
            .minimum_qty = quantity,
            .special_price = price,
            .price_level = "0"};
}

struct PricingTest : CompanyTest {
    TableOwner owner(std::string_view bill_to, std::string_view ship_to = every_ship_to) const {
        return {bill_to, ship_to, company.customer_record(bill_to)};
    }

    void put_table(const TableOwner& whose, const std::vector<SpecialPrice>& rows,
                   const TableScope& scope = {every_division, every_profit_center}) {
        ASSERT_EQ(SavePricingTable(station, whose, scope, rows), TableOutcome::done);
    }

    /// Each break is priced at 100 more than its quantity.
    void put_breaks(const BreakTable& table, const std::vector<float>& quantities) {
        std::vector<PriceBreak> rows;
        for (const float quantity : quantities)
            rows.push_back({.break_qty = quantity, .break_price = quantity + 100});
        company.updating({IVSPITEM(station)}, [&] { write_break_table(IVSPITEM(station), table, rows); });
    }

    /// The quoted prices in file order, -1 for a free record.
    std::vector<double> stored_prices() {
        std::vector<double> prices;
        for (const auto& [record, row] : IVSPCUST(station).all())
            prices.push_back(row.is_free() ? -1 : row.special_price.value());
        return prices;
    }

    /// Makes the file count as many records as it can hold.
    template <class File>
    void fill(const File& file) {
        company.updating({file}, [&] {
            auto header = file.header();
            header.record_count = File::capacity;
            file.write_header(header);
            file.write_as(File::capacity + 1, decltype(file.read(2)){});
        });
    }

    /// Checks, ahead of typing `keys`, which screen row the cursor is on.
    Step on_row(int page, int screen_row, const std::string& keys) {
        return {"Page " + picture("##", page), keys,
                [=, this] { EXPECT_EQ(station.screen.cursor().row, screen_row) << "before " << keys; }};
    }
};

inline std::vector<float> one_to(int last) {
    std::vector<float> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1.0F);
    return numbers;
}

}  // namespace torvanek::pricing
