// Sound file decoding through libsndfile.
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/platform/ContentFile.h"

namespace engine {

// Turns a sound file into 16-bit samples held in memory, using libsndfile. Load opens the file,
// checks the header's channels, rate and length, then decodes everything in one read; a refusal
// returns null with the reason in error.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name, std::string& error) {
    // opened by the content reader, so a FIFO or a device in the sound folder is refused instead of read forever
    const int fd = ContentFile::OpenRegular(path, error);
    if (fd < 0) {
        error = "audio: " + error;
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file) {
        error = "audio: cannot open " + path + ": " + sf_strerror(nullptr);
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip;
    if (info.channels < 1 || info.channels > 2) {
        error = "audio: " + path + " has " + std::to_string(info.channels) + " channels; use mono or stereo";
    } else if (info.samplerate < 8000 || info.samplerate > 192000) {
        // The rate is checked before the length, so the division below never meets a zero rate.
        // Together the limits bound the buffer: 600 s of stereo at 192000 Hz is 230,400,000
        // samples.
        error = "audio: " + path + " has a sample rate of " + std::to_string(info.samplerate) + " Hz";
    } else if (info.frames <= 0 || double(info.frames) / info.samplerate > kMaxSeconds) {
        error = "audio: " + path + " is empty or longer than " + std::to_string(int(kMaxSeconds)) + " s";
    } else {
        std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
        const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
        // The header may promise more frames than can be decoded: if 900 of 1000 stereo frames
        // arrive, 1800 samples stay.
        samples.resize(size_t(read) * size_t(info.channels));
        clip = std::make_unique<AudioClip>(std::move(name), info.samplerate, info.channels, std::move(samples));
    }
    sf_close(file);
    return clip;
}

}  // namespace engine
