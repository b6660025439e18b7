#include "app/core/core_manifest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace core {

namespace {

// A manifest is a few lines; anything far larger is not one.
constexpr qint64 kMaxManifestBytes = 64 * 1024;

} // namespace

std::optional<std::string> readManifestCoreSha256(const QString& directory)
{
    QFile file(QDir(directory).filePath(QString::fromLatin1(kCoreManifestFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxManifestBytes + 1);
    if (bytes.size() > kMaxManifestBytes)
        return std::nullopt;
    const auto document =
        nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const auto entry = document.find("coreSha256");
    if (entry == document.end() || !entry->is_string())
        return std::nullopt;
    static const QRegularExpression digest(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    const std::string text = entry->get<std::string>();
    if (!digest.match(QString::fromStdString(text)).hasMatch())
        return std::nullopt;
    return text;
}

} // namespace core
