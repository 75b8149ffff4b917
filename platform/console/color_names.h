#pragma once

namespace torvanek {

/// The fixed colours of windows. All other colours come from the shared block.
enum ColorName : int { black = 0, blue = 1, red = 4, brown = 6, grey = 7, dark_background = 8, white = 15 };

}  // namespace torvanek
