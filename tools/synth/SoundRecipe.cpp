// Effects and music share mastering: a peak target and a soft knee so that nothing clips harshly.
#include "tools/synth/SoundRecipe.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/synth/EffectRecipe.h"
#include "tools/synth/MusicRecipe.h"

namespace synth {

// Picks the renderer by kind and masters its result in place. Mastering runs only after a
// successful render, so on failure out holds whatever the renderer left there.
bool SoundRecipe::Render(const nlohmann::json& recipe, int sampleRate, StereoBuffer& out, std::string& error) {
    if (!recipe.is_object()) {
        error = "a recipe is a JSON object with \"kind\": \"effect\" or \"music\"";
        return false;
    }
    const std::string kind = recipe.value("kind", std::string("effect"));
    bool ok = false;
    try {
        if (kind == "effect") ok = EffectRecipe::Render(recipe, sampleRate, out, error);
        else if (kind == "music") ok = MusicRecipe::Render(recipe, sampleRate, out, error);
        else error = "kind \"" + kind + "\" is unknown; use \"effect\" or \"music\"";
    } catch (const nlohmann::json::exception& e) {
        // a field of the wrong type: name it rather than stop the build with a bare exception
        error = std::string("a field has the wrong type: ") + e.what();
        ok = false;
    }
    if (ok) Master(out, recipe.value("peak", 0.9f), kind == "effect");
    return ok;
}

// Works in two passes: the first finds the loudest sample across both channels, the second applies
// one common scale and curve, so neither channel is normalised on its own.
void SoundRecipe::Master(StereoBuffer& buffer, float peak, bool fadeTail) {
    float loudest = 0;
    for (size_t i = 0; i < buffer.frames(); ++i)
        loudest = std::max({loudest, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    // Near silence the scale would become enormous or divide by zero, so the buffer is returned
    // untouched, without a fade.
    if (loudest < 1e-6f) return;
    const float target = std::clamp(peak, 0.05f, 0.98f);
    // the knee starts at 80% of the target: quiet parts stay linear, peaks round off
    const float knee = 0.8f * target;
    // With a loudest sample of 0.5 and a target of 0.9, everything is multiplied by 1.8 before the
    // knee is applied.
    const float scale = target / loudest;
    auto shape = [&](float s) {
        s *= scale;
        const float a = std::fabs(s);
        if (a <= knee) return s;
        // Runs from 0 at the knee to about 1 at the target; dividing by tanh(1) makes the curve
        // end on the target itself. For target 0.9 the knee is 0.72, and a scaled sample of 0.81
        // gives over = 0.5 and comes out near 0.83.
        const float over = (a - knee) / (target - knee + 1e-6f);
        const float shaped = knee + (target - knee) * std::tanh(over) / std::tanh(1.0f);
        return std::copysign(std::min(shaped, target), s);
    };
    for (size_t i = 0; i < buffer.frames(); ++i) {
        buffer.left[i] = shape(buffer.left[i]);
        buffer.right[i] = shape(buffer.right[i]);
    }
    if (!fadeTail) return;
    // the last 5 ms fade so that an effect never ends on a click
    const size_t fade = std::min(buffer.frames(), size_t(buffer.sampleRate / 200));
    // Counts back from the end, so the final frame is multiplied by 0 and the gain grows towards
    // the start of the fade. At 44100 Hz the fade is 220 frames; a shorter buffer is faded over
    // its whole length.
    for (size_t k = 0; k < fade; ++k) {
        const size_t i = buffer.frames() - 1 - k;
        const float g = float(k) / float(fade);
        buffer.left[i] *= g;
        buffer.right[i] *= g;
    }
}

bool SoundRecipe::WriteWav(const std::string& path, const StereoBuffer& buffer, std::string& error) {
    SF_INFO info{};
    info.samplerate = buffer.sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // There is no handle after a failed open, so the null argument asks libsndfile for the
        // error of that last open.
        error = "cannot write " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    std::vector<short> frames(buffer.frames() * 2);
    for (size_t i = 0; i < buffer.frames(); ++i) {
        // Clamping comes first because a value beyond full scale would not fit a 16-bit sample.
        // Left and right are interleaved, and -1 maps to -32767.
        frames[2 * i] = short(std::lround(std::clamp(buffer.left[i], -1.0f, 1.0f) * 32767));
        frames[2 * i + 1] = short(std::lround(std::clamp(buffer.right[i], -1.0f, 1.0f) * 32767));
    }
    // This call counts frames, not single samples, so its result is compared with frames() rather
    // than with the size of the interleaved vector.
    const sf_count_t written = sf_writef_short(file, frames.data(), sf_count_t(buffer.frames()));
    sf_close(file);
    if (written != sf_count_t(buffer.frames())) {
        error = "short write to " + path;
        return false;
    }
    return true;
}

}  // namespace synth
