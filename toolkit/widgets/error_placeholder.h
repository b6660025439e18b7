#pragma once

#include "toolkit/widgets/component.h"

#include <exception>
#include <functional>
#include <string>

namespace toolkit {

// What a failed build threw, handed to the placeholder builder.
struct BuildFailure {
    std::exception_ptr error;
    // The error's message, or a fixed text for errors that carry none.
    std::string message;
};

using ErrorPlaceholderBuilder = std::function<ComponentPtr(const BuildFailure&)>;

// The view shown in place of a subtree whose build threw. A component element that catches a
// failure from its build reports it once and shows what the builder gives as its only child;
// its next rebuild builds normally again, so the subtree comes back once it stops throwing.
// Process-wide and main-thread only: an edition installs its own builder before its first
// build. The placeholder is built where the failed subtree stood, so it reads the scopes above
// that place.
class ErrorPlaceholder final {
public:
    // Passing an empty function restores the default, the plain box.
    static void setBuilder(ErrorPlaceholderBuilder builder);
    [[nodiscard]] static bool hasCustomBuilder();
    [[nodiscard]] static ComponentPtr build(const BuildFailure& failure);
    // A grey box that fills tight constraints; also what a failing placeholder is replaced by.
    [[nodiscard]] static ComponentPtr plain();
};

} // namespace toolkit
