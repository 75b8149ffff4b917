#pragma once

#include "library/station.h"

namespace torvanek {

/// Prints, as a job of its own, a page that shows each control string at work and the settings on trial.
void print_test_page(Station& station, const PortSettings& settings);

}  // namespace torvanek
