/*
 * Reads the report file of this station into lines, cleans them of printer control bytes and lets
 * the user scroll through them. SCRP loads the file first and opens the viewer only if something
 * is left to show. The viewer then repeats draw, read key and scroll until Esc, and in both cases
 * the menu follows.
 */
#include "suite/programs/report_viewer.h"

#include <algorithm>
#include <fstream>

#include "library/printing/printer_setup.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "suite/programs/menu_entries.h"

namespace torvanek::suite {
namespace {

constexpr int page_rows = 23;
constexpr int status_row = page_rows + 1;
/// Two steps reach the right edge of a report of 132 columns.
constexpr int step_across = 26;
constexpr char end_of_job = 26;

/// The line as paper would show it: a backspace moves the head, and a blank strikes nothing out.
std::string as_printed(std::string_view bytes) {
    // A, B, two backspaces, two blanks and C give "ABC": the blanks pass over A and B, and C lands
    // in the third column. Of two characters struck in one column, the later one stays.
    std::string line;
    std::size_t head = 0;
    for (char byte : bytes) {
        if (byte == '\b' && head > 0) --head;
        // These bytes take up no column. The file is read in binary mode, so a carriage return
        // before the line end still arrives here.
        if (byte == '\b' || byte == '\r' || byte == '\f' || byte == end_of_job) continue;
        // The head is never more than one past the end, so one blank is enough.
        if (head == line.size()) line += ' ';
        if (byte != ' ') line[head] = byte;
        ++head;
    }
    return trim_right(line);
}

std::vector<std::string> read_report(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::string> lines;
    // A file that cannot be opened gives no lines, just like an empty one. Blank lines at the end
    // are dropped afterwards, so a report of nothing but blanks counts as empty too.
    for (std::string bytes; std::getline(stream, bytes);) lines.push_back(as_printed(bytes));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Holds a window on the lines, with `top_` and `left_` counted from 0. The constructor finds the
// widest line, which limits the way to the right. SCRP never passes an empty list.
class ReportViewer {
public:
    ReportViewer(Station& station, std::vector<std::string> lines)
        : station_(station), lines_(std::move(lines)) {
        for (const std::string& line : lines_) width_ = std::max(width_, length_of(line));
    }

    void run() {
        for (;;) {
            draw();
            const Key key = station_.keyboard.read();
            if (key == key_escape) return;
            // After the shell the key falls through `scroll` without effect, and the next turn
            // redraws the screen.
            if (key == key_shell) SPSHELL(station_);
            scroll(key);
        }
    }

private:
    int line_count() const { return static_cast<int>(lines_.size()); }

    void draw() const {
        clear_screen(station_);
        // The last page may be short. A report of 10 lines fills 10 rows, and reading beyond them
        // would leave the vector.
        const int shown = std::min(page_rows, line_count() - top_);
        for (int row = 1; row <= shown; ++row) {
            station_.screen.print({row, 1}, middle(lines_[top_ + row - 1], left_ + 1, Screen::columns));
        }
        // The status line counts from 1: at the end of 50 lines `top_` is 27, and it says 28-50.
        const std::string place = " Lines " + std::to_string(top_ + 1) + "-" + std::to_string(top_ + shown) +
                                  " of " + std::to_string(line_count()) + ", column " +
                                  std::to_string(left_ + 1);
        const std::string keys = "Arrows PgUp PgDn Home End  Esc to leave ";
        const std::string gap = blanks(Screen::columns - length_of(place) - length_of(keys));
        show_in(station_, window_colors(station_.shared), {status_row, 1}, place + gap + keys);
    }

    void scroll(Key key) {
        switch (key) {
            case key_up: --top_; break;
            case key_down: ++top_; break;
            case key_page_up: top_ -= page_rows; break;
            case key_page_down: top_ += page_rows; break;
            case key_left: left_ -= step_across; break;
            case key_right: left_ += step_across; break;
            case key_home: top_ = left_ = 0; break;
            case key_end: top_ = line_count(); break;
            default: break;
        }
        // The keys may overshoot, and these limits bring both positions back before `draw` uses
        // them as indexes. End in a report of 50 lines sets 50, which becomes 27. A report that
        // fits the screen stays at 0.
        top_ = std::clamp(top_, 0, std::max(line_count() - page_rows, 0));
        left_ = std::clamp(left_, 0, std::max(width_ - Screen::columns, 0));
    }

    Station& station_;
    std::vector<std::string> lines_;
    int width_ = 0;
    /// The lines above the screen, and the columns left of it.
    int top_ = 0;
    int left_ = 0;
};

}  // namespace
}  // namespace torvanek::suite

namespace torvanek {

Handover SCRP(Station& station) {
    auto lines = suite::read_report(screen_report_path(station));
    if (lines.empty()) {
        clear_screen(station);
        show_message(station, "There is no report to show.");
    } else {
        suite::ReportViewer(station, std::move(lines)).run();
    }
    return suite::module_menu;
}

}  // namespace torvanek
