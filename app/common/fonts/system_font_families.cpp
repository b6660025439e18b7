/*
 * Lists font family names through a replaceable reader. The reader lives in one function-local
 * static: systemFontFamilies runs whichever is installed, and setSystemFontFamiliesReader swaps
 * it. The default one queries the font database on a background worker and passes the names
 * through cleanFontFamilies there. loadSystemFontFamilies takes its reader as an argument instead,
 * and turns a std::exception into a logged warning and an empty list.
 */
#include "app/common/fonts/system_font_families.h"

#include "app/common/common_print.h"

#include "reactive/run_in_background.h"

#include <QFontDatabase>
#include <QSet>
#include <QString>

#include <algorithm>
#include <exception>
#include <string>

namespace fonts {

namespace {

QCoro::Task<FontFamilies> readInBackground()
{
    co_return co_await reactive::runInBackground([](int) { return readSystemFontFamilies(); }, 0);
}

SystemFontFamiliesReader& installedReader()
{
    static SystemFontFamiliesReader reader = readInBackground;
    return reader;
}

} // namespace

FontFamilies cleanFontFamilies(const FontFamilies& names)
{
    // The sort key is kept beside the name, so it is computed once per family and not at each
    // comparison.
    struct Family {
        QString lower;
        std::string name;
    };
    std::vector<Family> kept;
    QSet<QString> seen;
    for (const std::string& raw : names) {
        const QString name = QString::fromStdString(raw).trimmed();
        if (name.isEmpty() || name.startsWith(u'.'))
            continue;
        // Duplicates are judged on the trimmed, case-folded name: after "Arial", a later " ARIAL"
        // folds to the same "arial" and is dropped.
        const QString folded = name.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        kept.push_back({name.toLower(), name.toStdString()});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Family& a, const Family& b) { return a.lower < b.lower; });
    FontFamilies result;
    result.reserve(kept.size());
    for (Family& family : kept)
        result.push_back(std::move(family.name));
    return result;
}

FontFamilies readSystemFontFamilies()
{
    FontFamilies names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(family.toStdString());
    return cleanFontFamilies(names);
}

QCoro::Task<FontFamilies> systemFontFamilies()
{
    // A copy, so that a reader replaced while this one runs stays alive.
    const SystemFontFamiliesReader reader = installedReader();
    co_return co_await reader();
}

QCoro::Task<FontFamilies> loadSystemFontFamilies(SystemFontFamiliesReader reader)
{
    try {
        QCoro::Task<FontFamilies> reading = reader();
        FontFamilies names = co_await reading;
        co_return names;
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("loadSystemFontFamilies: ") + error.what(),
                                  models::LogLevel::Warning);
    }
    co_return FontFamilies{};
}

SystemFontFamiliesReader setSystemFontFamiliesReader(SystemFontFamiliesReader reader)
{
    return std::exchange(installedReader(), std::move(reader));
}

} // namespace fonts
