// OpenAL Soft sources and buffers behind the audio output interface.
#include "engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

// Plays clips on a fixed pool of OpenAL sources. Open builds the device, the context and the pool.
// Start picks a free source, attaches the clip's buffer and stamps the source with a new voice id;
// Change and Stop look the source up by that id and do nothing once it has been reused. BufferFor
// uploads a clip on first use and caches the buffer by the clip's address, so Forget must run
// before a clip is destroyed while the device lives on.
std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "audio: no sound device could be opened; sounds keep their state but stay silent";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "audio: the sound device refused a context; sounds stay silent";
        return nullptr;
    }
    std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
    out->device_ = device;
    out->context_ = context;
    out->sources_.resize(kSources);
    for (Source& s : out->sources_) {
        ALuint name = 0;
        alGenSources(1, &name);
        s.name = name;
        // sounds are heard as they are, not placed in the 3D scene
        alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(name, AL_POSITION, 0, 0, 0);
    }
    return out;
}

// Sources go before buffers because OpenAL will not delete a buffer still attached to a source.
// The context is made non-current before it is destroyed, and the device closes last.
OpenAlOutput::~OpenAlOutput() {
    for (Source& s : sources_) {
        ALuint name = s.name;
        alSourceStop(name);
        alDeleteSources(1, &name);
    }
    for (auto& [clip, buffer] : buffers_) {
        ALuint b = buffer;
        alDeleteBuffers(1, &b);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned OpenAlOutput::BufferFor(const AudioClip& clip) {
    auto it = buffers_.find(&clip);
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 44100 samples of 16 bits make 88200.
    alBufferData(buffer, format, clip.samples().data(), ALsizei(clip.samples().size() * sizeof(int16_t)),
                 clip.sampleRate());
    buffers_[&clip] = buffer;
    return buffer;
}

// Free sources carry voice 0, so callers test an id for 0 before they pass it on, as AudioSource
// does.
int OpenAlOutput::FindSource(VoiceId voice) const {
    for (size_t i = 0; i < sources_.size(); ++i)
        if (sources_[i].voice == voice) return int(i);
    return -1;
}

AudioOutput::VoiceId OpenAlOutput::Start(const AudioClip& clip, double offset, bool loop, float volume, float pitch) {
    int free = -1;
    for (size_t i = 0; i < sources_.size() && free < 0; ++i) {
        ALint state = 0;
        alGetSourcei(sources_[i].name, AL_SOURCE_STATE, &state);
        // A sound that ran out keeps its voice id until it is stopped or its source is taken
        // again, so the state is checked as well as the id.
        if (sources_[i].voice == 0 || state == AL_STOPPED || state == AL_INITIAL) free = int(i);
    }
    if (free < 0) return 0;
    Source& s = sources_[free];
    // OpenAL refuses a new buffer on a source that is playing.
    alSourceStop(s.name);
    alSourcei(s.name, AL_BUFFER, ALint(BufferFor(clip)));
    alSourcei(s.name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(s.name, AL_GAIN, std::max(volume, 0.0f));
    alSourcef(s.name, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
    alSourcef(s.name, AL_SEC_OFFSET, float(offset));
    alSourcePlay(s.name);
    s.voice = nextVoice_++;
    // 0 means no voice, so after 4294967295 the counter goes on at 1.
    if (nextVoice_ == 0) nextVoice_ = 1;
    return s.voice;
}

void OpenAlOutput::Change(VoiceId voice, bool loop, float volume, float pitch) {
    const int i = FindSource(voice);
    if (i < 0) return;
    alSourcei(sources_[i].name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(sources_[i].name, AL_GAIN, std::max(volume, 0.0f));
    alSourcef(sources_[i].name, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
}

void OpenAlOutput::Stop(VoiceId voice) {
    const int i = FindSource(voice);
    if (i < 0) return;
    alSourceStop(sources_[i].name);
    alSourcei(sources_[i].name, AL_BUFFER, 0);
    sources_[i].voice = 0;
}

// The listener's gain multiplies each source's own: 0.5 here and 0.5 on a source give 0.25.
void OpenAlOutput::SetMasterVolume(float volume) { alListenerf(AL_GAIN, std::max(volume, 0.0f)); }

void OpenAlOutput::Forget(const AudioClip& clip) {
    auto it = buffers_.find(&clip);
    if (it == buffers_.end()) return;
    for (Source& s : sources_) {
        ALint buffer = 0;
        alGetSourcei(s.name, AL_BUFFER, &buffer);
        // Matched by attached buffer, not by voice id: a source whose sound has finished still
        // holds its buffer and would block the delete below.
        if (ALuint(buffer) == it->second) {
            alSourceStop(s.name);
            alSourcei(s.name, AL_BUFFER, 0);
            s.voice = 0;
        }
    }
    ALuint b = it->second;
    alDeleteBuffers(1, &b);
    buffers_.erase(it);
}

}  // namespace engine
