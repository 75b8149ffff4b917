#pragma once

#include "dialogs/selection/answers.h"
#include "library/station.h"

namespace torvanek::utilities {

/// Takes new `dates` and, once the user has confirmed them, creates every period that they touch. The screen
/// opens on the window of `period_shown`, which becomes the period created last.
void offer_creation(Station& station, TextRange& dates, int& period_shown);

}  // namespace torvanek::utilities
