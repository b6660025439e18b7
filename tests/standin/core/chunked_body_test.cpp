#include "standin/core/chunked_body.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace standin {
namespace {

using State = ChunkedBody::State;

struct Case {
    const char* name;
    // What the reader takes, and what follows it: after the end, the next request; after a
    // fault, the offending bytes.
    QByteArray body;
    QByteArray rest;
    State state;
};

const QByteArray kNext = "GET /next HTTP/1.1\r\n\r\n";

const Case kCases[] = {
    {"one chunk, then the next request", "4\r\nbody\r\n0\r\n\r\n", kNext, State::Complete},
    {"extensions, trailers and upper-case sizes",
     "A;name=\"v\"\r\n0123456789\r\n3\r\nabc\r\n0;last\r\nDigest: x\r\nMore: y\r\n\r\n", kNext,
     State::Complete},
    {"several zeros end the body", "000\r\n\r\n", kNext, State::Complete},
    {"a body still arriving", "10\r\nabc", "", State::Reading},
    {"a line feed alone after the size", "4", "\nbody\r\n0\r\n\r\n", State::Malformed},
    {"no line end after the data", "4\r\nbody", "X\r\n0\r\n\r\n", State::Malformed},
    {"a size that is not hex", "", "g\r\n", State::Malformed},
    {"no size at all", "", "\r\n", State::Malformed},
    {"a space after the size", "4", " \r\nbody\r\n", State::Malformed},
    {"sixteen hex digits", "000000000000000", "0\r\n", State::Malformed},
    {"a size line past 4 KiB", "1;" + QByteArray(4096, 'a'), "a\r\n", State::Malformed},
    {"a control byte in an extension", "1;a", "\x01\r\n", State::Malformed},
    {"trailers past 64 KiB", "0\r\nX: " + QByteArray(64 * 1024 - 3, 'a'), "a\r\n\r\n",
     State::Malformed},
    {"a line feed alone in the trailers", "0\r\nX: y", "\n\r\n", State::Malformed},
    {"a line feed alone at the end", "0\r\n", "\n", State::Malformed},
};

TEST(ChunkedBody, TakesTheBodyToItsEndOrToTheFirstFaultInItsFraming)
{
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const QByteArray sent = test.body + test.rest;
        ChunkedBody whole;
        EXPECT_EQ(whole.take(sent), test.body.size());
        EXPECT_EQ(whole.state(), test.state);

        // Arriving a byte at a time changes nothing.
        ChunkedBody bytewise;
        qsizetype taken = 0;
        for (qsizetype index = 0; index < sent.size(); ++index)
            taken += bytewise.take(sent.mid(index, 1));
        EXPECT_EQ(taken, test.body.size());
        EXPECT_EQ(bytewise.state(), test.state);
    }
}

TEST(ChunkedBody, TakesAHugeChunksDataInOneStepWithoutOverflow)
{
    ChunkedBody body;
    const QByteArray size = "fffffffffffffff\r\n";
    EXPECT_EQ(body.take(size), size.size());
    const QByteArray data(1024 * 1024, 'x');
    EXPECT_EQ(body.take(data), data.size());
    EXPECT_EQ(body.state(), State::Reading);
}

} // namespace
} // namespace standin
