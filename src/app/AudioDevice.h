#pragma once

#include <memory>
#include <span>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace app {

// An OpenAL output with its context made current: the system's default device for the game,
// or a loopback device whose mix the caller pulls with render() (tests). One device at a time
// per process, since OpenAL has one current context. Main thread only.
class AudioDevice {
  public:
    // The default output, or null when there is none (a server, CI): logs that once per
    // process, and the game then runs silent.
    static std::unique_ptr<AudioDevice> openDefault();
    // A loopback device mixing stereo 32-bit float at `sampleRate`; null (logged) when the
    // library lacks ALC_SOFT_loopback.
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate = 44100);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool isLoopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }
    // Loopback only: mixes the next `interleavedStereo.size() / 2` frames into the buffer.
    void render(std::span<float> interleavedStereo);

  private:
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback,
                int sampleRate);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    bool loopback_;
    int sampleRate_;
};

} // namespace app
