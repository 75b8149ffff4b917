#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/station.h"

namespace torvanek {

/// Shows a message, waits for the space bar or Enter and blanks it. One of more than 50 characters takes
/// the next row too. A colour of 0 is the normal one.
void SPSPACE(Station& station, std::string_view message, int row, int color = 0);

/// `SPSPACE` in the message colour.
void show_message(Station& station, std::string_view message, int row = 24);

/// `show_message` for a note that must not hold up the keys typed after it: any key ends it. The space bar
/// is spent on the note, and any other key, Enter too, is left for what follows.
void show_note(Station& station, std::string_view message, int row = 24);

/// Reads keys up to the space bar or Enter.
void wait_for_space(Station& station);

struct Question {
    int row = 24;
    /// 0 centres the question.
    int column = 0;
    bool clear_after = true;
    /// 0 is the normal colour.
    int color = 0;
    /// A yes starts what cannot be undone, so only a key typed after the question was shown answers it.
    bool cannot_be_undone = false;
};

/// Asks until the answer is yes or no. True for yes.
bool SPYESNO(Station& station, std::string_view question, const Question& how = {});

/// True for the keys Y, y and 1, false for N, n and 0: every yes-or-no question of the system, and the field
/// editor's yes-or-no fields, answer so. The error trap's "Do you wish to wait" alone takes Y and N only.
std::optional<bool> yes_or_no(Key key);

/// Leaves for the operating system's command line, and comes back to the same screen.
void SPSHELL(Station& station);

/// Why a batch file was not run: what must be true of it for the station to run it.
std::string not_run(const Station& station, std::string_view script);

/// Whether `name` in the working folder exists and is not empty.
bool has_working_file(const Station& station, std::string_view name);

}  // namespace torvanek
