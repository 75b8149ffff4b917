#include "records/customers/customer_type.h"

#include <bit>

#include "platform/number_text.h"
#include "records/customers/customer.h"

namespace torvanek {
namespace {

/// The bytes of `discount_percent` in a type with a pricing table.
struct ChainHead {
    Integer first_special_price;
    Text<2> blanks;
};

}  // namespace

// Special pricing keeps a type's link to its pricing table here, so one file from a backup would lose the
// tables saved since: the folder is restored whole.
ARTYPE::ARTYPE(Station& station, Caller caller)
    : CountedFile(open_data_file(station, "ARTYPE", sizeof(CustomerType), other_files_refer_to_it, caller)) {
    check_not_emptied(
        *this, "customers name their types",
        [&] {
            return any_customer(
                station, [](const Customer& customer) { return customer.customer_type > 0; }, caller);
        },
        caller);
}

PricingMethod CustomerType::method() const {
    const auto digit = static_cast<PricingMethod>(whole_part(value_of(pricing_method)));
    return digit <= PricingMethod::pricing_table ? digit : PricingMethod::none;
}

RecordNumber CustomerType::first_special_price() const {
    if (method() != PricingMethod::pricing_table) return 0;
    return std::bit_cast<ChainHead>(discount_percent).first_special_price;
}

void CustomerType::set_first_special_price(RecordNumber record) {
    discount_percent = std::bit_cast<Single>(ChainHead{record, {}});
}

}  // namespace torvanek
