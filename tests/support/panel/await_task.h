#pragma once

#include "tests/support/await_task.h"

namespace xboard::testing {

using test_support::Pending;
using test_support::resultOf;
using test_support::settle;
using test_support::start;
using test_support::waitUntil;

} // namespace xboard::testing
