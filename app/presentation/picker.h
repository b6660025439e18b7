#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace presentation {

// The platform's file dialogs, shown by the screens; each answers none when cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QCoro::Task<std::optional<std::string>> pickFile(std::string startFolder) = 0;
    virtual QCoro::Task<std::optional<std::string>> pickImage() = 0;
    // The location chosen to save bytes under the suggested name, as a URI.
    virtual QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray bytes,
                                                             std::string startFolder) = 0;
};

// Choosing a file, and reading a profile link from a QR-code image.
class Picker final {
public:
    struct Options {
        std::shared_ptr<FileDialogs> fileDialogs;
        std::function<std::string()> downloadFolder;
        // The application's own URL scheme, whose "install-config" links carry a profile URL.
        std::string appUrlScheme;
        std::function<std::vector<std::string>(const QImage&)> scanner;
    };

    // `words` outlives the picker.
    Picker(Options options, const l10n::AppLocalizations& words);

    // Starts in the downloads folder.
    [[nodiscard]] QCoro::Task<std::optional<std::string>> pickerFile();
    // The profile link in a picked QR-code image; none when cancelled. Throws
    // common::MessageException with the "pleaseUploadValidQrcode" text when the image holds no such
    // link.
    [[nodiscard]] QCoro::Task<std::optional<std::string>> pickerConfigQRCode();
    // Asks where to save bytes, starting in the downloads folder, and writes them there when
    // the location is a file (replacing it whole, making missing folders). Answers the chosen
    // location, or none when cancelled. A failed write throws std::runtime_error.
    [[nodiscard]] QCoro::Task<std::optional<std::string>> saveFile(std::string fileName,
                                                                   QByteArray bytes);
    // As above with the bytes of the file at `path`, a scratch file: it is deleted afterwards
    // whatever the user chose, and also when saving failed.
    [[nodiscard]] QCoro::Task<std::optional<std::string>> saveFile(std::string fileName,
                                                                   std::string path);
    // The picked file's content, read on a background worker.
    [[nodiscard]] static QCoro::Task<QByteArray> readPickedFileBytes(std::string path);

private:
    Options m_options;
    const l10n::AppLocalizations& m_words;
};

} // namespace presentation
