/*
 * Opens the yearly sales files of customers and items, `ARSALE` and `INSALE`, named by the code of
 * the fiscal year. Both constructors pass `open_period_file` a test that searches the master
 * records, `ARCUSTS` or `INVENTOR`, for a link into that year's file, and ask for a missing file
 * to be made.
 */
#include "library/dates/fiscal_periods.h"
#include "records/customers/customer.h"
#include "records/items/item.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/item_sales.h"

namespace torvanek {
namespace {

/// Whether a record of `file` leads into the file of the year of `code`, through the field `year_links`.
template <class File, class Record>
bool any_leads_into(const SHAREDBLOCK& shared, const File& file,
                    std::array<Integer, open_fiscal_years> Record::*year_links, std::string_view code,
                    Caller caller) {
    // A code that belongs to none of the open years falls through to false with no record read.
    for (int year = 1; year <= open_fiscal_years; ++year) {
        if (year_code(shared, year) != code) continue;
        for (const auto& [record, fields] : file.all(caller)) {
            // Years count from 1 and the array from 0, so year 1 is `at(0)`. A link of 0 leads
            // nowhere, and a free record's links do not count.
            if (!fields.is_free() && (fields.*year_links).at(year - 1) > 0) return true;
        }
    }
    return false;
}

}  // namespace

ARSALE::ARSALE(Station& station, std::string_view year_code, Caller caller)
    : CountedFile(*open_period_file(
                      station, "ARSALE" + std::string(year_code), sizeof(CustomerSales),
                      [&] {
                          return any_leads_into(station.shared, ARCUSTS(station, caller),
                                                &Customer::sales_history_year, year_code, caller);
                      },
                      true, caller),
                  Counted::all_records) {}

INSALE::INSALE(Station& station, std::string_view year_code, Caller caller)
    : CountedFile(*open_period_file(
                      station, "INSALE" + std::string(year_code), sizeof(ItemSales),
                      [&] {
                          return any_leads_into(station.shared, INVENTOR(station, caller),
                                                &Item::sales_record_year, year_code, caller);
                      },
                      true, caller),
                  Counted::all_records) {}

}  // namespace torvanek
