#include "posting/passes/books.h"

namespace torvanek::posting {

Books::Books(Station& at_station, const PostingRules& under_rules, int into_period)
    : station(at_station), rules(under_rules), period(into_period) {
    SHAREDBLOCK& shared = station.shared;
    if (const std::string code = year_code(shared, year() + 1); !code.empty())
        next_arsale.emplace(station, code);
    if (shared.inventory_transactions == "Y") inbket.emplace(station);
    if (rules.posts_serials && items.inventor.header().tracks_serials()) inserial.emplace(station);
    if (!items.single_location) shared.single_location = "N";
}

std::vector<Lock> Books::locks() const {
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
