// The frame's per-component steps, and which of them a component class takes part in.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

enum class FramePhase : uint8_t { Fixed, Update, Late };
inline constexpr int kFramePhaseCount = 3;

constexpr uint8_t PhaseBit(FramePhase phase) { return static_cast<uint8_t>(1u << static_cast<unsigned>(phase)); }
inline constexpr uint8_t kEveryPhase = 0b111;

// A class keeps Base's own step while naming it through the class still gives Base's member; a step that is
// overridden, or hidden from view by an override with narrower access, does not.
template <class T, class Base>
concept KeepsBaseFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Base::*)()>;
template <class T, class Base>
concept KeepsBaseUpdate = std::is_same_v<decltype(&T::Update), void (Base::*)()>;
template <class T, class Base>
concept KeepsBaseLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Base::*)()>;

// The steps T overrides, known from its type alone, so the frame walks a component only in those.
template <class T, class Base>
constexpr uint8_t PhasesOverriddenBy() {
    uint8_t phases = 0;
    if constexpr (!KeepsBaseFixedUpdate<T, Base>) phases |= PhaseBit(FramePhase::Fixed);
    if constexpr (!KeepsBaseUpdate<T, Base>) phases |= PhaseBit(FramePhase::Update);
    if constexpr (!KeepsBaseLateUpdate<T, Base>) phases |= PhaseBit(FramePhase::Late);
    return phases;
}

}  // namespace engine
