#include "app/ui/dialogs/system_file_dialogs.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace ui {
namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// A save dialog keeps the proposed name's extension on what the user types.
QStringList filtersForName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return {};
    return {QStringLiteral("*.") + suffix};
}

} // namespace

SystemFileDialogs::SystemFileDialogs(FileDialogRunner runner)
    : m_runner(runner ? std::move(runner) : FileDialogRunner(runQtFileDialog))
{}

const QStringList& SystemFileDialogs::imageFilters()
{
    static const QStringList kFilters{
        QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)")};
    return kFilters;
}

QCoro::Task<std::optional<std::string>> SystemFileDialogs::pickFile(std::string startFolder)
{
    auto choosing = m_runner(
        {.mode = FileDialogRequest::Mode::Open, .folder = QString::fromStdString(startFolder)});
    const std::optional<QString> path = co_await std::move(choosing);
    co_return path ? std::optional(path->toStdString()) : std::nullopt;
}

QCoro::Task<std::optional<std::string>> SystemFileDialogs::pickImage()
{
    auto choosing = m_runner({.mode = FileDialogRequest::Mode::Open, .filters = imageFilters()});
    const std::optional<QString> path = co_await std::move(choosing);
    co_return path ? std::optional(path->toStdString()) : std::nullopt;
}

QCoro::Task<std::optional<std::string>>
SystemFileDialogs::saveFile(std::string fileName, QByteArray, std::string startFolder)
{
    // The picker writes the bytes at the chosen location itself.
    const QString name = QString::fromStdString(fileName);
    auto choosing = m_runner({.mode = FileDialogRequest::Mode::Save,
                              .folder = QString::fromStdString(startFolder),
                              .fileName = name,
                              .filters = filtersForName(name)});
    const std::optional<QString> path = co_await std::move(choosing);
    if (!path)
        co_return std::nullopt;
    co_return QUrl::fromLocalFile(*path).toString().toStdString();
}

QCoro::Task<std::optional<QString>> runQtFileDialog(FileDialogRequest request)
{
    // Owned here, not deleted on close: a dialog that deletes itself is gone before the queued
    // resumption of the wait below reaches it, and the answer would never come. It goes later
    // still, since this resumes inside the dialog's own event handling.
    const std::unique_ptr<QFileDialog, DeleteLater> dialog(new QFileDialog());
    const bool saving = request.mode == FileDialogRequest::Mode::Save;
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.folder.isEmpty())
        dialog->setDirectory(request.folder);
    if (!request.filters.isEmpty())
        dialog->setNameFilters(request.filters);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    dialog->open();
    // No time limit: the user takes as long as they like.
    const std::optional<int> result =
        co_await qCoro(dialog.get(), &QDialog::finished, std::chrono::milliseconds(-1));
    if (!result || *result != QDialog::Accepted)
        co_return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return QDir::toNativeSeparators(chosen.front());
}

} // namespace ui
