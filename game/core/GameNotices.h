// Fire-and-forget notices of the game, published on the engine's event channel.
#pragma once

// A run has begun: run values cleared, the hero restarted, the track laid.
struct RunStarted {};

// A run has ended; fatal when the hero crashed or fell out rather than the run being left.
struct RunEnded {
    bool fatal = true;
};

// The world step has moved the track and added this much to the score.
struct WorldStepped {
    float scoreGain = 0;
};

// The terrain stream has been reset and laid for a run.
struct TrackReset {};

// The swipe sensitivity setting (Modules::valueSensitivity) has changed and should be applied.
struct SensitivityChanged {};
