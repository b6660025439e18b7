#include "app/mitm/mitm_module_reader.h"

#include "tests/support/test_files.h"

#include <QDir>

#include <gtest/gtest.h>

namespace common {
namespace {

using records::Json;

// What the user chose and what has been downloaded or attached, shared by the four modules.
const mitm::MitmTextMap kGoldenValues{{"host", "user.example"}, {"limit", "5"}, {"level", "2"}};
const mitm::MitmTextMap kGoldenResources{
    {"https://x.example/a.js", "a1.js"},        {"https://x.example/b.js", "b1.js"},
    {"https://x.example/c.js", "c1.js"},        {"https://x.example/n.js", "n1.js"},
    {"https://x.example/d.js", "d1.js"},        {"https://x.example/e.html", "e1.html"},
    {"https://x.example/f.js", "f1.js"},        {"https://x.example/daily.js", "daily1.js"},
    {"https://cdn.example/pixel.gif", "p1.gif"}};

QString fixture(const QString& name)
{
    return QDir(QStringLiteral(MITM_FIXTURES)).filePath(name);
}

class MitmModuleGolden : public ::testing::TestWithParam<const char*> {};

// Each module covers its format's sections, line forms and skip reasons; the golden contents
// were checked line by line against the formats' documented syntax. With
// PELAXON_UPDATE_GOLDENS=1 the goldens are rewritten instead.
TEST_P(MitmModuleGolden, ReadsTheModuleIntoItsReviewedContent)
{
    const QByteArray text = test_support::readFile(fixture(QString::fromUtf8(GetParam())));
    ASSERT_FALSE(text.isEmpty());
    const Json actual =
        mitm::parseMitmModule(text.toStdString(), kGoldenValues, kGoldenResources).toJson();
    const QString golden = fixture(QString::fromUtf8(GetParam()) + QStringLiteral(".json"));
    if (qEnvironmentVariableIntValue("PELAXON_UPDATE_GOLDENS") == 1) {
        test_support::writeFile(golden, QByteArray::fromStdString(actual.dump(2) + "\n"));
        return;
    }
    const Json expected = Json::parse(test_support::readFile(golden).toStdString());
    EXPECT_EQ(actual, expected) << actual.dump(2);
    EXPECT_EQ(models::MitmModuleContent::fromJson(expected).toJson(), expected);
}

INSTANTIATE_TEST_SUITE_P(FourFormats, MitmModuleGolden,
                         ::testing::Values("ad_filter.sgmodule", "sample.plugin", "sample.snippet",
                                           "sample.stoverride"));

} // namespace
} // namespace common
