#pragma once

#include "app/core/native/native_lib.h"
#include "tests/support/await_task.h"

#include <memory>

namespace editor_page::testing {

// A support library of these bindings that starts at once.
class FittingLibrary final : public core::NativeLibrary {
public:
    [[nodiscard]] std::string contentHash() const override
    {
        return core::nativeBindingsContentHash();
    }
    QCoro::Task<void> initialize() override { co_return; }
};

// The process's library, initialised on first use.
inline core::NativeLib& readyLibrary()
{
    static core::NativeLib library([] { return std::make_unique<FittingLibrary>(); });
    if (!library.isInitialized())
        test_support::resultOf(library.init());
    return library;
}

} // namespace editor_page::testing
