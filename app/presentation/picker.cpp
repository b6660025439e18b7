/*
 * Runs the platform's file dialogs and does the slow work around them, scanning, reading and
 * writing, on background workers. A QR-code image goes from the dialog to the scanner and then to
 * profileLinkOf, which selects the link. Saving a scratch file reads its bytes, hands them to the
 * overload that takes bytes, and then deletes the scratch file.
 */
#include "app/presentation/picker.h"

#include "app/common/message_exception.h"
#include "app/common/safe_file_write.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/presentation/profile_link.h"
#include "app/presentation/qr_code_scanner.h"
#include "reactive/run_in_background.h"

#include <QFile>
#include <QUrl>

#include <stdexcept>

namespace presentation {

Picker::Picker(Options options, const l10n::AppLocalizations& words)
    : m_options(std::move(options)), m_words(words)
{
    // Filled in once here because pickerConfigQRCode calls the scanner unchecked, and calling an
    // empty std::function throws.
    if (!m_options.scanner)
        m_options.scanner = scanQrCodes;
}

QCoro::Task<std::optional<std::string>> Picker::pickerFile()
{
    const std::string start = m_options.downloadFolder ? m_options.downloadFolder() : "";
    co_return co_await m_options.fileDialogs->pickFile(start);
}

QCoro::Task<std::optional<std::string>> Picker::pickerConfigQRCode()
{
    const std::optional<std::string> image = co_await m_options.fileDialogs->pickImage();
    if (!image)
        co_return std::nullopt;
    // The scanner is captured by copy, so the worker does not reach into the picker's members.
    auto scan = [scanner = m_options.scanner](std::string path) {
        return scanner(QImage(QString::fromStdString(path)));
    };
    const std::vector<std::string> values = co_await reactive::runInBackground(scan, *image);
    if (auto link = profileLinkOf(values, m_options.appUrlScheme))
        co_return link;
    throw common::MessageException(m_words.pleaseUploadValidQrcode());
}

QCoro::Task<std::optional<std::string>> Picker::saveFile(std::string fileName, QByteArray bytes)
{
    const std::string start = m_options.downloadFolder ? m_options.downloadFolder() : "";
    // The bytes are passed as a copy, since they are needed again for the write below; moving them
    // here would leave nothing to write.
    auto choosing = m_options.fileDialogs->saveFile(std::move(fileName), bytes, start);
    std::optional<std::string> location = co_await std::move(choosing);
    if (!location)
        co_return std::nullopt;
    const QUrl url(QString::fromStdString(*location));
    if (url.isLocalFile()) {
        auto write = [](std::pair<QString, QByteArray> file) {
            common::writeFileSafely(file.first, file.second);
        };
        std::pair<QString, QByteArray> file{url.toLocalFile(), std::move(bytes)};
        co_await reactive::runInBackground(write, std::move(file));
    }
    co_return location;
}

QCoro::Task<std::optional<std::string>> Picker::saveFile(std::string fileName, std::string path)
{
    // Kept before path is moved into the read, as both removals below need it.
    const QString scratch = QString::fromStdString(path);
    std::optional<std::string> location;
    try {
        auto reading = readPickedFileBytes(std::move(path));
        QByteArray bytes = co_await std::move(reading);
        auto saving = saveFile(std::move(fileName), std::move(bytes));
        location = co_await std::move(saving);
    } catch (...) {
        // Covers a failed read, dialog or write; the original exception then continues to the
        // caller.
        QFile::remove(scratch);
        throw;
    }
    QFile::remove(scratch);
    co_return location;
}

QCoro::Task<QByteArray> Picker::readPickedFileBytes(std::string path)
{
    co_return co_await reactive::runInBackground(
        [](std::string file) {
            QFile input(QString::fromStdString(file));
            if (!input.open(QIODevice::ReadOnly))
                throw records::CodedFailure(records::codes::kFileUnreadable,
                                            "Cannot read " + file + ": " +
                                                input.errorString().toStdString());
            return input.readAll();
        },
        std::move(path));
}

} // namespace presentation
