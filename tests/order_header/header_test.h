#pragma once

#include "order_header/header_entry.h"
#include "tests/support/company_test.h"

namespace torvanek::order_header {

/// A fixture: a clerk at header entry.
struct HeaderTest : CompanyTest {
    /// Returns the next program.
    std::string work(const Script& script) { return run("OEHD", OEHD, script); }

    /// The document that was handed over.
    DocumentHeader saved() const { return company.document(shared.order_record); }

    static Script customer(const std::string& code) { return {{"Enter customer code:", code + "\r"}}; }

    /// Picks an open document, and then an option of the action menu.
    static Script act_on(const std::string& code, const std::string& number, const std::string& option) {
        return customer(code) +
               Script{{"Enter number, <f3> <f4>", number + "\r"}, {"Do you wish to", option}};
    }

    /// Leaves the current field with Esc and saves.
    static Script confirm(const std::function<void()>& meanwhile = {}) {
        return {{"", "{esc}"}, {"Are the entries correct", "Y", meanwhile}};
    }

    const Script abandon = {
        {"", "{esc}"}, {"Are the entries correct", "N"}, {"Want to work on the same customer", "N"}};
    const Script leave = {{"Enter customer code:", "{esc}"}};
    const Script nothing_more = {{"Wish to update the body", "N"}, {"Wish to process this order now", "N"}};

    /// From the division to the purchase order's number of a regular customer.
    const Script to_po_number = {{"Enter division: 01 -", "\r"}, {"What is the order date? 96.03.15", "\r"}};
};

}  // namespace torvanek::order_header
