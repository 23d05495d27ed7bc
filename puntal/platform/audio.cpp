#include "puntal/platform/audio.h"

#include "common/regular_file.h"
#include "common/sound_file.h"
#include "common/wave.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace audio {

namespace {

constexpr int kRate = common::kWaveRate;
constexpr SDL_AudioFormat kFormat = AUDIO_S16LSB;  // the byte order of WAVE samples

// What a sound may be. A spoken number lasts a second or two; within these bounds reading and
// converting a sound costs a few milliseconds of the frame it starts in, and its buffers a few
// MB. SDL converts rates in this range cleanly; far from the device's rate its buffers grow
// with the ratio (a sound at 1 Hz would ask for 44,100 times its size).
constexpr size_t kMaxBytes = common::kLargestSoundFile;
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;
constexpr int kMaxSeconds = 5;

// The sound being played: samples in the device format, read by the device's callback.
struct Sound {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
    std::vector<uint8_t> owned;  // converted samples, when `data` is not someone else's
};

// The device is opened on a thread of its own (open(), at the program's start), so that the
// window and the world are made meanwhile. `device` is published, and the device started,
// under `opening`: before that no callback runs, and `current` is touched only once it is open.
enum class DeviceState { NotTried, Opening, Open, Failed };
DeviceState deviceState = DeviceState::NotTried;  // under `opening`
SDL_AudioDeviceID device = 0;                     // under `opening`; set once
std::mutex& opening = *new std::mutex;
std::condition_variable& opened = *new std::condition_variable;  // the opening ended
std::thread* opener = nullptr;
// The first sound waits for the device up to kHold from its request, `holdEnd`; a sound asked
// for while the device is still opening after that is not kept (it would be heard apart from
// what it goes with).
constexpr std::chrono::milliseconds kHold{500};
std::optional<std::chrono::steady_clock::time_point> holdEnd;  // under `opening`
// With frames (open): the sound asked for while a frame is drawn, started when it is shown.
bool withFrames = false;       // under `opening`
std::optional<Sound> pending;  // under `opening`
// Shared with the callback, touched only under the device lock once the device is open. Never
// destroyed: the device keeps calling back until the process ends.
Sound& current = *new Sound;

void fill(void*, Uint8* stream, int length) {
    size_t n = std::min(static_cast<size_t>(length), current.size - current.position);
    if (n > 0) std::memcpy(stream, current.data + current.position, n);
    current.position += n;
    std::memset(stream + n, 0, static_cast<size_t>(length) - n);
}

void openOnThisThread() {
    SDL_AudioDeviceID result = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = kFormat;
        want.channels = 1;
        want.samples = 1024;
        want.callback = fill;
        // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
        // A failed open leaves the subsystem as it is: quitting it waits for SDL's device
        // watching thread, and the program goes on in silence either way.
        result = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    {
        std::lock_guard<std::mutex> lock(opening);
        device = result;
        deviceState = result ? DeviceState::Open : DeviceState::Failed;
        if (result) SDL_PauseAudioDevice(result, 0);
    }
    opened.notify_all();
}

// Starts opening the device on the first call; false once it is known that there is none.
bool openDevice() {
    std::lock_guard<std::mutex> lock(opening);
    if (deviceState == DeviceState::NotTried) {
        deviceState = DeviceState::Opening;
        opener = new std::thread(openOnThisThread);
        // Runs before SDL's own end, which was registered earlier, when the window was made.
        std::atexit([] { opener->join(); });
    }
    return deviceState != DeviceState::Failed;
}

// Makes `next` the sound being played. While the device is opening, the first call waits for
// it, up to kHold.
void start(std::unique_lock<std::mutex>& lock, Sound next) {
    if (deviceState == DeviceState::Opening && next.size > 0) {
        if (!holdEnd) holdEnd = std::chrono::steady_clock::now() + kHold;
        opened.wait_until(lock, *holdEnd, [] { return deviceState != DeviceState::Opening; });
    }
    if (deviceState == DeviceState::Open) {
        SDL_LockAudioDevice(device);
        std::swap(current, next);
        SDL_UnlockAudioDevice(device);
    }
}

// A sound asked for: at once, or, for a program that shows frames, when the frame being drawn
// is shown.
void replace(Sound next) {
    std::unique_lock<std::mutex> lock(opening);
    if (withFrames) pending = std::move(next);
    else start(lock, std::move(next));
}

void refuse(const char* name, const std::string& why) {
    std::cerr << "Puntal: sound " << name << " not played: " << why << "\n";
}

void refuseTooLarge(const char* name) {
    refuse(name, "larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB");
}

// Reads any WAVE SDL understands from `image` and converts it to the device format. An empty
// sound when it cannot, and also, with one line on standard error naming `name`, when the
// sound lies beyond the bounds above or its buffers cannot be had.
Sound converted(std::span<const uint8_t> image, const char* name) {
    if (image.size() > kMaxBytes) {
        refuseTooLarge(name);
        return {};
    }
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) return {};
    Sound sound;
    SDL_AudioCVT cvt;
    if (const std::string why = outsideBounds(length, spec.freq, SDL_AUDIO_BITSIZE(spec.format),
                                              spec.channels);
        !why.empty()) {
        refuse(name, why);
    } else if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat, 1, kRate) >= 0) {
        try {
            sound.owned.resize(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
            if (length > 0) std::memcpy(sound.owned.data(), samples, length);
            cvt.buf = sound.owned.data();
            cvt.len = static_cast<int>(length);
            if (!cvt.needed) {
                sound.owned.resize(length);
            } else if (SDL_ConvertAudio(&cvt) == 0) {
                sound.owned.resize(static_cast<size_t>(cvt.len_cvt));
            } else {
                sound.owned.clear();
            }
            sound.owned.shrink_to_fit();
        } catch (const std::bad_alloc&) {
            sound.owned = {};
            refuse(name, "not enough memory");
        }
    }
    SDL_FreeWAV(samples);
    sound.data = sound.owned.data();
    sound.size = sound.owned.size();
    return sound;
}

}  // namespace

void playWave(std::span<const uint8_t> image) {
    if (!openDevice()) return;
    if (const std::optional<std::span<const uint8_t>> samples = common::waveSamples(image)) {
        replace(Sound{samples->data(), samples->size(), 0, {}});
    } else {
        replace(converted(image, "(in memory)"));
    }
}

void playWaveFile(const char* path) {
    if (!openDevice()) return;
    std::string bytes;
    common::FileRead read = common::FileRead::unreadable;
    try {
        read = common::readRegularFile(path, kMaxBytes, bytes);
    } catch (const std::bad_alloc&) {
        refuse(path, "not enough memory");
    }
    if (read == common::FileRead::tooLarge) refuseTooLarge(path);
    replace(read == common::FileRead::ok
                ? converted({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, path)
                : Sound{});
}

std::string outsideBounds(size_t bytes, int rate, int bitsPerSample, int channels) {
    if (rate < kMinRate || rate > kMaxRate)
        return std::to_string(rate) + " samples a second, outside " + std::to_string(kMinRate) + " to " +
               std::to_string(kMaxRate);
    // One sample of every channel: the seconds are counted in these.
    const size_t frameBytes = std::max<size_t>(
        1, size_t(std::max(bitsPerSample, 0)) / 8 * size_t(std::max(channels, 0)));
    if (bytes / frameBytes > static_cast<size_t>(kMaxSeconds) * static_cast<size_t>(rate))
        return "longer than " + std::to_string(kMaxSeconds) + " s";
    return {};
}

void open() {
    {
        std::lock_guard<std::mutex> lock(opening);
        withFrames = true;
    }
    openDevice();
}

void frameReady() {
    std::unique_lock<std::mutex> lock(opening);
    if (pending && pending->size > 0 && deviceState == DeviceState::Opening) {
        if (!holdEnd) holdEnd = std::chrono::steady_clock::now() + kHold;
        opened.wait_until(lock, *holdEnd, [] { return deviceState != DeviceState::Opening; });
    }
}

void frameShown() {
    std::unique_lock<std::mutex> lock(opening);
    if (!pending) return;
    Sound next = std::move(*pending);
    pending.reset();
    start(lock, std::move(next));
}

void stop() { replace(Sound{}); }

bool playing() {
    std::lock_guard<std::mutex> lock(opening);
    if (deviceState != DeviceState::Open) return false;
    SDL_LockAudioDevice(device);
    bool left = current.position < current.size;
    SDL_UnlockAudioDevice(device);
    return left;
}

}  // namespace audio
