/*
 * Holds the texts, ports and switches in which the printer set-up of duty rebates differs from the
 * usual one, as two constant tables of which `setup_variant` returns one.
 */
#include "library/printing/setup_variant.h"

namespace torvanek {
namespace {

// The questions stand in the order of the settings window's fields, which index them. Each port
// entry fills either `port` or `spool_name` and leaves the other empty.
constexpr SetupVariant usual_setup = {
    .cancelled = "Printing cancelled. Please wait ...",
    .returns_to_point_of_sale = true,
    .screen_refused = "ASCII file transfer not supported. Press <space> to continue. ",
    .user_defined_refused = "Set up in initialization. Press <space> to continue. ",
    .question_column = 19,
    .questions = {"Should wide reports be printed in condensed?", "What is the length (lines) of the forms?",
                  "Do you wish to switch printer port?", "Would you like to test your printer (y/n)?"},
    .ports = {{
        {.entry = "LPT1:", .port = "LPT1"},
        {.entry = "LPT2:", .port = "LPT2"},
        {.entry = "COM1:", .port = "COM1"},
        {.entry = "COM2:", .port = "COM2"},
        {.entry = "Local Printer 1", .spool_name = "LOCAL1"},
        {.entry = "Local Printer 2", .spool_name = "LOCAL2"},
        {.entry = "Server Printer 1", .spool_name = "NETWORK1"},
        {.entry = "Server Printer 2", .spool_name = "NETWORK2"},
    }},
    .default_port = "LPT1",
    .announces_spool = true,
};

// Members left out keep their defaults: cancelling leads to the menu even from point of sale, and
// leaving the port window without a choice changes nothing. The question column is 13 instead of
// 19 because the longest question has 50 characters instead of 44; both end in column 62, short of
// the answers in column 65.
constexpr SetupVariant duty_rebates_setup = {
    .cancelled = "Printing cancelled.  Please wait ...",
    .screen_refused = "ASCII file transfer not supported. Press <space> to continue.",
    .user_defined_refused = "Set up in initialization. Press <space> to continue.",
    .confirms_printer = true,
    .names_report_file = true,
    .question_column = 13,
    .questions = {"Should wide reports be printed in condensed (y/n)?",
                  "What is the length (lines) of the forms?", "Do you wish to switch printer port (y/n)?",
                  "Would you like to test your printer (y/n)?"},
    .ports = {{
        {.entry = "Local 1", .spool_name = "Local1"},
        {.entry = "Local 2", .spool_name = "Local2"},
        {.entry = "Local 3", .spool_name = "Local3"},
        {.entry = "Local 4", .spool_name = "Local4"},
        {.entry = "Network 1", .spool_name = "Network1"},
        {.entry = "Network 2", .spool_name = "Network2"},
        {.entry = "Network 3", .spool_name = "Network3"},
        {.entry = "Network 4", .spool_name = "Network4"},
    }},
};

}  // namespace

const SetupVariant& setup_variant(const ProgramRun& running) {
    // The same test picks the printer list, so texts and printers change together.
    return running.second_build() ? duty_rebates_setup : usual_setup;
}

}  // namespace torvanek
