#include "app/mitm/mitm_protobuf.h"

#include "app/common/inflate_limited.h"
#include "app/models/record/json_codec.h"

#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace mitm {
namespace {

constexpr std::uint64_t kLargestFieldNumber = 536'870'911;
constexpr std::uint64_t kLargestGuessedFieldNumber = 65'536;
constexpr int kDeepestNesting = 15;
constexpr std::size_t kShownRawBytes = 256;
constexpr std::size_t kGrpcInflateBudget = 8 * 1024 * 1024;
constexpr std::size_t kGrpcHeaderSize = 5;

struct Field;
using Fields = std::vector<Field>;

struct Scalar {
    std::string text;
};
struct Text {
    std::string value;
};
struct Raw {
    std::string_view bytes;
};

// A nested message, held by pointer so that a field can contain fields.
using Nested = std::shared_ptr<const Fields>;

struct Field {
    std::uint64_t number = 0;
    std::variant<Scalar, Text, Nested, Raw> value;
};

class MessageReader {
public:
    MessageReader(std::string_view bytes, int depth) : m_bytes(bytes), m_depth(depth) {}

    // The fields of the whole range; none when it is not a message, except that with cut the
    // fields before a bad one count.
    std::optional<Fields> read(bool cut)
    {
        Fields fields;
        while (m_position < m_bytes.size()) {
            std::optional<Field> field = readField();
            if (!field) {
                if (cut && !fields.empty())
                    return fields;
                return std::nullopt;
            }
            fields.push_back(std::move(*field));
        }
        return fields;
    }

private:
    std::optional<std::uint64_t> readVarint()
    {
        std::uint64_t value = 0;
        for (int index = 0; index < 10; ++index) {
            if (m_position >= m_bytes.size())
                return std::nullopt;
            const auto byte = static_cast<unsigned char>(m_bytes[m_position++]);
            value |= std::uint64_t(byte & 0x7F) << (7 * index);
            if ((byte & 0x80) == 0)
                return value;
        }
        return std::nullopt;
    }

    std::optional<std::uint64_t> readLittleEndian(std::size_t size)
    {
        if (m_bytes.size() - m_position < size)
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < size; ++index)
            value |= std::uint64_t(static_cast<unsigned char>(m_bytes[m_position + index]))
                     << (8 * index);
        m_position += size;
        return value;
    }

    std::optional<Field> readField()
    {
        const std::optional<std::uint64_t> tag = readVarint();
        if (!tag)
            return std::nullopt;
        const std::uint64_t number = *tag >> 3;
        if (number == 0 || number > kLargestFieldNumber)
            return std::nullopt;
        switch (*tag & 7) {
        case 0:
            if (const auto value = readVarint())
                return Field{number, Scalar{std::to_string(*value)}};
            return std::nullopt;
        case 1:
            if (const auto value = readLittleEndian(8))
                return Field{number, Scalar{hexNumber(*value, 16)}};
            return std::nullopt;
        case 5:
            if (const auto value = readLittleEndian(4))
                return Field{number, Scalar{hexNumber(*value, 8)}};
            return std::nullopt;
        case 2:
            return readLengthDelimited(number);
        default:
            // Groups and the undefined wire types.
            return std::nullopt;
        }
    }

    std::optional<Field> readLengthDelimited(std::uint64_t number)
    {
        const std::optional<std::uint64_t> length = readVarint();
        if (!length || static_cast<std::int64_t>(*length) < 0 ||
            *length > m_bytes.size() - m_position)
            return std::nullopt;
        const std::string_view payload = m_bytes.substr(m_position, *length);
        m_position += *length;
        if (auto text = strictText(payload))
            return Field{number, Text{std::move(*text)}};
        if (m_depth <= kDeepestNesting) {
            std::optional<Fields> nested = MessageReader(payload, m_depth + 1).read(false);
            if (nested && !nested->empty())
                return Field{number, std::make_shared<const Fields>(std::move(*nested))};
        }
        return Field{number, Raw{payload}};
    }

    static std::string hexNumber(std::uint64_t value, int digits)
    {
        return "0x" + QString::number(value, 16).rightJustified(digits, u'0').toStdString();
    }

    static std::optional<std::string> strictText(std::string_view payload)
    {
        for (const char c : payload) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 32 && byte != 9 && byte != 10 && byte != 13)
                return std::nullopt;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(QByteArrayView(payload.data(), qsizetype(payload.size())));
        if (utf8.hasError())
            return std::nullopt;
        return std::string(payload);
    }

    std::string_view m_bytes;
    int m_depth;
    std::size_t m_position = 0;
};

void writeFields(const Fields& fields, const std::string& indent, std::string& out);

struct FieldWriter {
    const std::string& indent;
    std::string& out;

    void operator()(const Scalar& scalar) const { out += ": " + scalar.text + "\n"; }
    void operator()(const Text& text) const
    {
        out += ": " + records::Json(text.value).dump() + "\n";
    }
    void operator()(const Raw& raw) const { out += ": " + protobufRawBytes(raw.bytes) + "\n"; }
    void operator()(const Nested& nested) const
    {
        out += " {\n";
        writeFields(*nested, indent + "  ", out);
        out += indent + "}\n";
    }
};

void writeFields(const Fields& fields, const std::string& indent, std::string& out)
{
    for (const Field& field : fields) {
        out += indent + std::to_string(field.number);
        std::visit(FieldWriter{indent, out}, field.value);
    }
}

std::string withoutTrailingSpace(std::string text)
{
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string trailersText(std::string_view payload)
{
    return QString::fromLatin1(payload.data(), qsizetype(payload.size())).trimmed().toStdString();
}

std::uint32_t bigEndian32(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char c : bytes.substr(0, 4))
        value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

} // namespace

std::optional<std::string> decodeProtobuf(std::string_view bytes, ProtobufReading reading)
{
    const std::optional<Fields> fields = MessageReader(bytes, 0).read(reading.cut);
    if (!fields || fields->empty())
        return std::nullopt;
    if (reading.guessed) {
        for (const Field& field : *fields) {
            if (field.number > kLargestGuessedFieldNumber)
                return std::nullopt;
        }
    }
    std::string text;
    writeFields(*fields, "", text);
    return withoutTrailingSpace(std::move(text));
}

std::optional<std::string> decodeGrpc(std::string_view bytes, bool truncated)
{
    std::size_t position = 0;
    int count = 0;
    std::size_t inflatedTotal = 0;
    std::string text;
    while (bytes.size() - position >= kGrpcHeaderSize) {
        const auto flags = static_cast<unsigned char>(bytes[position]);
        const std::size_t length = bigEndian32(bytes.substr(position + 1));
        const std::size_t end = position + kGrpcHeaderSize + length;
        if (end > bytes.size()) {
            if (truncated)
                break;
            return std::nullopt;
        }
        const std::string_view payload = bytes.substr(position + kGrpcHeaderSize, length);
        text += "# " + std::to_string(++count) + "\n";
        if (flags & 0x80) {
            text += trailersText(payload);
        } else if (flags & 0x01) {
            const std::optional<std::string> inflated =
                common::inflateLimited(payload, kGrpcInflateBudget - inflatedTotal);
            if (inflated)
                inflatedTotal += inflated->size();
            const std::string_view data = inflated ? std::string_view(*inflated) : payload;
            text += decodeProtobuf(data).value_or(protobufRawBytes(data));
        } else {
            text += decodeProtobuf(payload).value_or(protobufRawBytes(payload));
        }
        text += "\n";
        position = end;
    }
    if (count == 0 || (!truncated && position != bytes.size()))
        return std::nullopt;
    return withoutTrailingSpace(std::move(text));
}

std::string protobufRawBytes(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string_view shown = bytes.substr(0, kShownRawBytes);
    std::string out = "<";
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    if (bytes.size() > kShownRawBytes)
        out += "\u2026 " + std::to_string(bytes.size()) + " bytes";
    return out + ">";
}

} // namespace mitm
