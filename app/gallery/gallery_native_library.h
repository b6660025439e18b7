#pragma once

#include "app/core/native/native_lib.h"

#include <QCoroTask>

#include <string>

namespace ui::gallery {

// A support library that is ready at once, for the scenes of the editor page.
class GalleryNativeLibrary final : public core::NativeLibrary {
public:
    [[nodiscard]] std::string contentHash() const override
    {
        return core::nativeBindingsContentHash();
    }
    QCoro::Task<void> initialize() override { co_return; }
};

} // namespace ui::gallery
