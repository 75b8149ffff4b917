#pragma once

#include "library/station.h"
#include "records/parameters/form_layout.h"

// The actions of the forms set-up menu.

namespace torvanek::documents {

/// Prints numbered lines and columns, to be laid over a pre-printed form.
void print_layout_grid(Station& station);

void set_up_standard_forms(Station& station);

/// Leads through the form's screens, and saves it after the last.
void customize_form(Station& station, Form form);

void set_up_labels(Station& station);

}  // namespace torvanek::documents
