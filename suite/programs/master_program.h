#pragma once

#include "library/program.h"
#include "suite/startup.h"

namespace torvanek {

/// Fills a fresh shared block and starts the menu. What `startup` asks for once, a new company and a first
/// program, it does and takes out, so that a user who is refused that program lands in the menu. Throws
/// `BadInput` for a division that the company does not have.
Handover TORVANEK(Station& station, suite::Startup& startup);

}  // namespace torvanek
