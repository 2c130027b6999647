/*
 * Opens an OpenAL device, makes a context on it current and hands both to an AudioDevice that
 * releases them when destroyed. Both open functions return null on failure and clean up what they
 * had opened, so a non-null result means a current, usable context. The loopback kind plays
 * nothing by itself: its mix advances only as render() pulls frames.
 */
#include "app/AudioDevice.h"

#include "platform/log/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <string>

namespace app {

namespace {

// An extension function, not exported for direct linking, so openLoopback() looks it up at run
// time. It is shared by the process and stays null until then.
LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

} // namespace

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate)
    : device_(device), context_(context), loopback_(loopback), sampleRate_(sampleRate) {}

// The order matters: a context should not be current when it is destroyed, and a device cannot be
// closed while it still has one. Objects that make OpenAL calls in their destructors, such as
// AudioPlayer, must be gone before this.
AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    // Shared by all calls, so repeated attempts log only the first reason.
    static bool reported = false;
    const auto silent = [](const std::string& why) {
        if (!reported) {
            reported = true;
            eng::logWarning("audio: " + why + "; the game runs silent");
        }
        return nullptr;
    };
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return silent("no sound device");
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return silent("the sound device has no usable context");
    }
    // Stays in place as the rate if the query fails.
    ALCint rate = 44100;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    // The constructor is private, so std::make_unique cannot be used here.
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        eng::logWarning("audio: no ALC_SOFT_loopback in this OpenAL");
        return nullptr;
    }
    auto openLoopbackDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = openLoopbackDevice != nullptr ? openLoopbackDevice(nullptr) : nullptr;
    if (device == nullptr || renderSamples == nullptr) {
        eng::logWarning("audio: the loopback device cannot be opened");
        return nullptr;
    }
    // Key and value pairs ended by a zero. Type and channels must match the interleaved float
    // pairs that render() writes; HRTF is turned off so that the mix is not filtered for
    // headphones.
    const ALCint attributes[] = {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,      ALC_FREQUENCY,  sampleRate,
                                 ALC_HRTF_SOFT,        ALC_FALSE,      0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        eng::logWarning("audio: the loopback device rejects stereo float output");
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, sampleRate));
}

// OpenAL counts frames, not floats: a buffer of 2048 floats takes 1024 stereo frames. On a device
// that is not loopback the buffer is left untouched, not zeroed.
void AudioDevice::render(std::span<float> interleavedStereo) {
    if (loopback_ && renderSamples != nullptr) {
        renderSamples(device_, interleavedStereo.data(),
                      static_cast<ALCsizei>(interleavedStereo.size() / 2));
    }
}

} // namespace app
