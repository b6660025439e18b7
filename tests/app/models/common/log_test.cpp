#include "app/models/common/log.h"

#include "app/models/record/record_errors.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using models::Log;
using models::LogLevel;
using records::Json;

bool isTimeStamp(const std::string& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(\A[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\z)"));
    return form.match(QString::fromStdString(text)).hasMatch();
}

TEST(Log, DecodesLevelAndPayloadAndStampsTheLocalTime)
{
    const Log log = Log::fromJson(
        Json::parse(R"({"LogLevel": "warning", "Payload": "x", "dateTime": "2000-01-01"})"));
    EXPECT_EQ(log.logLevel, LogLevel::Warning);
    EXPECT_EQ(log.payload, "x");
    EXPECT_NE(log.dateTime, "2000-01-01");
    EXPECT_TRUE(isTimeStamp(log.dateTime)) << log.dateTime;
}

TEST(Log, DefaultsToInfoAndEmptyPayload)
{
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {{"absent", "{}"}, {"null", R"({"LogLevel": null, "Payload": null})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Log log = Log::fromJson(Json::parse(c.json));
        EXPECT_EQ(log.logLevel, LogLevel::Info);
        EXPECT_EQ(log.payload, "");
    }
}

TEST(Log, RejectsAnUnknownLevelNamingTheSupportedOnes)
{
    try {
        (void)Log::fromJson(Json::parse(R"({"LogLevel": "verbose"})"));
        FAIL() << "expected an argument error";
    } catch (const records::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "`verbose` is not one of the supported values: debug, info, "
                                   "warning, error, silent");
    }
}

TEST(Log, WritesItsThreeKeysInOrder)
{
    const Log log{LogLevel::Error, "boom", "2024-05-01 09:03:07"};
    EXPECT_EQ(log.toJson().dump(),
              R"({"LogLevel":"error","Payload":"boom","dateTime":"2024-05-01 09:03:07"})");
    EXPECT_EQ(log.toString(), "Log(logLevel: error, payload: boom, dateTime: 2024-05-01 09:03:07)");
}

TEST(Log, NowIsInfoWithTheCurrentTime)
{
    const Log log = Log::now("hello");
    EXPECT_EQ(log.logLevel, LogLevel::Info);
    EXPECT_EQ(log.payload, "hello");
    EXPECT_TRUE(isTimeStamp(log.dateTime)) << log.dateTime;
}

} // namespace
