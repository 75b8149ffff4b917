/*
 * Opens the product line table and has it checked for having been emptied, with the items as
 * evidence that it was in use.
 */
#include "records/items/product_line.h"

#include "records/items/item.h"

namespace torvanek {

INPRLINE::INPRLINE(Station& station, Caller caller)
    : CountedFile(open_data_file(station, "INPRLINE", sizeof(ProductLine), table_of_the_suite, caller)) {
    check_not_emptied(
        *this, "items name their product lines",
        [&] {
            if (!counts_records<INVENTOR>(station, "INVENTOR", caller)) return false;
            for (const auto& [record, item] : INVENTOR(station, caller).all(caller)) {
                // One item that is not deleted and names a product line is proof enough, and ends
                // the walk.
                if (!item.is_free() && !item.product_line.blank()) return true;
            }
            return false;
        },
        caller);
}

}  // namespace torvanek
