#pragma once

#include <array>
#include <string_view>

#include "library/station.h"

namespace torvanek {

/// An entry of the port window: a port, or a batch file that redirects one.
struct PortChoice {
    std::string_view entry;
    std::string_view port;
    std::string_view spool_name;
};

/// How the printer set-up of duty rebates differs from the usual one, apart from the printer list.
struct SetupVariant {
    std::string_view cancelled;
    /// Whether point of sale goes on when the user cancels.
    bool returns_to_point_of_sale = false;
    std::string_view screen_refused;
    std::string_view user_defined_refused;
    bool confirms_printer = false;
    /// "Print to Screen" leads to a file that the user names.
    bool names_report_file = false;

    int question_column = 0;
    /// Condensed print, form length, port and test.
    std::array<std::string_view, 4> questions;
    std::array<PortChoice, 8> ports;
    /// What leaving the port window without a choice gives; empty for no change.
    std::string_view default_port;
    bool announces_spool = false;
};

const SetupVariant& setup_variant(const ProgramRun& running);

}  // namespace torvanek
