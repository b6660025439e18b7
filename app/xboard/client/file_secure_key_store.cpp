#include "app/xboard/client/file_secure_key_store.h"

#include "app/xboard/client/token_storage_error.h"
#include "app/xboard/models/xboard_codes.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QRegularExpression>
#include <QSaveFile>

namespace xbpanel::client {
namespace {

constexpr auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

std::unique_ptr<SecureKeyStore> createSecureKeyStore(const QString& folder)
{
    return std::make_unique<FileSecureKeyStore>(folder);
}

FileSecureKeyStore::FileSecureKeyStore(QString folder) : m_folder(std::move(folder)) {}

QString FileSecureKeyStore::pathOf(const std::string& name) const
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_%.-]{1,200}$"));
    const QString item = QString::fromStdString(name);
    if (!safe.match(item).hasMatch() || item.startsWith(QLatin1Char('.')))
        throw TokenStorageError(codes::kSecureStoreName, "Secure store item name refused: " + name);
    return m_folder + QLatin1Char('/') + item;
}

void FileSecureKeyStore::ensureFolder() const
{
    if (!QDir().mkpath(m_folder) || !QFile::setPermissions(m_folder, kOwnerOnlyFolder))
        throw TokenStorageError(codes::kSecureStoreIo,
                                "Secure store folder unavailable: " + m_folder.toStdString());
}

QCoro::Task<std::optional<std::string>> FileSecureKeyStore::read(std::string name)
{
    QFile file(pathOf(name));
    if (!file.exists())
        co_return std::nullopt;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxItemBytes)
        throw TokenStorageError(codes::kSecureStoreIo, "Secure store item unreadable: " + name);
    co_return file.readAll().toStdString();
}

QCoro::Task<void> FileSecureKeyStore::write(std::string name, std::string value)
{
    const QString path = pathOf(name);
    if (qsizetype(value.size()) > kMaxItemBytes)
        throw TokenStorageError(codes::kSecureStoreIo, "Secure store item too large: " + name);
    ensureFolder();
    QSaveFile file(path);
    // The folder admits only the user, so the moment before the mode is narrowed exposes nothing.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(value.data(), qint64(value.size())) == qint64(value.size()) &&
                         file.commit() && QFile::setPermissions(path, kOwnerOnlyFile);
    if (!written)
        throw TokenStorageError(codes::kSecureStoreIo, "Secure store item not written: " + name);
    co_return;
}

QCoro::Task<void> FileSecureKeyStore::remove(std::string name)
{
    QFile file(pathOf(name));
    if (file.exists() && !file.remove())
        throw TokenStorageError(codes::kSecureStoreIo, "Secure store item not removed: " + name);
    co_return;
}

} // namespace xbpanel::client
