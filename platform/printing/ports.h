#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fault.h"

namespace torvanek {

/// One print job on its way. A call that fails throws `Fault` and can be repeated without doubling any
/// output. A job destroyed before `deliver` leaves nothing behind.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    virtual void write(std::string_view bytes, Caller caller) = 0;

    /// Returns once the job is safe, with where it went, for the user.
    virtual std::string deliver(Caller caller) = 0;
};

inline constexpr std::array<std::string_view, 4> printer_ports = {"LPT1", "LPT2", "COM1", "COM2"};

/// The printer ports "LPT1", "LPT2", "COM1" and "COM2".
class Ports {
public:
    virtual ~Ports() = default;

    virtual std::unique_ptr<PrintJob> begin_job(std::string_view port, Caller caller) = 0;
};

}  // namespace torvanek
