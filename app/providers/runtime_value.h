#pragma once

#include "reactive/notifier.h"

namespace providers {

// A runtime state holder: what the running program knows and does not persist. It starts from
// initial() when first read (or from the start-up override); setState() and update() store a
// new value, and only a value that differs reaches watchers. Writes after the holder was
// disposed or rebuilt are ignored.
template <typename T>
class RuntimeValue : public reactive::Notifier<T> {
protected:
    [[nodiscard]] virtual T initial() const { return T{}; }

private:
    T build(reactive::Ref&) final { return initial(); }
};

} // namespace providers
