#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "library/station.h"

namespace torvanek {

constexpr std::string_view master_program = "TORVANEK";

/// Where to go next: a program's code, without the suffix. The master program drops the shared block.
struct [[nodiscard]] Handover {
    Handover(std::string_view code) : program(code) {}

    std::string program;

    bool operator==(const Handover&) const = default;
};

/// A hand-over from deep inside a program, thrown.
struct Leave {
    Handover to;
};

/// Runs once and says where to go next.
using Program = std::function<Handover(Station&)>;

/// Runs `program` under the error trap, from recovery of the data folder to `SPCLOSE`. A `Fault` that the
/// trap gives up on, and `Interrupted`, pass through.
Handover run_program(Station& station, std::string_view code, const Program& program);

/// Delivers what is left to print, puts the data files at rest and closes them, all but the order files.
/// `run_program` does this for every program.
void SPCLOSE(Station& station);

/// Whether the user may run the program. Tells the user when not; the caller then leaves for the master
/// program.
[[nodiscard]] bool SPIVPASS(Station& station, std::string_view code);

}  // namespace torvanek
