#pragma once

#include "reactive/notifier.h"

namespace providers {

// A persisted settings section in the state container. setState() replaces the value and
// update(change) stores change(current) unless it equals the current value; either way only a
// real change reaches watchers. An unseeded container starts from the type's default value.
template <typename T>
class Setting : public reactive::Notifier<T> {
protected:
    T build(reactive::Ref&) override { return T{}; }
};

} // namespace providers
