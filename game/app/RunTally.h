// Counts the runs of a program's session for its summary line: runs started, and how long the first one lasted.
#pragma once

#include "engine/core/Component.h"

class RunTally : public engine::ComponentOf<RunTally> {
public:
    int runs = 0;
    // Game seconds the first run lasted, or has lasted so far while it goes on.
    double FirstRunSeconds() const;

    void Awake() override;

private:
    double firstStart_ = -1.0;
    double firstEnd_ = -1.0;
};
