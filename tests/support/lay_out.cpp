/*
 * Replays the bytes on one line buffer with a movable print head; each line feed pushes the
 * trimmed buffer.
 */
#include "tests/support/lay_out.h"

#include "platform/text.h"

namespace torvanek {

std::vector<std::string> lay_out(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t head = 0;
    for (char byte : bytes) {
        if (byte == '\n') {
            lines.push_back(trim_right(line));
            line.clear();
            head = 0;
        } else if (byte == '\r') {
            head = 0;
        } else if (byte == '\b') {
            if (head > 0) --head;
        } else {
            // The head is at most one past the end, so one blank is enough. "AB\b\bC" gives "CB".
            if (head == line.size()) line += ' ';
            if (byte != ' ') line[head] = byte;
            ++head;
        }
    }
    if (!line.empty()) lines.push_back(trim_right(line));
    return lines;
}

}  // namespace torvanek
