/*
 * Loads the lists that header entry picks from, checks their lengths and finds descriptions by
 * code or by number.
 */
#include "order_header/tables.h"

#include "dialogs/catalogues.h"
#include "library/common/texts.h"
#include "records/customers/customer_type.h"
#include "records/customers/terms.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::order_header {
namespace {

constexpr std::size_t most_terms = 33, most_customer_types = 97, most_sales_reps = 64;

// An entry's code is its place in the table, counted from 1 and padded to two characters: "1 " for
// the first, "12" for the twelfth. Changing the order of the entries therefore changes what a
// stored number means.
template <class File, class Name>
PickList numbered_list(const File& file, Name name) {
    PickList list;
    for (const auto& entry : read_table(file)) {
        list.push_back({FNPADRIGHT(std::to_string(list.size() + 1), 2), (entry.*name).str()});
    }
    return list;
}

}  // namespace

Tables::Tables(Station& station)
    : terms(numbered_list(ARTERM(station), &Terms::description)),
      customer_types(numbered_list(ARTYPE(station), &CustomerType::type_name)),
      sales_reps(sales_rep_list(station)),
      shows_aging(ARINVNUM(station).header().shows_aging()) {}

// A table may be exactly as long as its limit: 33 terms pass, 34 bring the message.
std::string_view exceeded_limit(const Tables& tables) {
    if (tables.terms.size() > most_terms) return "Too many customer terms.";
    if (tables.customer_types.size() > most_customer_types) return "Too many customer types.";
    if (tables.sales_reps.size() > most_sales_reps) return "Too many salesreps.";
    return {};
}

std::string description_of(const PickList& list, std::string_view code) {
    const auto index = index_in(list, code);
    return index ? list[*index].description : "";
}

std::string description_of(const PickList& list, int number) {
    return description_of(list, std::to_string(number));
}

}  // namespace torvanek::order_header
