/*
 * Checks how typed text is graded against a statement: Partial while it is a beginning of it,
 * Complete when equal, Diverged otherwise, with surrounding white space ignored.
 */
#include "app/views/disclaimer/restatement.h"

#include <gtest/gtest.h>

namespace views::disclaimer {
namespace {

TEST(Restatement, ComparesExactlyApartFromSurroundingSpace)
{
    const QString statement = "The Software provides no service.";
    // The composing range is cut out before comparing, and its end is exclusive: removing 8 to 11
    // from "The Softxyz" leaves "The Soft", a beginning. With an end of 40 nothing is cut, and "x"
    // meets "w" at index 8.
    const struct Case {
        const char* name;
        QString input;
        std::optional<ComposingRange> composing;
        Restatement expected;
    } cases[] = {
        {"empty", "", std::nullopt, Restatement::Partial},
        {"exact", statement, std::nullopt, Restatement::Complete},
        {"with blanks and line breaks around", " \n\t" + statement + "\n ", std::nullopt,
         Restatement::Complete},
        {"a beginning after blanks", "  The Soft", std::nullopt, Restatement::Partial},
        {"one extra space inside", "The  Software provides no service.", std::nullopt,
         Restatement::Diverged},
        {"another case", "the Software", std::nullopt, Restatement::Diverged},
        {"composing text left out", "The Softxyz", ComposingRange{8, 11}, Restatement::Partial},
        {"a range past the end is ignored", "The Softxyz", ComposingRange{8, 40},
         Restatement::Diverged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restatementOf(statement, c.input, c.composing), c.expected);
    }
}

} // namespace
} // namespace views::disclaimer
