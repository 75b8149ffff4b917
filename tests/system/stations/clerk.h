#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "library/station.h"
#include "tests/system/stations/journal.h"

namespace torvanek::stations {

struct Shift {
    /// Below 1,000, and another for each clerk of a company.
    int number = 0;
    unsigned seed = 0;
    /// The clerk leaves after so many attempts to save; below 1,000.
    int attempts = 0;
};

/// Works at random on the orders of three customers of a `Company`, answering whatever the screen asks, and
/// notes each attempt to save in the journal.
class Clerk {
public:
    Clerk(const Station& station, Journal& journal, const Shift& shift);

    /// What to type now, as in a `Step`. Throws with the screen when it is not one of a sound day's work.
    std::string answer();

private:
    using Typing = std::function<std::string()>;

    struct Habit {
        /// Empty for any.
        std::string program;
        std::string sees;
        Typing types;
    };

    void learn_header_entry();
    void learn_line_entry();
    void learn_posting();
    void learn_printing();
    void learn(const std::string& program, const std::string& sees, const Typing& types);
    void always(const std::string& program, const std::string& sees, const std::string& keys);
    void at_random(const std::string& program, const std::string& sees, const std::vector<std::string>& keys);

    std::string fill_in_header();
    std::string replace_lines();
    std::string acknowledge_batch();

    /// Gives `keys`, which set the save off.
    std::string attempt(Deed deed, const std::string& value, const std::string& keys);
    void note_outcome();

    /// Six characters that no other attempt has.
    std::string mark() const;
    bool off_duty() const { return attempts_ >= shift_.attempts; }
    int up_to(int most) { return 1 + static_cast<int>(random_() % most); }

    const Station& station_;
    Journal& journal_;
    const Shift shift_;
    std::mt19937 random_{shift_.seed};
    std::vector<Habit> habits_;
    int attempts_ = 0;
    /// The program that has yet to tell how an attempt went.
    std::string saving_in_;
    RecordNumber saving_record_ = 0;
    std::string typed_lines_;
};

}  // namespace torvanek::stations
