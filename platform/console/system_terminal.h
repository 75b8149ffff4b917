#pragma once

#include <chrono>
#include <optional>

#include "platform/console/key_decoder.h"
#include "platform/console/painter.h"
#include "platform/console/terminal.h"
#include "platform/console/tty.h"

namespace torvanek {

/// The terminal on standard input and output, taken for as long as this lives. It catches the stop signals,
/// so that they end in `Interrupted` and the terminal is put back. Ctrl-Z takes effect where a key is asked
/// for.
class SystemTerminal final : public Terminal {
public:
    /// Whether standard input and output are both a terminal. Without one, make no `SystemTerminal`.
    static bool is_available();

    SystemTerminal();
    ~SystemTerminal() override;

    void show(const Screen& screen) override;
    void changed(const Screen& screen) override;
    void bell() override;
    Key wait_for_key(const Screen& screen) override;
    std::optional<Key> typed_key(const Screen& screen) override;
    void release() override;
    void reclaim() override;
    bool has_color() const override { return display_.palette != Palette::monochrome; }

private:
    using Time = std::chrono::steady_clock;

    void obey_signals();
    void receive(std::optional<std::chrono::milliseconds> limit);

    Display display_;
    termios usual_modes_{};
    /// Empty while the terminal is released.
    std::optional<TakenTty> tty_;
    Painter painter_;
    KeyDecoder decoder_;
    Time::time_point next_frame_;
};

}  // namespace torvanek
