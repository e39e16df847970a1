// Decoded sound: 16-bit samples, mono or stereo, at its own rate; a handle can point at it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class AudioClip : public Tracked {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    // Decodes a sound file (WAV, FLAC, Ogg) with libsndfile; null with error set when it cannot. Only regular
    // files are opened.
    static std::unique_ptr<AudioClip> Load(const std::string& path, std::string name, std::string& error);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    // Seconds at pitch 1.
    double length() const { return sampleRate_ > 0 ? double(frames()) / sampleRate_ : 0.0; }
    const std::vector<int16_t>& samples() const { return samples_; }

    // Longest sound accepted from a file: music loops are well under this.
    static constexpr double kMaxSeconds = 600;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
