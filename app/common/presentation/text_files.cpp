#include "app/common/presentation/text_files.h"

#include "app/common/presentation/current_messages.h"
#include "app/common/presentation/message_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace presentation {

void writeTextFile(const std::string& path, const std::string& text)
{
    const QString file = QString::fromStdString(path);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw std::runtime_error("Cannot create the folder of " + path);
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !output.commit())
        throw std::runtime_error("Cannot write " + path + ": " +
                                 output.errorString().toStdString());
}

std::string decodeProviderText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(bytes));
    if (utf8.hasError())
        throw MessageException(currentMessages()->nonTextProviderFile());
    return bytes.toStdString();
}

models::IconSetDocument parseIconSetText(const std::string& text)
{
    try {
        return models::parseIconSet(text);
    } catch (const models::IconSetFormatError&) {
        throw MessageException(currentMessages()->invalidIconSet());
    } catch (const nlohmann::json::exception&) {
        throw MessageException(currentMessages()->invalidIconSet());
    }
}

} // namespace presentation
