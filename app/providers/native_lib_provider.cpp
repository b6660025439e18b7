/*
 * Defines an overridable slot that holds no library of its own.
 */
#include "app/providers/native_lib_provider.h"

namespace providers {

const reactive::Provider<core::NativeLib*> nativeLibProvider =
    reactive::slot<core::NativeLib*>("nativeLibProvider");

} // namespace providers
