/*
 * Runs tables of header values through fileNameFromContentDisposition: the first test lists those
 * that give a name or nothing, the second those that throw. An absent header or a missing name
 * simply gives nothing. An unclosed quote, stray text after a value or a bad escape in the
 * extended form is an error.
 */
#include "app/common/content_disposition.h"

#include <gtest/gtest.h>

namespace {

using common::fileNameFromContentDisposition;

TEST(ContentDisposition, OffersTheFileName)
{
    struct Case {
        const char* name;
        std::optional<std::string> header;
        std::optional<std::string> expected;
    };
    // The extended form is decoded strictly and beats the plain one, so y%2By gives y+y. A plain
    // name is decoded only if the result is valid: a%FF stays as written, because the byte FF
    // never occurs in UTF-8.
    const Case cases[] = {
        {"absent header", std::nullopt, std::nullopt},
        {"quoted", R"(attachment; filename="a b.yaml")", "a b.yaml"},
        {"escaped quote", R"(attachment; filename="a\"b.yaml")", "a\"b.yaml"},
        {"extended", "attachment; filename*=UTF-8''%E4%B8%AD.yaml", "\u4e2d.yaml"},
        {"extended wins", "attachment; filename=x.yaml; filename*=UTF-8''y%2By.yaml", "y+y.yaml"},
        {"names in any case", "attachment; FILENAME=x.yaml", "x.yaml"},
        {"no two apostrophes", "attachment; filename*=UTF-8'en'x.yaml; filename=z.yaml", "z.yaml"},
        {"untrimmed", "attachment;filename=\" x \"", " x "},
        {"plain name with a URL's escapes", "attachment; filename=Tour%20Cloud.yaml",
         "Tour Cloud.yaml"},
        {"plain name with a lone percent", "attachment; filename=\"100%.yaml\"", "100%.yaml"},
        {"plain name whose escapes are no UTF-8", "attachment; filename=a%FF.yaml", "a%FF.yaml"},
        {"no parameter", "attachment", std::nullopt},
        {"parameter without value", "attachment; filename", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileNameFromContentDisposition(c.header), c.expected);
    }
}

TEST(ContentDisposition, MalformedValuesFail)
{
    // %E4%B8 stops one byte short of a three-byte character, and %zz is not hexadecimal.
    for (const char* header :
         {R"(attachment; filename="open)", "attachment; filename=a b",
          "attachment; filename*=UTF-8''%E4%B8", "attachment; filename*=UTF-8''%zz",
          "attachment; filename*=UTF-8''%FF"}) {
        SCOPED_TRACE(header);
        EXPECT_THROW((void)fileNameFromContentDisposition(std::string(header)),
                     common::MalformedHeaderValue);
    }
}

} // namespace
