// Role: the fly-cam's scene side as the hero meets it: the guide's fly-cam, the temple laid beneath the ride, and
// the sky and fog put back when the hero lands.
#pragma once

#include <string_view>

class FlyCamLink {
public:
    static constexpr std::string_view kRoleName = "fly-cam";
    virtual ~FlyCamLink() = default;

    // The guide's fly-cam step calls a fly-cam at once (again, when none is on its way).
    virtual void CallGuideFlyCam() = 0;
    // The ride under a carrier has reached its height: the planes go, the temple is laid beneath, its music plays.
    virtual void ReachTempleHeight() = 0;
    // The hero has landed from its ride under the fly-cam: the sky and the fog clear.
    virtual void DropHero() = 0;
};
