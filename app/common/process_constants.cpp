#include "app/common/process_constants.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

namespace common {

const QString& windowsPipeName()
{
    static const QString name = [] {
        std::array<quint32, 4> random;
        QRandomGenerator::system()->fillRange(random.data(), random.size());
        const QByteArray bytes(reinterpret_cast<const char*>(random.data()),
                               static_cast<qsizetype>(sizeof random));
        return QStringLiteral(R"(\\.\pipe\PelaxonCore_)") + QString::fromLatin1(bytes.toHex());
    }();
    return name;
}

} // namespace common
