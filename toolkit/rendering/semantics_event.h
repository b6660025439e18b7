#pragma once

namespace toolkit {

// A moment, rather than a state, that assistive technology may want to hear of; a box sends it
// when it happens on that box.
enum class SemanticsEvent {
    // The box was activated: a tap, an activate key or an accessibility tap.
    Tap,
};

} // namespace toolkit
