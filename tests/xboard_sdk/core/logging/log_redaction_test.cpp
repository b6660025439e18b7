/*
 * Checks the two ways text is prepared for the log: redactSecrets works on a plain string and
 * bodyForLog on a parsed JSON body. Both put *** in place of a secret value and keep its key, so a
 * log line still shows which field was there. Expected strings are compared whole, so a change to
 * the text around a secret fails a test just as an unmasked value does.
 */
#include "xboard_sdk/core/logging/log_redaction.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

// Every way a credential the program handles reaches a log line: panel tokens and their
// session data, passwords, secrets, the subscription URL with its token, and the uuid that
// proxies take as a password.
TEST(LogRedaction, MasksEverySecretBearingKeyInEveryForm)
{
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // A value ends where its form ends it: at & in a form body, at a space in free text, at the
    // closing unescaped quote in JSON. A header keeps its scheme word, so "Bearer abc" becomes
    // "Bearer ***", while a JSON auth_data value is masked whole.
    const Case cases[] = {
        {"bare key=value", "token=abc", "token=***"},
        {"form body", "email=a@b.test&password=hunter2&remember=1",
         "email=a@b.test&password=***&remember=1"},
        {"query string", "GET /api/v1/client/subscribe?token=abc&flag=meta",
         "GET /api/v1/client/subscribe?token=***&flag=meta"},
        {"subscription URL inside text", "fetching https://panel.test/s?token=abc failed",
         "fetching https://panel.test/s?token=*** failed"},
        {"JSON token", R"({"token":"abc","id":1})", R"({"token":"***","id":1})"},
        {"JSON subscription URL", R"({"subscribe_url":"https://panel.test/s?token=abc"})",
         R"({"subscribe_url":"***"})"},
        {"JSON auth data", R"({"auth_data": "Bearer abc"})", R"({"auth_data": "***"})"},
        {"JSON key with token suffix", R"({"xboard_token":"abc"})", R"({"xboard_token":"***"})"},
        {"JSON escaped quote in value", R"({"password":"a\"b"})", R"({"password":"***"})"},
        {"JSON secret", R"({"client_secret":"abc"})", R"({"client_secret":"***"})"},
        {"JSON uuid", R"({"uuid":"6b1f0d6e-1"})", R"({"uuid":"***"})"},
        {"JSON email code", R"({"email_code":"123456"})", R"({"email_code":"***"})"},
        {"access token", "access_token=abc", "access_token=***"},
        {"key: value", "secret: abc", "secret: ***"},
        {"quoted key: value", "password: \"a b\"", "password: ***"},
        {"new password", "new_password=abc", "new_password=***"},
        {"secret key", "age_secret_key=AGE-SECRET-KEY-1", "age_secret_key=***"},
        {"case of the key", "Token=abc", "Token=***"},
        {"bearer header", "Authorization: Bearer abc", "Authorization: Bearer ***"},
        {"basic header", "authorization: Basic dXNlcjpwYXNz", "authorization: Basic ***"},
        {"bare authorization", "authorization=abc", "authorization=***"},
        {"bearer in free text", "sent Bearer abc.def", "sent Bearer ***"},
        {"twice", "token=a token=b", "token=*** token=***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(redactSecrets(c.text), c.expected);
    }
}

TEST(LogRedaction, LeavesTextWithoutSecretsAlone)
{
    // The word token alone does not make a key. Here it stands in prose, in a value after code=,
    // at the start of tokens and in the middle of mytokenish, so a plain substring search would
    // mask too much.
    const char* const texts[] = {
        "No token storage: pass a TokenStorage", "code=token_decrypt_failed",
        "tokens expire after 30 days",           "mytokenish=visible",
        R"({"email":"a@b.test","plan_id":3})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(redactSecrets(text), text);
    }
}

TEST(LogRedaction, ABodyForTheLogHasEverySecretMemberMasked)
{
    const Json body = Json::parse(
        R"({"data":{"token":"abc","auth_data":"Bearer x","subscribe_url":"https://s.test/?token=abc",
            "user":{"uuid":"u-1","email":"a@b.test"},"list":[{"password":"p"}],"note":null}})");
    // Nested objects and lists are walked, the email and the null note stay, and members keep
    // their input order. The output is compact, so the line break and spaces of the input literal
    // do not show up.
    EXPECT_EQ(bodyForLog(body),
              R"({"data":{"token":"***","auth_data":"***","subscribe_url":"***",)"
              R"("user":{"uuid":"***","email":"a@b.test"},"list":[{"password":"***"}],)"
              R"("note":null}})");
}

} // namespace
} // namespace xboard
