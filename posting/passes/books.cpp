/*
 * Opens the files for one posting period and finds accounts, customers and items by code,
 * remembering what it met. Accounts are kept whole, but for customers and items only the record
 * number is kept and the record is read again at each call, because posting changes them in
 * between.
 */
#include "posting/passes/books.h"

namespace torvanek::posting {
namespace {

/// The live master record of `code`: the one in which it was `met` before, unless that has been deleted or
/// used again since, else the one that `search` finds.
template <class File, class Record, class Code, class Search>
std::optional<Numbered<Record>> find_again(const File& file, Code Record::*field, const Code& code,
                                           RecordNumber& met, Search search) {
    // 0 stands for a code not yet found. A remembered number is trusted only while its record
    // still holds the same code and is not free.
    if (met != 0) {
        const Record fields = file.read(met);
        if (fields.*field == code && !fields.is_free()) return Numbered<Record>{met, fields};
    }
    auto found = search();
    if (found && found->fields.is_free()) found.reset();
    // A failed search stores 0, so the next call searches again.
    met = found ? found->record : 0;
    return found;
}

}  // namespace

Books::Books(Station& at_station, const PostingRules& under_rules, int into_period)
    : station(at_station), rules(under_rules), period(into_period) {
    SHAREDBLOCK& shared = station.shared;
    if (const std::string code = year_code(shared, year() + 1); !code.empty())
        next_arsale.emplace(station, code);
    if (shared.writes_inventory_transactions()) inbket.emplace(station);
    if (rules.posts_serials && items.inventor.header().tracks_serials()) inserial.emplace(station);
    if (!items.single_location) shared.key_items_by_location();
}

const std::optional<Numbered<Account>>& Books::account(const Text<6>& number) const {
    // The reference handed out stays valid as more accounts are met, since a std::map does not
    // move its entries.
    auto& met = accounts_met_[number];
    if (!met) met = find_account(glindex, glaccts, number);
    return met;
}

std::optional<Numbered<Customer>> Books::customer(const Text<6>& code) const {
    return find_again(customers.arcusts, &Customer::customer_code, code, customers_met_[code.str()],
                      [&] { return find_customer(customers, code); });
}

std::optional<Numbered<Item>> Books::item(const Text<12>& code, const Text<2>& location) const {
    return find_again(items.inventor, &Item::item_code, code, items_met_[code.str() + location.str()],
                      [&] { return find_item(items, code, location); });
}

std::vector<Lock> Books::locks() const {
    // The rule changes only the place of the item file, before or after the customers. The
    // optional files are listed only when they are open, as an empty optional must not be
    // dereferenced.
    std::vector<Lock> all = {glbudget, glbket};
    if (rules.locks_items_before_customers) all.emplace_back(items.inventor);
    all.insert(all.end(), {customers.arcusts, arbket, arprof});
    if (!rules.locks_items_before_customers) all.emplace_back(items.inventor);
    all.insert(all.end(), {ivtop, ivbody, arinvnum, arsale});
    if (next_arsale) all.emplace_back(*next_arsale);
    all.emplace_back(insale);
    if (inbket) all.emplace_back(*inbket);
    if (inserial) all.emplace_back(*inserial);
    return all;
}

}  // namespace torvanek::posting
