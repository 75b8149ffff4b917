#pragma once

// The fields that selection screens share. A program supplies the line, the texts and a place for the answer:
//
//     const auto [first_customer, last_customer] = code_range_fields(
//         screen, bill_to_customers(station),
//         {.first = {.line = 1, .echo = "Start with bill to '{}'."},
//          .last = {.line = 2, .echo = "Stop with bill to '{}'."},
//          .refusal = "This is not a bill to customer."},
//         answers.customers);
//     ask_selection(station, {first_customer, last_customer, division_field(screen, {.line = 4},
//     answers.division)});
//
// A field refers to the screen and to its answer, which must outlive it. It offers the answer that it finds
// there, and Esc leaves that as it was. Making a field gives its answer a usable value, because End can pass
// the field over. A field whose texts depend on other answers is made when its turn comes:
//
//     [&](Key onward) { return yes_no_field(screen, reprint_question(form), reprint)(onward); }

#include "dialogs/selection/code_fields.h"
#include "dialogs/selection/pick_fields.h"
#include "dialogs/selection/typed_fields.h"
