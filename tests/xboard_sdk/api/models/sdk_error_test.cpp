/*
 * Pins down how library exceptions turn into the SdkError values that callers compare, and what
 * the exceptions report about themselves. The main test is a table: a row pairs an exception and
 * an operation name with the expected error, and the loop sends it through
 * SdkError::fromException. The two smaller tests check the printed text and the flag that tells
 * whether a request had left the program. None of them needs a panel or an event loop.
 */
#include "xboard_sdk/api/models/sdk_error.h"

#include <gtest/gtest.h>

#include <memory>

namespace xboard {
namespace {

TEST(SdkError, MapsEachExceptionToItsCase)
{
    struct Case {
        const char* name;
        // Held through a pointer to the base so that a row keeps its derived type; a base object
        // stored by value would slice it, and all rows would look like the plain XBoardException
        // case.
        std::shared_ptr<XBoardException> exception;
        // Matters only to some rows: it selects the kind of a rate limit, decides whether a
        // message is read as a verification-code limit, and is carried inside UnexpectedError.
        std::string operation;
        SdkError expected;
    };
    // For 429 the wait is read from the message: "请 12分钟后再试" gives 12. Without a number, "slow
    // down" gives 5 for auth.forgotPassword but no value for auth.register. A network failure with
    // status 503 becomes a ServerError, while one with 302 is judged by its message. A missing
    // status becomes 0 in ServerError and 400 in BusinessError.
    const Case cases[] = {
        {"auth",
         std::make_shared<AuthException>("expired", 401),
         "auth.login",
         {UnauthorizedError{"expired"}}},
        {"endpoint without status",
         std::make_shared<EndpointException>("down"),
         "x",
         {ServerError{"down", 0}}},
        {"not dispatched",
         std::make_shared<RequestNotDispatchedException>("stale"),
         "x",
         {NetworkError{"stale", NetworkErrorKind::Cancelled}}},
        {"network 503",
         std::make_shared<NetworkException>("busy", 503),
         "x",
         {ServerError{"busy", 503}}},
        {"network 302 by message",
         std::make_shared<NetworkException>("Connection reset", 302),
         "x",
         {NetworkError{"Connection reset", NetworkErrorKind::ConnectionFailed}}},
        {"network timeout",
         std::make_shared<NetworkException>("Receive timeout"),
         "x",
         {NetworkError{"Receive timeout", NetworkErrorKind::Timeout}}},
        {"base type",
         std::make_shared<XBoardException>("pinning"),
         "x",
         {SecurityError{"pinning"}}},
        {"429 english minutes",
         std::make_shared<ApiException>("try again after 3 minutes", 429),
         "auth.login",
         {RateLimitError{"try again after 3 minutes", 3, RateLimitKind::Login}}},
        {"429 chinese minutes",
         std::make_shared<ApiException>("请 12分钟后再试", 429),
         "auth.register",
         {RateLimitError{"请 12分钟后再试", 12, RateLimitKind::Register}}},
        {"429 forgot default",
         std::make_shared<ApiException>("slow down", 429),
         "auth.forgotPassword",
         {RateLimitError{"slow down", 5, RateLimitKind::ForgotPassword}}},
        {"429 register none",
         std::make_shared<ApiException>("slow down", 429),
         "auth.register",
         {RateLimitError{"slow down", std::nullopt, RateLimitKind::Register}}},
        {"api without status",
         std::make_shared<ApiException>("odd"),
         "x",
         {BusinessError{"odd", 400, BusinessErrorKind::Generic, std::nullopt}}},
        {"email exists",
         std::make_shared<ApiException>("Email already exists", 400),
         "auth.register",
         {BusinessError{"Email already exists", 400, BusinessErrorKind::EmailAlreadyExists, {}}}},
        {"verification incorrect",
         std::make_shared<ApiException>("Your verification code is incorrect", 400),
         "auth.register",
         {BusinessError{
             "Your verification code is incorrect", 400, BusinessErrorKind::InvalidEmailCode, {}}}},
        {"code rate limit on send",
         std::make_shared<ApiException>("验证码已发送，请过一会儿再请求", 400),
         "auth.sendEmailVerifyCode",
         {BusinessError{"验证码已发送，请过一会儿再请求",
                        400,
                        BusinessErrorKind::EmailVerifyCodeRateLimit,
                        {}}}},
        {"same text on login",
         std::make_shared<ApiException>("验证码已发送，请过一会儿再请求", 400),
         "auth.login",
         {BusinessError{"验证码已发送，请过一会儿再请求", 400, BusinessErrorKind::Generic, {}}}},
        {"422",
         std::make_shared<ApiException>("invalid", 422, FieldErrors{{"email", {"bad"}}}),
         "x",
         {BusinessError{"invalid", 422, BusinessErrorKind::ValidationFailed,
                        FieldErrors{{"email", {"bad"}}}}}},
        {"config",
         std::make_shared<ConfigException>("not initialised"),
         "auth.login",
         {UnexpectedError{"not initialised", "auth.login"}}},
        {"parameter",
         std::make_shared<ParameterException>("email cannot be empty"),
         "auth.login",
         {UnexpectedError{"email cannot be empty", "auth.login"}}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure report, since all rows share the one assertion below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SdkError::fromException(*c.exception, c.operation), c.expected);
    }
}

TEST(SdkError, TextFormShowsTheStatusWhenThereIsOne)
{
    EXPECT_EQ(XBoardException("boom").text(), "XBoardException: boom");
    // The text keeps the base name even for an ApiException, so it cannot be used to tell
    // exception types apart; only the status in brackets is added.
    EXPECT_EQ(ApiException("boom", 422).text(), "XBoardException(422): boom");
}

TEST(SdkError, OnlyRequestsThatNeverLeftAreMarkedNotDispatched)
{
    // A rejected parameter counts as not dispatched, just like a request stopped before sending.
    EXPECT_FALSE(ParameterException("x").wasDispatched());
    EXPECT_FALSE(RequestNotDispatchedException("x").wasDispatched());
    // A network failure counts as dispatched even without a status, because the panel may already
    // have acted on the request.
    EXPECT_TRUE(NetworkException("x").wasDispatched());
    EXPECT_TRUE(EndpointException("x", 200).wasDispatched());
}

} // namespace
} // namespace xboard
