/*
 * Downloads a script's text and stores it as the script's file, returning the script with a new
 * update time. Updating checks the URL and the answer before it passes the text to the saving
 * step, so a rejected download does not touch the file. The file write is handed to a background
 * run.
 */
#include "app/common/network/script_update.h"

#include "app/common/network/request.h"
#include "app/common/stored_item_files.h"
#include "app/models/common/stored_item_paths.h"
#include "reactive/run_in_background.h"

#include <QDir>

namespace network {

namespace {

// Bundles path and bytes into the one argument that the background call passes on.
struct FileContent {
    QString path;
    QByteArray bytes;
};

void writeContent(const FileContent& content)
{
    common::writeFileSafely(content.path, content.bytes);
}

} // namespace

QCoro::Task<models::Script> saveScript(models::Script script, QByteArray text, QString dataDir,
                                       Clock now)
{
    const QString path = QDir(dataDir).filePath(QString::fromStdString(models::scriptPath(script)));
    FileContent toWrite{path, std::move(text)};
    co_await reactive::runInBackground(&writeContent, std::move(toWrite));
    // Stamped after the awaited write, so the time is not taken before the file has been written.
    script.lastUpdateTime = now();
    co_return script;
}

// The request is held by reference and must outlive the download.
QCoro::Task<models::Script> updateScript(Request& request, models::Script script, QString dataDir,
                                         Clock now)
{
    if (!script.url || script.url->empty())
        throw ScriptUpdateException("Script " + script.label + " has no URL to update from");
    const std::string url = *script.url;
    const HttpResponse response = co_await request.getTextResponseForUrl(url);
    // An answer of whitespace alone counts as empty, but an accepted body is saved untrimmed.
    if (response.body.trimmed().isEmpty())
        throw ScriptUpdateException("The script at " + url +
                                    " answered nothing; the script was kept unchanged");
    co_return co_await saveScript(std::move(script), response.body, std::move(dataDir),
                                  std::move(now));
}

} // namespace network
