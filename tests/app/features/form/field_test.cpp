/*
 * Compares, hashes and runs a form field whose check is a shared function object, and so counts as
 * equal only when it is the same object.
 */
#include "app/features/form/field.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

TEST(Field, ComparesAndHashesItsCheckAsAnObject)
{
    const auto nonEmpty = std::make_shared<const FieldValidator>(
        [](const std::string& text) -> std::optional<std::string> {
            return text.empty() ? std::optional<std::string>("required") : std::nullopt;
        });
    // Copies the function into a new allocation: it behaves identically but has another address,
    // which is enough to make two fields unequal.
    const auto sameCode = std::make_shared<const FieldValidator>(*nonEmpty);
    const Field name{"Name", "", nonEmpty};

    EXPECT_EQ(name, (Field{"Name", "", nonEmpty}));
    EXPECT_EQ(name.hash(), (Field{"Name", "", nonEmpty}).hash());
    EXPECT_NE(name, (Field{"Name", "", sameCode})) << "a copy of the check is another object";
    EXPECT_NE(name, (Field{"Name", "", nullptr}));
    EXPECT_NE(name, (Field{"Name", "x", nonEmpty}));
    EXPECT_EQ(name.check(), "required");
    EXPECT_EQ((Field{"Name", "x", nonEmpty}).check(), std::nullopt);
    // Without a check even an empty value passes.
    EXPECT_EQ((Field{"Name", "", nullptr}).check(), std::nullopt);
}

} // namespace
} // namespace features::form
