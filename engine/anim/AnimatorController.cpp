// State machine lookups and the JSON reader for animator controllers.
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"

namespace engine {

// Answers name lookups for a running state machine and builds such machines from JSON. LoadJson
// and LoadFile both end in LoadDocument, which passes each entry to ReadController; that reads
// states with their events and tweens, then transitions, and finishes with Validate. Each reader
// returns false at the first problem and leaves a message in error that says where it was found.
// Values of the wrong type that the readers don't test for raise a JSON exception, which
// LoadDocument turns into the same kind of refusal.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorTransition* AnimatorController::FindTransition(const std::string& stateName,
                                                             const std::string& trigger) const {
    // The state's own transitions are searched in full before any "*" one, so their order in the
    // file matters only within each group. An own transition may lead back to the same state and
    // restart it.
    for (const AnimatorTransition& t : transitions)
        if (t.trigger == trigger && t.from == stateName) return &t;
    // From "idle", a "*" transition to "idle" is passed over and the search goes on, so a later
    // "*" transition on the same trigger that leads to "menu" can still be taken.
    for (const AnimatorTransition& t : transitions)
        if (t.trigger == trigger && t.from == "*" && t.to != stateName) return &t;
    return nullptr;
}

// Looks through every state, so the answer doesn't depend on which one is current.
bool AnimatorController::Animates(TweenProperty property) const {
    for (const AnimatorState& s : states)
        for (const TweenTrack& t : s.tracks)
            if (t.property == property) return true;
    return false;
}

// Animator dereferences the states found for next and for a transition's target without a null
// check, and this is the check that makes that hold. It stops at the first problem, so error
// describes just one.
bool AnimatorController::Validate(std::string& error) const {
    const std::string where = "animator \"" + name + "\"";
    if (!FindState(defaultState)) {
        error = where + ": default state \"" + defaultState + "\" is not one of its states";
        return false;
    }
    // An empty next is allowed and means the machine stays in the state after its end.
    for (const AnimatorState& s : states)
        if (!s.next.empty() && !FindState(s.next)) {
            error = where + ", state \"" + s.name + "\": next state \"" + s.next + "\" does not exist";
            return false;
        }
    for (const AnimatorTransition& t : transitions) {
        if (t.from != "*" && !FindState(t.from)) {
            error = where + ": transition on \"" + t.trigger + "\" starts at unknown state \"" + t.from +
                    "\"; use a state name or \"*\"";
            return false;
        }
        // Unlike the start, the target has no "*" form and must name a real state.
        if (!FindState(t.to)) {
            error = where + ": transition on \"" + t.trigger + "\" leads to unknown state \"" + t.to + "\"";
            return false;
        }
    }
    return true;
}

namespace {

using nlohmann::json;

bool ParseProperty(const std::string& name, TweenProperty& out) {
    if (name == "alpha") out = TweenProperty::Alpha;
    else if (name == "x") out = TweenProperty::X;
    else if (name == "y") out = TweenProperty::Y;
    else if (name == "z") out = TweenProperty::Z;
    else if (name == "scale") out = TweenProperty::Scale;
    else return false;
    return true;
}

bool ReadTrack(const json& j, const std::string& where, TweenTrack& track, std::string& error) {
    // Calling value on something that isn't an object would throw. An entry of another type gets
    // an empty property instead and is refused by the check below, so the rest can rely on having
    // an object.
    const std::string property = j.is_object() ? j.value("property", std::string()) : std::string();
    if (!ParseProperty(property, track.property)) {
        error = where + ": a tween's \"property\" is \"" + property + "\"; use \"alpha\", \"x\", \"y\", \"z\" or \"scale\"";
        return false;
    }
    if (!j.contains("to") || !j["to"].is_number()) {
        error = where + ": the " + property + " tween needs a number \"to\"";
        return false;
    }
    track.to = j["to"].get<float>();
    if (j.contains("from")) {
        if (!j["from"].is_number()) {
            error = where + ": the " + property + " tween's \"from\" must be a number";
            return false;
        }
        // Set apart from the number because 0 is a valid start value; without the flag, Evaluate
        // starts from the value held when the state was entered.
        track.hasFrom = true;
        track.from = j["from"].get<float>();
    }
    const std::string ease = j.value("ease", std::string("linear"));
    if (!ParseEase(ease, track.ease)) {
        error = where + ": ease \"" + ease + "\" is unknown; use \"linear\", \"in\", \"out\", \"inOut\" or \"outBack\"";
        return false;
    }
    track.start = j.value("start", 0.0f);
    // The negative default stays in the track, and Evaluate replaces it with the state's length.
    track.end = j.value("end", -1.0f);
    return true;
}

// Reads one state; the optional fields left out fall back to defaults that make an untimed,
// non-looping state without events or tweens. Whether next exists can't be checked here, because
// the other states may not have been read yet.
bool ReadState(const std::string& stateName, const json& j, const std::string& owner, AnimatorState& state,
               std::string& error) {
    const std::string where = owner + ", state \"" + stateName + "\"";
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    state.name = stateName;
    // A missing length reads as 0, which Run treats as a state without a timed part.
    state.length = j.value("length", 0.0f);
    if (state.length < 0) {
        error = where + ": \"length\" must not be negative";
        return false;
    }
    state.loop = j.value("loop", false);
    state.next = j.value("next", std::string());
    state.endEvent = j.value("endEvent", std::string());
    for (const json& e : j.value("events", json::array())) {
        if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") || !e["name"].is_string()) {
            error = where + ": each event needs a number \"time\" and a text \"name\"";
            return false;
        }
        state.events.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
    }
    // FireEvents fires in list order, so the sort sets the firing order within a step. Being
    // stable, it leaves events with equal times as the file lists them: "a" then "b", both at 0.5,
    // fire in that order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const json& t : j.value("tweens", json::array())) {
        // A new track each time, so a "from" read for one tween can't carry over to the next.
        TweenTrack track;
        if (!ReadTrack(t, where, track, error)) return false;
        state.tracks.push_back(track);
    }
    return true;
}

bool ReadController(const std::string& name, const json& j, AnimatorController& c, std::string& error) {
    const std::string where = "animator \"" + name + "\"";
    if (!j.is_object() || !j.contains("states") || !j["states"].is_object()) {
        error = where + ": expected an object with \"default\", \"states\" and \"transitions\"";
        return false;
    }
    c.name = name;
    c.defaultState = j.value("default", std::string());
    c.unscaledTime = j.value("unscaledTime", false);
    // The JSON library's default object keeps its keys sorted, so states arrive in name order
    // rather than file order. Lookups go by name and don't mind.
    for (const auto& [stateName, sj] : j["states"].items()) {
        AnimatorState state;
        if (!ReadState(stateName, sj, where, state, error)) return false;
        c.states.push_back(std::move(state));
    }
    for (const json& t : j.value("transitions", json::array())) {
        if (!t.is_object() || !t.contains("trigger") || !t.contains("to")) {
            error = where + ": each transition needs \"trigger\", \"to\" and optionally \"from\" (a state or \"*\")";
            return false;
        }
        // A transition without "from" applies in any state. A trigger or target that isn't text
        // throws here and is refused in LoadDocument.
        c.transitions.push_back({t.value("from", std::string("*")), t["trigger"].get<std::string>(),
                                 t["to"].get<std::string>()});
    }
    // Checked last, since a state or transition may name a state that is read after it.
    return c.Validate(error);
}

}  // namespace

bool AnimatorLibrary::LoadJson(const std::string& text, std::string& error) {
    json root;
    // LoadDocument runs only when parsing succeeded, so error keeps the message of whichever step
    // failed first.
    return ContentFile::ParseJson(text, "animators", root, error) && LoadDocument(root, error);
}

bool AnimatorLibrary::LoadFile(const std::string& path, std::string& error) {
    json root;
    return ContentFile::ReadJson(path, root, error) && LoadDocument(root, error);
}

bool AnimatorLibrary::LoadDocument(const json& root, std::string& error) {
    if (!root.is_object()) {
        error = "animators: the file is not a JSON object";
        return false;
    }
    // A document without this section is valid and adds nothing.
    if (!root.contains("animators")) return true;
    if (!root["animators"].is_object()) {
        error = "animators: \"animators\" must be an object of name to controller";
        return false;
    }
    try {
        for (const auto& [name, j] : root["animators"].items()) {
            AnimatorController c;
            if (!ReadController(name, j, c, error)) return false;
            // Added one by one: when a later controller is refused, those before it stay in the
            // library although the load returns false.
            Add(std::move(c));
        }
    } catch (const json::exception& e) {
        // a value of the wrong type somewhere the reader assumed one: refused, never thrown at the caller
        error = std::string("animators: a value has the wrong type (") + e.what() + ")";
        return false;
    }
    return true;
}

void AnimatorLibrary::Add(AnimatorController controller) {
    // Copied first because the controller is moved from in the next statement, its name included.
    std::string name = controller.name;
    // A controller of the same name is replaced in the map only. An animator that holds the old
    // one shares its ownership, so its state pointer stays valid.
    controllers_[name] = std::make_shared<const AnimatorController>(std::move(controller));
}

std::shared_ptr<const AnimatorController> AnimatorLibrary::Find(const std::string& name) const {
    auto it = controllers_.find(name);
    // An unknown name gives null, which SetController accepts and answers by leaving the animator
    // without a state.
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace engine
