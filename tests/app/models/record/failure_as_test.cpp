#include "app/models/record/failure_as.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(FailureAs, GivesTheFailureOnlyWhenItIsOfTheAskedType)
{
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"the asked type", std::make_exception_ptr(std::invalid_argument("bad port")), "bad port"},
        {"a type derived from it", std::make_exception_ptr(std::out_of_range("too high")),
         "too high"},
        {"another type", std::make_exception_ptr(std::runtime_error("gone")), std::nullopt},
        {"not an exception class", std::make_exception_ptr(7), std::nullopt},
        {"no failure", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::logic_error> found =
            records::failureAs<std::logic_error>(c.failure);
        EXPECT_EQ(found ? std::optional<std::string>(found->what()) : std::nullopt, c.expected);
    }
}

} // namespace
