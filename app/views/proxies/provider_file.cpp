/*
 * Classifies a file by its opening bytes, settling the path and read failures before any content
 * is judged.
 */
#include "app/views/proxies/provider_file.h"

#include <QFile>
#include <QFileInfo>

namespace views::proxies {
namespace {

constexpr qint64 kExamined = 512;
// The frame magic of the compressed form the core writes compiled rule sets in.
constexpr unsigned char kRuleSetMagic[] = {40, 181, 47, 253};

} // namespace

ProviderFile detectProviderFile(const std::optional<std::string>& path)
{
    if (!path || path->empty())
        return ProviderFile::Binary;
    const QString file = QString::fromStdString(*path);
    if (!QFileInfo::exists(file))
        return ProviderFile::Text;
    QFile reading(file);
    if (!reading.open(QIODevice::ReadOnly))
        return ProviderFile::Binary;
    const QByteArray head = reading.read(kExamined);
    if (reading.error() != QFileDevice::NoError)
        return ProviderFile::Binary;
    // Must come before the zero-byte test, since compressed data can hold zeros and would end up
    // as Binary. The size check keeps std::equal inside a short read.
    if (head.size() >= 4 && std::equal(std::begin(kRuleSetMagic), std::end(kRuleSetMagic),
                                       reinterpret_cast<const unsigned char*>(head.constData())))
        return ProviderFile::RuleSet;
    // An empty file holds no zero byte and so counts as Text.
    return head.contains('\0') ? ProviderFile::Binary : ProviderFile::Text;
}

} // namespace views::proxies
