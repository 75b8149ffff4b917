/*
 * Opens the table of payment terms and has it checked against being emptied while the company has
 * customers on file.
 */
#include "records/customers/terms.h"

#include "records/customers/customer.h"

namespace torvanek {

ARTERM::ARTERM(Station& station, Caller caller)
    : CountedFile(open_data_file(station, "ARTERM", sizeof(Terms), table_of_the_suite, caller)) {
    check_not_emptied(
        *this, "the company has customers",
        [&] { return counts_records<ARCUSTS>(station, "ARCUSTS", caller); }, caller);
}

}  // namespace torvanek
