/*
 * Passes the arguments, without the program's name, to launch and returns its status.
 */
#include "suite/launch.h"

int main(int argc, char** argv) {
    return torvanek::suite::launch({argv + 1, argv + argc});
}
