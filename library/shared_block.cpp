/*
 * Sets the shared block's screen colours to black, grey and white, with windows reversed to black
 * on grey.
 */
#include "library/shared_block.h"

#include "platform/console/color_names.h"

namespace torvanek {

void SHAREDBLOCK::use_monochrome() {
    color_display = false;
    color_background = color_border = color_window_fore = black;
    color_frame = color_normal = color_window_back = grey;
    color_highlight = color_input = color_message = white;
}

}  // namespace torvanek
