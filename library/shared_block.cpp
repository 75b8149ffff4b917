#include "library/shared_block.h"

namespace torvanek {

void SHAREDBLOCK::use_monochrome() {
    constexpr int black = 0, grey = 7, white = 15;
    color_display = false;
    color_background = color_border = color_window_fore = black;
    color_frame = color_normal = color_window_back = grey;
    color_highlight = color_input = color_message = white;
}

}  // namespace torvanek
