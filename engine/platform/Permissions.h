// The phone's runtime permissions as a stand-in: asking is answered at the end of the frame, and a desktop grants
// whatever is asked unless a test has scripted a refusal.
//
//   engine.AddSystem<Permissions>(&engine.log());
//   permissions->Request({"android.permission.ACCESS_FINE_LOCATION"}, [](const std::string& name, bool granted) {});
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Log;

class Permissions : public EngineSystem {
public:
    using Answer = std::function<void(const std::string& name, bool granted)>;

    explicit Permissions(Log* log = nullptr) : log_(log) {}

    bool IsGranted(const std::string& name) const { return granted_.count(name) > 0; }
    // One request for several permissions; each gets its answer through onAnswer once the frame ends.
    void Request(std::vector<std::string> names, Answer onAnswer);

    // Scripting for tests: a permission held before anything is asked, or one the player will refuse.
    void Grant(const std::string& name) { granted_.insert(name); }
    void Refuse(const std::string& name) { refused_.insert(name); }
    // Every permission asked for so far, in the order asked.
    const std::vector<std::string>& asked() const { return asked_; }

    void OnFrameEnd(Engine&) override;

private:
    struct Pending {
        std::vector<std::string> names;
        Answer onAnswer;
    };
    Log* log_;
    std::set<std::string> granted_;
    std::set<std::string> refused_;
    std::vector<std::string> asked_;
    std::vector<Pending> pending_;
};

}  // namespace engine
