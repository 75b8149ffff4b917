/*
 * Shows a catalogue's codes in a framed pop-up and lets the user choose one by cursor keys or by
 * typing. list_window_rows() first settles the height, where 0 means no window. SPWINDOW() then
 * loops: ListView draws the page, the field editor returns text and a key, and ListPage moves the
 * highlight or jumps to the typed code. Typed text is accepted only when it equals the highlighted
 * code, so any other text first moves the highlight and has to be confirmed. Page and view must be
 * given the same number of rows.
 */
#include "library/lookup/list_window.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/lookup/list_page.h"
#include "library/screen/field_editor.h"
#include "library/screen/frames.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek {
namespace {

// Sixteen rows and the frame's six make 22, the tallest window that frame_at() can still move up
// to row 1.
constexpr int usual_rows = 8, fewest_rows = 4, most_rows = 16;
/// Three lines of the frame above the codes, and three below them.
constexpr int frame_rows = 6;
/// The frame's two sides, the marker's column and its divider.
constexpr int frame_columns = 4;
constexpr char marker = '\x10';

KeyOrder listed_keys(const Catalogue& catalogue) {
    // The filter refers to the catalogue, which must therefore outlive the key order and any page
    // built on it.
    return KeyOrder(catalogue.index, [&catalogue](const IndexEntry& entry) {
        return !catalogue.filter || catalogue.filter(entry.record);
    });
}

/// Those after the code's.
std::vector<ListColumn> columns_of(const Catalogue& catalogue) {
    std::vector<ListColumn> columns = catalogue.columns;
    if (catalogue.description.text) columns.insert(columns.begin(), catalogue.description);
    return columns;
}

std::string heading(std::string_view title, int width) {
    std::string text = left(title, width);
    if (2 * length_of(text) < width) text = letter_spaced(text);
    // Half of the free width goes to the right, and the padding supplies the left: "Code" in 6
    // columns gets one blank on either side.
    return FNPADLEFT(text + blanks(nearest_even((width - length_of(text)) / 2.0)), width);
}

/// The width right of the marker's divider: enough for the columns and for the question.
int text_width_of(const Catalogue& catalogue) {
    int columns = 0;
    for (const ListColumn& column : columns_of(catalogue)) columns += column.width + 1;
    const int question = length_of(catalogue.prompt + "?");
    // Two kinds of line must fit: a blank, the code and the columns; or a blank, the question, a
    // blank and the code. A code of 6, one column of 20 and a prompt of 9 letters give 6 + 2 + 21
    // = 29.
    return code_width_of(catalogue) + 2 + std::max(columns, question);
}

/// Moves a window that would not fit, with its shadow, up and to the left.
Rectangle frame_at(Position at, int height, int width) {
    constexpr int last_row = 24, right_margin = 76;
    // A corner of 0 is placed here too. Fourteen lines then start at row 9 and end at row 22,
    // which leaves room below for the shadow.
    if (at.row < 1 || at.row + height > last_row) at.row = last_row - 1 - height;
    if (at.column < 1 || at.column + width > screen_width) at.column = right_margin - width;
    at.column = std::max(at.column, 2);
    return {at, {at.row + height - 1, at.column + width - 1}};
}

/// The pop-up, on the screen for as long as this object lives.
class ListView {
public:
    // Members are set in the order of their declaration, so `text_width_` has to stay ahead of
    // `frame_`. The screen is saved before the body draws on it.
    ListView(Station& station, const Catalogue& catalogue, Position at, int rows)
        : station_(station),
          columns_(columns_of(catalogue)),
          code_width_(code_width_of(catalogue)),
          text_width_(text_width_of(catalogue)),
          rows_(rows),
          frame_(frame_at(at, rows + frame_rows, text_width_ + frame_columns)),
          covered_(station.screen, whole_screen) {
        draw_frame();
        draw_headings(catalogue.code_title);
        print(plain(), prompt_row(), text_column + 1, catalogue.prompt + "?");
        // Read straight after the question is printed, because the cursor tells where the question
        // ended.
        code_at_ = {frame_.top_left.row + prompt_row(), station.screen.cursor().column + 1};
    }

    Position code_at() const { return code_at_; }

    /// Leaves the window's background on, for the entry of the code.
    void draw(const ListPage& page) {
        for (int row = 0; row < rows_; ++row) {
            const bool marked = row == page.highlighted_row();
            const bool filled = row < std::ssize(page.entries());
            print(marked ? window_colors(station_.shared) : plain(), first_code_row + row, 1,
                  {marked ? marker : ' '});
            // Printed after the marker, so that the plain colours are the last ones set.
            print(plain(), first_code_row + row, text_column,
                  FNPADRIGHT(filled ? text_of(page.entries()[row]) : "", text_width_));
        }
    }

private:
    // Rows and columns count from the window's corner.
    static constexpr int title_row = 1, first_code_row = 3, text_column = 3;
    int prompt_row() const { return first_code_row + rows_ + 1; }

    Colors plain() const { return {station_.shared.color_normal, dark_background}; }

    void print(Colors colors, int row, int column, const std::string& text) {
        station_.screen.color(colors);
        station_.screen.print({frame_.top_left.row + row, frame_.top_left.column + column}, text);
    }

    void draw_frame() {
        const SHAREDBLOCK& shared = station_.shared;
        const char bar = shared.line_vertical, rule = shared.line_horizontal;
        int row = 0;
        // Counts the rows as it draws. With 8 codes, rows 3 to 10 hold them, 11 the rule, 12 the
        // question and 13 the lower edge, which has to agree with prompt_row().
        const auto draw_row = [&](FramePieces pieces) {
            print({shared.color_display ? red : grey, dark_background}, row++, 0,
                  frame_row(pieces, {1, text_width_}));
        };
        draw_row({shared.line_top_left, rule, shared.line_tee_top, shared.line_top_right});
        draw_row({bar, ' ', bar, bar});
        draw_row({shared.line_tee_left, rule, shared.line_cross, shared.line_tee_right});
        while (row < first_code_row + rows_) draw_row({bar, ' ', bar, bar});
        draw_row({shared.line_tee_left, rule, shared.line_tee_bottom, shared.line_tee_right});
        draw_row({bar, ' ', ' ', bar});
        draw_row({shared.line_bottom_left, rule, rule, shared.line_bottom_right});
        draw_shadow(station_.screen, frame_, {shared.color_message, black});
    }

    void draw_headings(std::string_view code_title) {
        const Colors colors = window_colors(station_.shared);
        // These offsets have to match text_of(), which puts one blank before the code and one
        // before each column.
        int at = text_column + 1;
        print(colors, title_row, at, heading(code_title, code_width_));
        at += code_width_ + 1;
        for (const ListColumn& column : columns_) {
            print(colors, title_row, at, heading(column.title, column.width));
            at += column.width + 1;
        }
    }

    std::string text_of(const IndexEntry& entry) const {
        std::string text = " " + FNPADRIGHT(entry.key, code_width_);
        // Each of the catalogue's further columns needs a text function, since calling an empty
        // one throws; columns_of() leaves out only a description without one.
        for (const ListColumn& column : columns_)
            text += " " + FNPADRIGHT(column.text(entry.record), column.width);
        return text;
    }

    Station& station_;
    const std::vector<ListColumn> columns_;
    const int code_width_;
    const int text_width_;
    const int rows_;
    const Rectangle frame_;
    const SavedScreen covered_;
    Position code_at_;
};

}  // namespace

int list_window_rows(const Catalogue& catalogue, const ListWindow& window) {
    const int asked = window.rows < 1 ? usual_rows : std::min(window.rows, most_rows);
    // One code more than twice the rows is enough to tell the cases apart. With 8 rows asked for,
    // 12 codes give 12 rows, 17 give 8, and 3 give no window.
    const ListPage start(listed_keys(catalogue), 2 * asked + 1);
    const int codes = static_cast<int>(start.entries().size());
    const int rows = codes > 2 * asked ? asked : std::min(codes, most_rows);
    return rows < fewest_rows ? 0 : rows;
}

std::optional<ListChoice> SPWINDOW(Station& station, const Catalogue& catalogue, const ListWindow& window,
                                   std::string_view code) {
    const int rows = list_window_rows(catalogue, window);
    ListPage page(listed_keys(catalogue), rows);
    if (rows == 0 || page.entries().empty()) return {};
    if (!is_blank(code)) page.jump_to(code);

    ListView view(station, catalogue, window.at, rows);
    const Field editor = {.at = view.code_at(),
                          .length = code_width_of(catalogue),
                          .upper = window.upper,
                          .numeric = window.numeric,
                          .exits = Exits::fields};
    // A blank code stays blank until the highlight moves, so that a single Enter chooses nothing.
    bool shows_highlighted = !is_blank(code);
    for (;;) {
        view.draw(page);
        const ListChoice highlighted = {left(page.highlighted().key, editor.length),
                                        page.highlighted().record};
        const auto [typed, key] = SPINPUT(station, editor, shows_highlighted ? highlighted.code : "");
        // The page gets the key first, so text typed before a cursor key is dropped.
        if (page.move(key)) {
            shows_highlighted = true;
            continue;
        }
        // Escape and the look-up key take the highlighted code, whatever was typed.
        if (is_one_of(key, key_escape, key_lookup) || trim(typed) == trim(highlighted.code))
            return highlighted;
        if (!is_blank(typed)) {
            page.jump_to(trim_right(typed));
            shows_highlighted = true;
        } else if (window.blank_allowed) {
            return {};
        }
    }
}

}  // namespace torvanek
