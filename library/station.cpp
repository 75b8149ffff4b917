/*
 * Wires one user's place to the devices of a machine; members are built in declared order, so the
 * screen, folders and trap exist before the parts that use them.
 */
#include "library/station.h"

#include "library/error_trap.h"

namespace torvanek {

Station::Station(const Machine& machine, Folders places)
    : folders(std::move(places)),
      trap([this](const Fault& fault, int attempt) { ERRORTRAP(*this, fault, attempt); }),
      screen(machine.terminal),
      keyboard(machine.terminal, screen),
      files(folders.data, machine.disk, machine.clock, trap),
      printer(machine.ports, trap),
      clock(machine.clock),
      shell(machine.shell) {
    shared.data_directory = folders.data;
}

}  // namespace torvanek
