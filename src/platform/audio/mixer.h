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
    static void SetPaused(bool aPaused);

    static Bus NewBus();
    static void Start(Bus aBus, std::shared_ptr<const Score> aScore, Mode aMode, float aVolume, float aScale = 1);
    static void SetVolume(Bus aBus, float aVolume);
    /// Leaves one-shots alone.
    static void SetRepeat(Bus aBus, bool aRepeat);
    static void Stop(Bus aBus, bool aOneShotsToo);
};
