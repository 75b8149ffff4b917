/*
 * Drives a private tmux server through its command line. The constructor writes a start script and
 * a configuration into the temporary folder and opens a detached session; from then on every
 * method goes through `run`, which names the socket in that folder, so the user's own tmux
 * sessions are not touched. Waiting is polling: `wait_until` tests its condition every 20 ms for
 * up to a minute. The destructor stops the server and then makes sure that the commands' process
 * groups are gone.
 */
#include "tests/support/tmux.h"

#include <signal.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/process.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr std::chrono::seconds longest_wait{60};
constexpr std::chrono::milliseconds time_between_looks{20};
constexpr std::chrono::seconds time_to_end{5};

constexpr std::string_view configuration =
    "set -g status off\n"
    "set -g default-shell /bin/sh\n"
    "set -g remain-on-exit on\n";

// Quotes each word and ends it with a blank, so two results can be joined as they are.
std::string command_line(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += shell_word(word) + ' ';
    return line;
}

/// A window's command leads a process group of its own. One that a hang-up has not ended in time is killed:
/// stations of the sanitized build have been seen to spin for ever in the leak check at their exit.
void end_group(pid_t leader) {
    const auto deadline = std::chrono::steady_clock::now() + time_to_end;
    // Signal 0 sends nothing and tells only whether the group still has a process. The minus sign
    // addresses the group, not the leader alone.
    while (kill(-leader, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(time_between_looks);
    }
    kill(-leader, SIGKILL);
}

}  // namespace

Tmux::Tmux(const Options& options) {
    // `env -i` empties the environment, so only the variables listed here reach the command.
    std::vector<std::string> words = {
        "exec", "env", "-i", "PATH=" + environment_variable("PATH"), "TERM=screen", "LANG=C.UTF-8"};
    for (const auto& [name, value] : options.environment) words.push_back(name + '=' + value);
    words.insert(words.end(), {"sh", "-c", options.command});
    folder_.write("start", command_line(words));
    folder_.write("configuration", configuration);
    run({"-f", folder_.path() / "configuration", "new-session", "-d", "-x", std::to_string(options.columns),
         "-y", std::to_string(options.rows), "sh", folder_.path() / "start"});
}

Tmux::~Tmux() {
    // The process numbers must be read before the server is killed, for afterwards nobody can be
    // asked. Failures are reported by the expectation, since a destructor must not throw.
    std::vector<pid_t> leaders;
    EXPECT_NO_THROW({
        std::istringstream pids(run({"list-panes", "-a", "-F", "#{pane_pid}"}));
        for (pid_t pid = 0; pids >> pid;) leaders.push_back(pid);
        run({"kill-server"});
    });
    for (const pid_t leader : leaders) end_group(leader);
}

void Tmux::type(std::string_view text) {
    // In hexadecimal, tmux takes nothing for the name of a key or the end of a command.
    std::vector<std::string> arguments = {"send-keys", "-H"};
    constexpr std::string_view digits = "0123456789abcdef";
    // "A" is byte 65, which is 4 * 16 + 1, and goes as "41".
    for (unsigned char byte : text) arguments.push_back({digits[byte / 16], digits[byte % 16]});
    run(arguments);
}

void Tmux::press(const std::vector<std::string>& keys) {
    // After "--" a key such as "-" is not taken for an option.
    std::vector<std::string> arguments = {"send-keys", "--"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    run(arguments);
}

void Tmux::resize(int rows, int columns) {
    run({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void Tmux::hang_up() {
    run({"respawn-pane", "-k", "true"});
}

std::string Tmux::capture() const {
    return run({"capture-pane", "-p"});
}

std::string Tmux::row(int row) const {
    std::istringstream lines(capture());
    std::string line;
    for (int passed = 0; passed < row; ++passed) {
        // A row beyond the last line gives an empty string.
        if (!std::getline(lines, line)) return {};
    }
    return line;
}

std::string Tmux::query(const std::string& format) const {
    const std::string answer = run({"display-message", "-p", format});
    return answer.substr(0, answer.find('\n'));
}

testing::AssertionResult Tmux::wait_for(std::string_view text) const {
    return wait_until([&] { return contains(capture(), text); }) << "Waited for: " << text;
}

testing::AssertionResult Tmux::wait_until(const std::function<bool()>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + longest_wait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure() << "the window shows:\n" << capture();
        }
        std::this_thread::sleep_for(time_between_looks);
    }
    return testing::AssertionSuccess();
}

std::string Tmux::run(const std::vector<std::string>& arguments) const {
    const std::string line =
        command_line({"tmux", "-u", "-S", folder_.path() / "socket"}) + command_line(arguments);
    const std::string redirection =
        "</dev/null >" + shell_word((folder_.path() / "answer").string()) + " 2>&1";
    const int status = std::system((line + redirection).c_str());
    const std::string answer = folder_.read("answer");
    // The answer holds standard error too, so the exception carries tmux's own message.
    if (status != 0) throw std::runtime_error(line + "failed: " + answer);
    return answer;
}

std::string shell_word(std::string_view text) {
    std::string word = "'";
    for (char character : text) word += character == '\'' ? "'\\''" : std::string{character};
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    return word + "'";
}

}  // namespace torvanek
