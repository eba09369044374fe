#pragma once
// QuietAlsa: while one lives, ALSA's own messages on stderr are dropped. SDL asks ALSA for a sound card that a
// machine may not have; the game says "no audio device" in one line of its own, and ALSA's reasons would be eight
// more.
// - Going away gives ALSA back its own way of reporting.
namespace engine {

class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

} // namespace engine
