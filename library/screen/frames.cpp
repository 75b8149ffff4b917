/*
 * Draws frames, window shadows and the selection screen. SPSPEC builds on SPBORDER and returns the
 * columns where its caller can place the answers. SPBORDER leaves the normal colour on, while
 * draw_shadow puts back the colours it found.
 */
#include "library/screen/frames.h"

#include "library/screen/screen_text.h"

namespace torvanek {

// Widths 2 and 3 give left, two fills, joint, three fills, right: 8 characters, one more than the
// widths and their count together.
std::string frame_row(FramePieces pieces, const std::vector<int>& widths) {
    std::string row;
    for (int width : widths) row += (row.empty() ? pieces.left : pieces.joint) + repeated(pieces.fill, width);
    return row + pieces.right;
}

// A frame from (5, 10) to (8, 20) gets column 21 on rows 6 to 8, and row 9 from column 11 to 21.
void draw_shadow(Screen& screen, Rectangle frame, Colors colors) {
    const Colors before = screen.colors();
    screen.color(colors);
    for (int row = frame.top_left.row + 1; row <= frame.bottom_right.row; ++row) {
        screen.print({row, frame.bottom_right.column + 1}, shadow);
    }
    screen.print({frame.bottom_right.row + 1, frame.top_left.column + 1},
                 repeated(shadow, frame.bottom_right.column - frame.top_left.column + 1));
    screen.color(before);
}

void SPBORDER(Station& station, int top_row, int inner_rows) {
    const SHAREDBLOCK& shared = station.shared;
    Screen& screen = station.screen;
    const std::string horizontal = repeated(shared.box_horizontal, screen_width - 2);

    screen.color(shared.color_frame);
    screen.print({top_row, 1}, shared.box_top_left + horizontal + shared.box_top_right);
    for (int row = top_row + 1; row <= top_row + inner_rows; ++row) {
        screen.print({row, 1}, shared.box_vertical);
        screen.print({row, screen_width}, shared.box_vertical);
    }
    screen.print({top_row + inner_rows + 1, 1},
                 shared.box_bottom_left + horizontal + shared.box_bottom_right);
    screen.color(shared.color_normal);
}

std::vector<int> SPSPEC(Station& station, std::string_view title, const std::vector<std::string>& prompts) {
    constexpr int first_row = 3, last_row = 22, prompt_column = 5;
    Screen& screen = station.screen;

    clear_screen(station);
    SPBORDER(station, 1, last_row - 1);
    // Overwrites part of the top border, so it must follow SPBORDER.
    screen.print({1, screen_width - 3 - length_of(title)}, " " + std::string(title) + " ");

    std::vector<int> answer_columns;
    int row = first_row;
    for (const std::string& prompt : prompts) {
        if (!prompt.empty() && row <= last_row) screen.print({row, prompt_column}, prompt + "?");
        // The 2 is the question mark and a blank: a prompt of 8 letters gives 5 + 8 + 2 = 15.
        // Prompts past row 22 are not drawn but still get a column, so the result matches prompts
        // index by index.
        answer_columns.push_back(prompt.empty() ? 0 : prompt_column + length_of(prompt) + 2);
        ++row;
    }
    return answer_columns;
}

}  // namespace torvanek
