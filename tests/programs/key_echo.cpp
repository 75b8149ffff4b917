// The smallest station, for tests of the terminal. It lists the codes of the keys that it reads, and obeys a
// few of them.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/console/keyboard.h"
#include "platform/console/system_terminal.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace torvanek {
namespace {

// Both words are seven characters long, so the second fully covers the first.
void work_until_escape(Screen& screen, Keyboard& keyboard) {
    screen.print({4, 1}, "Working");
    while (!keyboard.escape_pressed()) usleep(1000);
    screen.print({4, 1}, "Stopped");
}

void echo_keys() {
    SystemTerminal terminal;
    Screen screen(terminal);
    Keyboard keyboard(terminal, screen);
    screen.color({15, 1});
    screen.clear();
    screen.print({1, 1}, "Process " + std::to_string(getpid()));
    screen.print({2, 1}, "\xC9\xCD\xBB Second row");
    screen.print({24, 71}, "Last cells");

    std::string keys = "Keys";
    // The q that ends the loop is not listed; the command keys are, once their action is over.
    for (Key key = keyboard.read(); key != 'q'; key = keyboard.read()) {
        if (key == 'm') screen.print({25, 1}, "Message");
        if (key == 'c') screen.print({25, 1}, blanks(Screen::columns));
        if (key == 'w') work_until_escape(screen, keyboard);
        // An abort runs no destructors, so the terminal object gets no chance to clean up here.
        if (key == 'a') std::abort();
        if (key == key_shell) SystemShell(terminal, ".").run_interpreter("Greeting");
        keys += ' ' + std::to_string(key);
        screen.print({3, 1}, keys);
    }
}

}  // namespace
}  // namespace torvanek

int main() {
    // Catching the exception here makes sure that the stack unwinds and the terminal object is
    // destroyed before the process ends. The signal number becomes the exit status.
    try {
        torvanek::echo_keys();
    } catch (const torvanek::Interrupted& interrupted) {
        return interrupted.signal;
    }
}
