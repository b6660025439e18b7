#include "standin/core/chunked_body.h"

#include <algorithm>

namespace standin {

namespace {

constexpr qsizetype kMaxSizeLine = 4 * 1024;
constexpr qsizetype kMaxTrailer = 64 * 1024;
// Fifteen hex digits stay below 2^60, so no size can overflow a count.
constexpr int kMaxSizeDigits = 15;

int hexValue(char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

// Bytes no size line or field may hold; the carriage return ends them and is read apart.
bool isControl(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return (code < 0x20 && byte != '\t' && byte != '\r') || code == 0x7f;
}

} // namespace

qsizetype ChunkedBody::take(QByteArrayView bytes)
{
    qsizetype taken = 0;
    while (taken < bytes.size() && m_step != Step::Complete && m_step != Step::Malformed) {
        if (m_step == Step::Data) {
            const auto run = qsizetype(std::min<std::uint64_t>(m_size, bytes.size() - taken));
            m_size -= std::uint64_t(run);
            taken += run;
            if (m_size == 0)
                m_step = Step::DataReturn;
            continue;
        }
        step(bytes.at(taken));
        if (m_step == Step::Malformed)
            break;
        ++taken;
    }
    return taken;
}

ChunkedBody::State ChunkedBody::state() const
{
    switch (m_step) {
    case Step::Complete:
        return State::Complete;
    case Step::Malformed:
        return State::Malformed;
    default:
        return State::Reading;
    }
}

void ChunkedBody::step(char byte)
{
    const auto expect = [&](char wanted, Step next) {
        m_step = byte == wanted ? next : Step::Malformed;
    };
    switch (m_step) {
    case Step::SizeDigits:
        if (const int digit = hexValue(byte); digit >= 0) {
            m_size = m_size * 16 + std::uint64_t(digit);
            m_step = ++m_sizeDigits > kMaxSizeDigits ? Step::Malformed : Step::SizeDigits;
        } else if (m_sizeDigits > 0 && byte == '\r') {
            m_step = Step::SizeLineFeed;
        } else {
            m_step = m_sizeDigits > 0 && byte == ';' ? Step::SizeExtension : Step::Malformed;
        }
        break;
    case Step::SizeExtension:
        if (isControl(byte) || ++m_lineLength > kMaxSizeLine)
            m_step = Step::Malformed;
        else if (byte == '\r')
            m_step = Step::SizeLineFeed;
        break;
    case Step::SizeLineFeed:
        expect('\n', m_size == 0 ? Step::TrailerLineStart : Step::Data);
        m_sizeDigits = 0;
        m_lineLength = 0;
        break;
    case Step::DataReturn:
        expect('\r', Step::DataLineFeed);
        break;
    case Step::DataLineFeed:
        expect('\n', Step::SizeDigits);
        break;
    case Step::TrailerLineStart:
        if (byte == '\r') {
            m_step = Step::FinalLineFeed;
            break;
        }
        m_step = Step::TrailerLine;
        [[fallthrough]];
    case Step::TrailerLine:
        if (isControl(byte) || ++m_trailerLength > kMaxTrailer)
            m_step = Step::Malformed;
        else if (byte == '\r')
            m_step = Step::TrailerLineFeed;
        break;
    case Step::TrailerLineFeed:
        expect('\n', Step::TrailerLineStart);
        break;
    case Step::FinalLineFeed:
        expect('\n', Step::Complete);
        break;
    case Step::Data:
    case Step::Complete:
    case Step::Malformed:
        break;
    }
}

} // namespace standin
