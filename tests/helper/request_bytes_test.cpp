#include "tests/helper/fuzz/request_bytes.h"

#include "helper/src/service/hub/request_head.h"

#include <gtest/gtest.h>

namespace helper_fuzz {
namespace {

// The request fuzz target reaches the routes only with heads the parser takes.
TEST(RequestBytes, HandTheParserAWholeHeadAndKeepTheBodyAfterIt)
{
    struct Case {
        const char* name;
        std::string_view input;
        bool parses;
        std::string_view body;
    };
    const Case cases[] = {
        {"head alone", "GET /ping?coreSha256=aa HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true, ""},
        {"head and body", "POST /stop HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", true, "{}"},
        {"an empty line inside the body", "POST /stop HTTP/1.1\r\n\r\n{\r\n\r\n}", true,
         "{\r\n\r\n}"},
        {"no empty line", "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = splitRequestBytes(c.input);
        EXPECT_EQ(helper::RequestHead::parse(bytes.head).has_value(), c.parses);
        EXPECT_EQ(bytes.body, c.body);
    }
}

} // namespace
} // namespace helper_fuzz
