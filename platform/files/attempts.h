#pragma once

#include <chrono>
#include <string>

#include "platform/clock.h"
#include "platform/fault.h"

namespace torvanek {

/// Runs `operation`. A fault in it bears the line that asked for the work, not one of the file layer.
template <class Operation>
auto on_behalf_of(Caller caller, Operation operation) {
    try {
        return operation();
    } catch (Fault& fault) {
        fault.line = static_cast<int>(caller.line());
        throw;
    }
}

/// The pauses between the tries for a lock. A conflict shorter than a second never reaches the user.
class Patience {
public:
    explicit Patience(Clock& clock) : clock_(clock) {}

    /// Sleeps a moment, or throws error 70 when the second is over.
    void wait_for(const std::string& file) {
        if (waited_ >= limit) throw Fault(ErrorCode::in_use, file + " is in use at another station.");
        clock_.sleep(pause);
        waited_ += pause;
    }

private:
    static constexpr std::chrono::milliseconds pause{5};
    static constexpr std::chrono::seconds limit{1};

    Clock& clock_;
    std::chrono::milliseconds waited_{0};
};

}  // namespace torvanek
