#include "tests/system/stations/journal.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace torvanek::stations {

// A kill can cut a write short, so each note brings the line end that parts it from the one before, and
// counts only with its full stop.

void Journal::begin(Deed deed, const std::string& value) {
    out_ << "\nbegin " << station_ << ' ' << static_cast<int>(deed) << ' ' << std::quoted(value) << '.'
         << std::flush;
}

void Journal::end(Attempt::Outcome outcome, RecordNumber record) {
    out_ << "\nend " << station_ << ' ' << static_cast<int>(outcome) << ' ' << record << '.' << std::flush;
}

std::vector<Attempt> read_journal(const std::filesystem::path& file) {
    std::vector<Attempt> attempts;
    std::map<int, std::size_t> last_of_station;
    std::ifstream in(file);
    int time = 0;
    for (std::string line; std::getline(in, line); ++time) {
        if (!line.ends_with('.')) continue;
        std::istringstream note(line);
        std::string word;
        int station = 0, kind = 0;
        note >> word >> station >> kind;
        if (word == "begin") {
            last_of_station[station] = attempts.size();
            attempts.push_back({.deed = Deed{kind}, .began = time});
            note >> std::quoted(attempts.back().value);
        } else {
            Attempt& attempt = attempts.at(last_of_station.at(station));
            attempt.outcome = Attempt::Outcome{kind};
            attempt.ended = time;
            note >> attempt.record;
        }
    }
    return attempts;
}

}  // namespace torvanek::stations
