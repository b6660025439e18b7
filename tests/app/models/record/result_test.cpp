/*
 * Checks a return type that holds either a value or an error with a code and a message, and that
 * converts to true only when it holds the value. parseDigit supplies both sides for the tests of
 * access and comparison; the others cover a move-only value and the form without a value.
 */
#include "app/models/record/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

records::Result<int> parseDigit(char c)
{
    if (c < '0' || c > '9')
        return records::Result<int>::failure("not_a_digit", std::string("Not a digit: ") + c);
    return c - '0';
}

TEST(Result, HoldsEitherTheValueOrTheCodedError)
{
    const records::Result<int> seven = parseDigit('7');
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven.value(), 7);

    const records::Result<int> letter = parseDigit('x');
    ASSERT_FALSE(letter);
    EXPECT_EQ(letter.error().code, "not_a_digit");
    EXPECT_EQ(letter.error().message, "Not a digit: x");
}

TEST(Result, ComparesBySideAndContent)
{
    EXPECT_EQ(parseDigit('3'), records::Result<int>(3));
    EXPECT_NE(parseDigit('3'), parseDigit('4'));
    // The text "3" in an error is not the value 3: the sides differ, so the contents do not
    // matter.
    EXPECT_NE(parseDigit('3'), records::Result<int>::failure("not_a_digit", "3"));
    EXPECT_EQ(parseDigit('x'), parseDigit('x'));
}

TEST(Result, MovesAMoveOnlyValueOut)
{
    records::Result<std::unique_ptr<int>> boxed(std::make_unique<int>(5));
    // The move makes value() act on an rvalue; a unique_ptr cannot be copied out.
    const std::unique_ptr<int> taken = std::move(boxed).value();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, 5);
}

TEST(Result, CarriesOnlySuccessOrErrorForAStepWithoutValue)
{
    const records::Result<void> done;
    EXPECT_TRUE(done);
    const auto failed = records::Result<void>::failure("busy", "The file is locked");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, "busy");
}

} // namespace
