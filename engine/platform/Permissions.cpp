// Answers to permission requests, delivered after the frame that asked.
#include "engine/platform/Permissions.h"

#include "engine/core/Log.h"

namespace engine {

void Permissions::Request(std::vector<std::string> names, Answer onAnswer) {
    asked_.insert(asked_.end(), names.begin(), names.end());
    pending_.push_back({std::move(names), std::move(onAnswer)});
}

void Permissions::OnFrameEnd(Engine&) {
    // an answer may ask again, so the requests of this frame are taken out first
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (Pending& request : due)
        for (const std::string& name : request.names) {
            const bool granted = refused_.count(name) == 0;
            if (granted) granted_.insert(name);
            if (log_) log_->Info("permission " + name + (granted ? " granted" : " refused"));
            if (request.onAnswer) request.onAnswer(name, granted);
        }
}

}  // namespace engine
