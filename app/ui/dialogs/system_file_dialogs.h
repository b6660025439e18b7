#pragma once

#include "app/presentation/picker.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {

// One file dialog as the platform is asked for it.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    // The folder the dialog starts in; empty leaves it to the platform.
    QString folder = {};
    // The name a save dialog proposes.
    QString fileName = {};
    // Name filters, such as "Images (*.png *.jpg)"; empty offers every file.
    QStringList filters = {};
};

// Shows a dialog and answers the chosen path, or none when it is cancelled.
using FileDialogRunner = std::function<QCoro::Task<std::optional<QString>>(FileDialogRequest)>;

// The screens' file dialogs on the platform's: what each kind asks of the dialog, and the
// answer in the form the pickers expect (a plain path to open, a file URI to save at).
class SystemFileDialogs final : public presentation::FileDialogs {
public:
    // Without a runner, Qt's file dialog is shown, as a window of its own.
    explicit SystemFileDialogs(FileDialogRunner runner = {});

    QCoro::Task<std::optional<std::string>> pickFile(std::string startFolder) override;
    QCoro::Task<std::optional<std::string>> pickImage() override;
    QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray bytes,
                                                     std::string startFolder) override;

    // The kinds of image a QR code is read from.
    static const QStringList& imageFilters();

private:
    FileDialogRunner m_runner;
};

// Runs Qt's file dialog without blocking the event loop: it opens, and the answer comes when
// it closes.
[[nodiscard]] QCoro::Task<std::optional<QString>> runQtFileDialog(FileDialogRequest request);

} // namespace ui
