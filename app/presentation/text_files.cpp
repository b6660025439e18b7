/*
 * Writes text files and checks text that comes from outside, turning undecodable bytes or a
 * malformed icon set into a localized MessageException.
 */
#include "app/presentation/text_files.h"

#include "app/common/message_exception.h"
#include "app/common/safe_file_write.h"
#include "app/l10n/app_localizations.h"

#include <QStringDecoder>

#include <nlohmann/json.hpp>

namespace presentation {

void writeTextFile(const std::string& path, const std::string& text)
{
    common::writeFileSafely(QString::fromStdString(path), QByteArray::fromStdString(text));
}

std::string decodeProviderText(const QByteArray& bytes, const l10n::AppLocalizations& words)
{
    // Stateless decoding counts a sequence cut off at the end as an error instead of waiting for
    // more bytes. hasError is meaningful only after the conversion has run.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(bytes));
    if (utf8.hasError())
        throw common::MessageException(words.nonTextProviderFile());
    // The original bytes are returned, not the decoded string.
    return bytes.toStdString();
}

models::IconSetDocument parseIconSetText(const std::string& text,
                                         const l10n::AppLocalizations& words)
{
    // Broken JSON and a wrong icon set format give the same sentence; other exceptions pass
    // through.
    try {
        return models::parseIconSet(text);
    } catch (const models::IconSetFormatError&) {
        throw common::MessageException(words.invalidIconSet());
    } catch (const nlohmann::json::exception&) {
        throw common::MessageException(words.invalidIconSet());
    }
}

} // namespace presentation
