// The sound device. While it is not open, nothing is synthesised and the game runs silent.
#pragma once

#include <cstdint>
#include <memory>

struct Score;

class Mixer {
public:
    /// Groups the sounds of one source, which share a volume and stop together.
    using Bus = uint64_t;
    enum class Mode { Once, Repeat, OneShot };

    /// False when there is no device.
    static bool Open();
    static void Close();
    /// Holds every sound while the app is in the background.
    static void SetPaused(bool paused);

    static Bus NewBus();
    static void Start(Bus bus, std::shared_ptr<const Score> score, Mode mode, float volume, float scale = 1);
    static void SetVolume(Bus bus, float volume);
    /// Leaves one-shots alone.
    static void SetRepeat(Bus bus, bool repeat);
    static void Stop(Bus bus, bool oneShotsToo);
};
