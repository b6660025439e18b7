#include "app/common/core_home.h"

#include "app/common/common_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {
namespace {

void placeGeoData(const QDir& home, const QString& assetDataDir)
{
    if (!home.mkpath(QStringLiteral(".")))
        throw CoreHomeException("cannot create " + home.absolutePath().toStdString());
    for (const std::string_view name : kGeoDataFiles) {
        const QString fileName =
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        const QString target = home.filePath(fileName);
        if (QFileInfo::exists(target))
            continue;
        // QFile::copy writes a temporary file and renames it, so the core never finds half a
        // file that a later start would take as present.
        QFile source(QDir(assetDataDir).filePath(fileName));
        if (!source.copy(target))
            throw CoreHomeException("cannot copy " + source.fileName().toStdString() + " to " +
                                    target.toStdString() + ": " +
                                    source.errorString().toStdString());
    }
}

} // namespace

models::InitParams prepareCoreHome(const QString& homeDir, const QString& assetDataDir,
                                   std::int64_t version)
{
    const QDir home(homeDir);
    try {
        placeGeoData(home, assetDataDir);
    } catch (const CoreHomeException& error) {
        commonPrint().log(std::string("Failed to initialize geo data: ") + error.what(),
                          models::LogLevel::Error);
        throw;
    }
    return {home.absolutePath().toStdString(), version};
}

} // namespace common
