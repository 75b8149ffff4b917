/*
 * Plays one visit to the menu of a new sample company, then checks that its invoices, picking
 * slips and packing slips each have a layout.
 */
#include "records/parameters/form_layout.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

TEST_F(SampleTest, ANewCompanyHasTheStandardFormsAtTwelveCharactersPerInch) {
    work({exit_from_menu});
    for (const Form form : {Form::invoice, Form::picking_slip, Form::packing_slip}) {
        EXPECT_TRUE(form_is_set_up(SYSPARAM(station), form));
        EXPECT_EQ(read_form_layout(SYSPARAM(station), form).characters_per_inch, 12);
    }
}

}  // namespace
}  // namespace torvanek
