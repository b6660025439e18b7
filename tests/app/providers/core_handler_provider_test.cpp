/*
 * Checks that coreHandlerOf returns the very handler the container was given, compared by address,
 * and throws std::logic_error when the provider holds null.
 */
#include "app/providers/core_handler_provider.h"

#include "tests/support/core/fake_core_handler.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace providers {
namespace {

TEST(CoreHandlerProvider, GivesTheHandlerTheContainerProvidesAndRefusesAMissingOne)
{
    providers_test::FakeCoreHandler fake;
    reactive::Container faked{{coreHandlerProvider.overrideWithValue(&fake)}};
    EXPECT_EQ(&coreHandlerOf(faked), &fake);

    // A null override is legal for the container; only the lookup refuses it.
    reactive::Container without{{coreHandlerProvider.overrideWithValue(nullptr)}};
    EXPECT_THROW((void)coreHandlerOf(without), std::logic_error);
}

} // namespace
} // namespace providers
