#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temporary_folder.h"

namespace torvanek {

/// A real terminal: one window on a tmux server of its own, which ends with this object. The window stays
/// when its command has ended. A tmux that fails throws.
///
///     Tmux tmux({.command = shell_word(TORVANEK_EXECUTABLE)});
///     ASSERT_TRUE(tmux.wait_for("Order entry"));
///     tmux.press({"Down", "Enter"});
class Tmux {
public:
    struct Options {
        /// For `sh`.
        std::string command;
        int rows = 25;
        int columns = 80;
        /// The command gets these, `PATH`, `TERM` and a UTF-8 locale, and nothing of the user's.
        std::map<std::string, std::string> environment;
    };

    explicit Tmux(const Options& options);
    ~Tmux();

    void type(std::string_view text);
    /// Keys by their tmux names: "Enter", "Escape", "F2", "PPage", "C-c".
    void press(const std::vector<std::string>& keys);
    void resize(int rows, int columns);
    /// Closes the command's terminal, and leaves an empty window in its place.
    void hang_up();

    /// What the window shows, in UTF-8, one line for each row, without trailing blanks.
    std::string capture() const;
    /// Rows count from 1.
    std::string row(int row) const;
    /// The value of a tmux format, such as "#{cursor_flag}".
    std::string query(const std::string& format) const;

    /// These wait long enough for a loaded machine. Their failure shows the window.
    [[nodiscard]] testing::AssertionResult wait_for(std::string_view text) const;
    [[nodiscard]] testing::AssertionResult wait_until(const std::function<bool()>& condition) const;

private:
    std::string run(const std::vector<std::string>& arguments) const;

    TemporaryFolder folder_;
};

/// `text` quoted for `sh`.
std::string shell_word(std::string_view text);

}  // namespace torvanek
