/*
 * Remembers the last fallback list seen for each leading family and, when a different one arrives,
 * loads and unloads a font to reset Qt's cache. The font's bytes come from a small installed file,
 * looked up at the first such change and kept for later ones.
 */
#include "toolkit/painting/font_fallbacks.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>

namespace toolkit {

namespace {

// The font files looked at to find one to add and remove; the smallest is taken.
constexpr int kMaxFontFilesExamined = 200;

QString smallestFontFile()
{
    QString best;
    qint64 bestSize = 0;
    int examined = 0;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation)) {
        QDirIterator files(folder, {"*.ttf", "*.otf"}, QDir::Files, QDirIterator::Subdirectories);
        // `examined` runs on across folders, so the limit bounds the whole search.
        while (files.hasNext() && examined < kMaxFontFilesExamined) {
            const QFileInfo info(files.next());
            ++examined;
            if (best.isEmpty() || info.size() < bestSize) {
                best = info.filePath();
                bestSize = info.size();
            }
        }
    }
    return best;
}

} // namespace

FontFallbacks& FontFallbacks::instance()
{
    static FontFallbacks registry;
    return registry;
}

void FontFallbacks::use(const QStringList& families)
{
    if (families.isEmpty())
        return;
    const QStringList fallback = families.mid(1);
    const auto known = m_fallbacks.find(families.front());
    // A family's first list is only recorded; [A, B] followed by [A, C] flushes, a repeated [A, C]
    // does not.
    if (known == m_fallbacks.end()) {
        m_fallbacks.insert(families.front(), fallback);
        return;
    }
    if (*known == fallback)
        return;
    *known = fallback;
    flushFontCache();
}

const QByteArray& FontFallbacks::flushFontData()
{
    if (!m_searchedFontData) {
        // Set before reading, so a failed search is not repeated.
        m_searchedFontData = true;
        QFile file(smallestFontFile());
        if (file.open(QIODevice::ReadOnly))
            m_fontData = file.readAll();
    }
    return m_fontData;
}

void FontFallbacks::flushFontCache()
{
    const int id = QFontDatabase::addApplicationFontFromData(flushFontData());
    // A rejected font leaves the count unchanged.
    if (id < 0)
        return;
    QFontDatabase::removeApplicationFont(id);
    ++m_flushes;
}

} // namespace toolkit
