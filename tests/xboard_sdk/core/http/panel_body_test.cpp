/*
 * Checks the pure functions that interpret a panel reply, without a server: bringing the body into
 * one shape, telling a broken endpoint from a refused request, and reading messages and field
 * errors. The later tests follow the results into HttpService, which turns a failure into a
 * library exception and checks replies that look successful. Most tests are tables of body and
 * expected result, and the bodies are either parsed JSON or a plain text value, a difference the
 * functions depend on.
 */
#include "xboard_sdk/core/http/http_failure.h"
#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/http/panel_body.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

// Gives a structured value, whereas Json("...") in the tables is one text value, as for a reply
// that was not decoded. The row with CDN JSON sent as text needs exactly that difference.
Json parse(const char* text)
{
    return Json::parse(text);
}

TEST(PanelBody, NormalisesEveryAnswerShapeWithItsKeyOrder)
{
    struct Case {
        const char* name;
        Json body;
        // Compared as dumped text, so key order and explicit nulls count as well as the values.
        const char* expected;
    };
    // With a "status" key, message and total are filled with null when absent, but data is left
    // out: {"message":"no","status":"fail"} gets no data. Extra keys follow in a fixed order, so
    // "errors" ends up last although it came first in the input. A body that already has "success"
    // is not touched, and lists, numbers and texts are wrapped under data.
    const Case cases[] = {
        {"status success", parse(R"({"data":1,"status":"success"})"),
         R"({"success":true,"status":"success","message":null,"data":1,"total":null})"},
        {"status fail without data", parse(R"({"message":"no","status":"fail"})"),
         R"({"success":false,"status":"fail","message":"no","total":null})"},
        {"status with extras",
         parse(R"({"errors":{},"status":"fail","code":7,"error":"e","total":3})"),
         R"({"success":false,"status":"fail","message":null,"total":3,"code":7,"error":"e","errors":{}})"},
        {"status keeps a checkout type",
         parse(R"({"type":1,"data":"https://pay","status":"success"})"),
         R"({"success":true,"status":"success","message":null,"data":"https://pay","total":null,"type":1})"},
        {"success kept as is", parse(R"({"success":false})"), R"({"success":false})"},
        {"page", parse(R"({"per_page":10,"current_page":2,"data":[1],"total":11,"last_page":2})"),
         R"({"success":true,"data":[1],"total":11,"current_page":2,"per_page":10,"last_page":2})"},
        {"bare list", parse("[1,2]"), R"({"success":true,"data":[1,2]})"},
        {"number", Json(5), R"({"success":true,"data":5})"},
        {"text", Json("hi"), R"({"success":true,"data":"hi"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(panel_body::normalize(c.body).dump(), c.expected);
    }
}

TEST(PanelBody, TellsEndpointFailuresFromRequestFailures)
{
    struct Case {
        const char* name;
        int status;
        Json body;
        bool expected;
    };
    const Json cdn = parse(R"({"cloudflare_error":true,"error_code":1034})");
    // 401 and 429 are never endpoint failures, even with HTML; 302, 405 and 500 are, even with
    // JSON. For 403 the body decides: CDN code 1034 counts as a number or as text, code 1020 does
    // not. For 404 a JSON object is a refusal unless its message speaks of a missing route. A 200
    // fails when its body is only text.
    const Case cases[] = {
        {"401 never", 401, Json("<html>"), false},
        {"429 never", 429, Json("<html><body>x"), false},
        {"403 cdn 1034", 403, cdn, true},
        {"403 cdn 1034 as text code", 403,
         parse(R"({"cloudflare_error":true,"error_code":"1034"})"), true},
        {"403 cdn by docs type", 403,
         parse(R"({"type":"https://developers.cloudflare.com/support/x","error_code":1034})"),
         true},
        {"403 cdn other code", 403, parse(R"({"cloudflare_error":true,"error_code":1020})"), false},
        {"403 panel json", 403, parse(R"({"status":"fail","message":"forbidden"})"), false},
        {"403 cdn json sent as text", 403, Json(R"({"cloudflare_error":true,"error_code":1034})"),
         true},
        {"403 html", 403, Json("<!DOCTYPE html><html></html>"), true},
        {"302", 302, Json(""), true},
        {"405", 405, parse(R"({"message":"x"})"), true},
        {"500 json", 500, parse(R"({"message":"x"})"), true},
        {"400 html", 400, Json("<html><body>bad</body></html>"), true},
        {"400 json", 400, parse(R"({"status":"fail","message":"x"})"), false},
        {"200 html", 200, Json("<body>hi</body>"), true},
        {"200 plain text", 200, Json("ok"), true},
        {"200 json", 200, parse(R"({"status":"success"})"), false},
        {"404 text", 404, Json("Not Found"), true},
        {"404 json object", 404, parse(R"({"message":"none"})"), false},
        {"404 json missing route", 404,
         parse(R"({"message":"The route api/v1/user/x could not be found."})"), true},
        {"422 json", 422, parse(R"({"message":"x"})"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(panel_body::isEndpointFailure(c.status, c.body), c.expected);
    }
}

TEST(PanelBody, ReadsFieldErrorsOfTextsAndListsOnly)
{
    const auto errors = panel_body::extractFieldErrors(
        parse(R"({"errors":{"email":["bad","taken"],"code":"wrong","age":5}})"));
    ASSERT_TRUE(errors);
    // The single text "wrong" becomes a list of one, and the number under "age" is dropped without
    // spoiling the other fields.
    EXPECT_EQ(*errors, (FieldErrors{{"code", {"wrong"}}, {"email", {"bad", "taken"}}}));
    // When nothing usable is left the result is empty, not a present but empty map.
    EXPECT_FALSE(panel_body::extractFieldErrors(parse(R"({"errors":{"age":5}})")));
}

TEST(PanelBody, ExtractsTheErrorMessageWithFallbacks)
{
    // The sources are tried in turn: message, then error, then data. An empty message is passed
    // over, an object under "error" is returned as its JSON text, and a number there is ignored,
    // which leads to the fallback with the status.
    EXPECT_EQ(panel_body::errorMessage(parse(R"({"message":"m","error":"e"})"), 400), "m");
    EXPECT_EQ(panel_body::errorMessage(parse(R"({"message":"","error":"e"})"), 400), "e");
    EXPECT_EQ(panel_body::errorMessage(parse(R"({"error":{"a":1}})"), 400), R"({"a":1})");
    EXPECT_EQ(panel_body::errorMessage(parse(R"({"error":5})"), 400), "请求失败 (状态码: 400)");
    EXPECT_EQ(panel_body::errorMessage(parse(R"({"data":"d"})"), 400), "d");
    // A body that is plain text is the message itself, unless it is empty.
    EXPECT_EQ(panel_body::errorMessage(Json("plain"), 502), "plain");
    EXPECT_EQ(panel_body::errorMessage(Json(""), 502), "请求失败 (状态码: 502)");
}

TEST(PanelBody, RecognisesExpiredLoginMessages)
{
    EXPECT_TRUE(panel_body::isAuthExpiredMessage("未登录或登陆已过期"));
    EXPECT_TRUE(panel_body::isAuthExpiredMessage("Token Expired"));
    EXPECT_TRUE(panel_body::isAuthExpiredMessage("Unauthenticated."));
    // An ordinary refusal must not match, since a 403 with an expired-login message ends the
    // session.
    EXPECT_FALSE(panel_body::isAuthExpiredMessage("forbidden"));
}

// Which exception a failed request becomes.
TEST(PanelBody, MapsFailuresToTheLibraryExceptions)
{
    struct Case {
        const char* name;
        HttpFailure failure;
        const char* type;
        std::optional<int> status;
        std::string message;
    };
    // Builds a failure that has a reply; the rows without one construct HttpFailure directly and
    // expect no status.
    auto withResponse = [](int status, Json data, std::string message) {
        HttpFailure failure(HttpFailureKind::BadResponse, message,
                            FailedResponse{status, std::move(data)});
        return failure;
    };
    // The 503 row shows that an endpoint failure drops the body's "busy" for the fixed text with
    // the status, while 401, 403 and 400 keep the panel's message. The two 403 rows differ only in
    // the message, which decides between AuthException and ApiException.
    const Case cases[] = {
        {"no response", HttpFailure(HttpFailureKind::ConnectionError, "Connection refused"),
         "NetworkException", std::nullopt, "Connection refused"},
        {"not dispatched",
         std::move(HttpFailure(HttpFailureKind::Cancel, "x")
                       .withNotDispatched("请求在派发前已失效，尚未发送")),
         "RequestNotDispatchedException", std::nullopt, "请求在派发前已失效，尚未发送"},
        {"503", withResponse(503, Json("busy"), "busy"), "EndpointException", 503,
         "服务暂时不可用，请稍后重试（HTTP 503）。如问题持续，请向客服反馈此问题。"},
        {"401", withResponse(401, parse(R"({"message":"x"})"), "x"), "AuthException", 401, "x"},
        {"403 expired",
         withResponse(403, parse(R"({"message":"未登录或登陆已过期"})"), "未登录或登陆已过期"),
         "AuthException", 403, "未登录或登陆已过期"},
        {"403 other", withResponse(403, parse(R"({"message":"no"})"), "no"), "ApiException", 403,
         "no"},
        {"400", withResponse(400, parse(R"({"message":"bad"})"), "bad"), "ApiException", 400,
         "bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The conversion returns the exception instead of throwing it. Rethrowing keeps the
            // exact type for typeName(), and as this call always throws, no check for a missing
            // exception is needed after it.
            std::rethrow_exception(HttpService::toXBoardException(c.failure));
        } catch (const XBoardException& error) {
            EXPECT_STREQ(error.typeName(), c.type);
            EXPECT_EQ(error.statusCode(), c.status);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(PanelBody, KeepsFieldErrorsOnlyWhenTheNormalisedBodyHasThem)
{
    auto errorsOf = [](const char* body) {
        const Json decoded = Json::parse(body);
        // Normalised first, because the field errors are looked up in that form and not in the
        // body as received.
        HttpFailure failure(HttpFailureKind::BadResponse, "m",
                            FailedResponse{422, panel_body::normalize(decoded)});
        try {
            std::rethrow_exception(HttpService::toXBoardException(failure));
        } catch (const ApiException& error) {
            return error.errors();
        }
        // Rethrowing never returns, so this only gives the lambda a value on its last path; its
        // type must match errors() for the return type to be deduced.
        return std::optional<FieldErrors>();
    };
    EXPECT_TRUE(errorsOf(R"({"status":"fail","message":"m","errors":{"email":["bad"]}})"));
    // The same errors as above, but without "status" the body is not a status envelope, and its
    // field errors do not reach the exception.
    EXPECT_FALSE(errorsOf(R"({"message":"m","errors":{"email":["bad"]}})"));
}

TEST(PanelBody, ReplyChecksRefuseAndDemandConfirmation)
{
    EXPECT_NO_THROW(HttpService::requireSuccess(parse(R"({"success":true})")));
    try {
        // The reply has no message, so the exception carries the default text and status 400.
        HttpService::requireSuccess(parse(R"({"success":false,"status":"fail"})"));
        FAIL();
    } catch (const ApiException& error) {
        EXPECT_EQ(error.message(), "操作被服务端拒绝");
        EXPECT_EQ(error.statusCode(), 400);
    }
    try {
        // Stricter than requireSuccess: "success" is true here, but data false leaves the outcome
        // open. That is an EndpointException with 200, so callers can tell "not confirmed" from
        // "refused".
        HttpService::requireConfirmed(parse(R"({"success":true,"data":false})"));
        FAIL();
    } catch (const EndpointException& error) {
        EXPECT_EQ(error.message(), "操作结果尚未确认，请先核对结果");
        EXPECT_EQ(error.statusCode(), 200);
    }
}

} // namespace
} // namespace xboard
