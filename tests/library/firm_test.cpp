/*
 * Checks that firm_of turns the company name in the shared data into the right options, for names
 * matched by their beginning and for names matched as a whole.
 */
#include "library/firm.h"

#include <gtest/gtest.h>

namespace torvanek {
namespace {

TEST(Firms, AreKnownByTheBeginningOrTheWholeOfTheirName) {
    const struct {
        const char* name;
        // A pointer to a member lets a row name the option it checks. Capitals count, trailing
        // blanks do not, and a longer name fails where the whole name is asked for.
        bool Firm::*option;
        bool on;
    } cases[] = {
        {"GLENTARK HOLMSBY LTD", &Firm::french_texts, true},
        {"Glentark Holmsby", &Firm::french_texts, false},
        {"PLUMFIELD", &Firm::own_delivery_addresses, true},
        {"PLUMFIELD", &Firm::warns_below_minimum, false},
        {"PLUMF & CO", &Firm::warns_below_minimum, true},
        {"Pelquin & Sons", &Firm::comment_in_summary, true},
        {"Dusky Ram", &Firm::removes_unprinted, true},
        {"Moltern Kay Inc.", &Firm::prints_net_prices, true},
        {"moltern kay", &Firm::prints_net_prices, false},
        {"KORBATI LUMEWELL NETWORKS INC.  ", &Firm::duty_note, true},
        {"KORBATI LUMEWELL NETWORKS INC. WEST", &Firm::duty_note, false},
    };
    for (const auto& [name, option, on] : cases) {
        SHAREDBLOCK shared;
        shared.company_name = name;
        EXPECT_EQ(firm_of(shared).*option, on) << name;
    }
}

}  // namespace
}  // namespace torvanek
