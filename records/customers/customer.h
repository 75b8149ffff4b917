#pragma once

#include <array>
#include <string_view>

#include "library/common/paths.h"
#include "library/index/index_file.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// The customer code of a sale that is paid at once and leaves no receivable.
inline constexpr std::string_view cash_customer = "CASH";

inline constexpr int customer_code_width = 6;

struct Customer {
    Text<6> customer_code;
    /// The customer that pays: its own code on a bill-to customer, the free marker on a deleted one.
    Text<6> bill_to_code;
    Text<30> name;
    Text<30> address_line1;
    Text<30> address_line2;
    Text<30> address_line3;
    Text<14> postal_code;
    RightText<14> phone_number;
    Text<3> territory_code;
    Text<30> contact_person;
    Text<3> salesrep_code;
    /// A type number, from 1.
    Integer customer_type;
    /// 0 for none.
    Integer terms_number;
    /// 0 for no limit.
    Double credit_limit;
    Text<8> tax1_code;
    Text<8> tax2_code;
    Single tax2_rate;
    /// "1" no statement, "2" with finance charge, "3" without.
    Text<1> statement_option;
    Text<1> currency;
    Text<3> delivery_terms;
    Text<30> ship_via;
    Text<30> comment;
    Double balance;
    /// In `IVSPCUST`; on a bill-to customer only.
    Integer first_special_price;
    /// The chain of the customers that a bill-to pays for starts at the bill-to's own record.
    Integer next_same_bill_to;
    /// In `ARBKET`; on a bill-to customer only.
    Integer first_receivable_transaction;
    /// In `IVTOP`.
    Integer first_order;
    /// Belongs to the removal of printed documents; 0 between its runs.
    Integer removal_work_link;
    Integer spare_link;
    /// The customer's record in the `ARSALE` file of each fiscal year; 0 for none.
    std::array<Integer, 3> sales_history_year;
    Text<14> fax_number;
    Integer spare_word;
    /// In `INBKET`.
    Long first_inventory_transaction;
    Long last_inventory_transaction;
    Reserved<7> reserved;

    /// Deleted, though an index may still lead to it.
    bool is_free() const { return is_free_marker(bill_to_code); }
    bool is_cash() const { return bill_to_code == cash_customer; }
    bool is_bill_to() const { return bill_to_code == customer_code; }
};
static_assert(sizeof(Customer) == 350);

/// Record 1 of `ARCUSTS`.
struct CustomerControl {
    Integer record_count;
    /// The receivables module's own count, which goes up with `record_count`.
    Integer second_count;
    /// Credit notes and back orders draw on it too.
    Single next_order_number;
    Reserved<6> spare;
    /// The company's own.
    Text<10> gst_registration_number;
    Reserved<326> reserved;
};

struct ARCUSTS : CountedFile<Customer, CustomerControl> {
    explicit ARCUSTS(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "ARCUSTS", sizeof(Customer), other_files_refer_to_it, caller),
                      Counted::all_records) {}
};

/// Whether a customer on file, deleted ones left out, passes `test`. A company without ARCUSTS has none.
template <class Test>
bool any_customer(Station& station, Test test, Caller caller = Caller::current()) {
    if (!counts_records<ARCUSTS>(station, "ARCUSTS", caller)) return false;
    for (const auto& [record, customer] : ARCUSTS(station, caller).all(caller)) {
        if (!customer.is_free() && test(customer)) return true;
    }
    return false;
}

/// The customers added since, in the order of their adding.
struct AROVER : IndexFile {
    explicit AROVER(Station& station, Caller caller = Caller::current())
        : IndexFile(open_data_file(station, "AROVER", customer_code_width + sizeof(Integer),
                                   "it indexes ARCUSTS", caller),
                    customer_code_width) {}
};

/// The sorted customer index, which the receivables module keeps. Only the customers that order entry adds
/// are in the overflow index alone.
struct ARINDEX : IndexFile {
    explicit ARINDEX(Station& station, Caller caller = Caller::current())
        : IndexFile(open_data_file(station, "ARINDEX", customer_code_width + sizeof(Integer),
                                   "it indexes ARCUSTS", caller),
                    customer_code_width) {
        check_not_emptied(
            *this, "the company has customers that only it can find",
            [&] {
                return counts_records<ARCUSTS>(station, "ARCUSTS", caller) &&
                       ARCUSTS(station, caller).count(caller) > AROVER(station, caller).count(caller);
            },
            caller);
    }
};

}  // namespace torvanek
