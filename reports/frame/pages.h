#pragma once

#include <functional>
#include <string_view>

#include "library/printing/print_job.h"
#include "reports/frame/report_run.h"

namespace torvanek::reports {

inline constexpr std::string_view short_cancel_line = "- Report Printing Cancelled -";
inline constexpr std::string_view long_cancel_line = "--- Report Printing Cancelled ---";

enum class Pitch {
    /// The whole report is condensed when `condensed_reports` is set.
    as_set_up,
    /// Every page begins condensed, whatever the set-up says; its heading may end that.
    condensed_headings,
};

struct PrintRun {
    /// The screen row on which the printer is confirmed.
    int ready_row = 23;
    /// The fixed text of the progress line, with brackets for `Pages::show` to fill.
    Position progress_at;
    std::string_view progress;
    /// The screen row of "Press <esc> to halt printing."
    int halt_row = status_row;
    /// The line that ends the report after Esc.
    int cancel_column = 50;
    std::string_view cancel_line = long_cancel_line;
    Pitch pitch = Pitch::as_set_up;
};

/// The printing of one report. It counts every line that it ends, so that each page is exactly one form
/// long: print only through it, and count nothing yourself.
class Pages {
public:
    /// Prints what stands under the line of company name and page number.
    using Heading = std::function<void(Pages&)>;

    /// Has the user confirm the printer (cancelling throws `Leave`), shows the progress line, and begins the
    /// first page.
    Pages(Station& station, const PrintRun& run, Heading heading);

    Station& station() const { return station_; }

    /// Calls `print` for each of `keys`, looking for Esc before each. False when Esc halted it.
    template <class Keys, class Print>
    bool print_each(Keys&& keys, Print print) {
        for (const auto& key : keys) {
            if (halted()) return false;
            print(key);
        }
        return true;
    }

    /// Writes into the progress line on the screen.
    void show(int column, std::string_view text);

    /// Prints without ending the line. A column that the head has passed begins a new line.
    void print(int column, std::string_view text);

    /// Prints and ends the line.
    void line(int column, std::string_view text);
    void line(std::string_view text = {});

    /// Centres the text through `SPTITLE`, behind what the line holds already, and ends the line.
    void title(std::string_view text);

    /// The line of dashes and the empty line with which a heading ends.
    void rule(int width = report_width);

    /// Begins a new page when fewer than `lines` are left: when the lines printed exceed `form_length` less
    /// `lines`.
    void keep_free(int lines);

    /// Goes back to the normal pitch ahead of the last form feed. Otherwise `finish` does so behind it.
    void end_condensed();

    /// Feeds the last form and delivers the job.
    void finish();

private:
    bool halted();
    void new_page();
    void feed_form();

    Station& station_;
    PrintRun run_;
    Heading heading_;
    PageCount count_;
    bool condensed_ = false;
};

}  // namespace torvanek::reports
