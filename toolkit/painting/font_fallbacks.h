#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace toolkit {

// Keeps Qt's font cache honest about fallback lists. Qt 6.4 keeps the first fallback it resolved
// for a family and size, so a text asking for [DejaVu Sans, Noto Sans CJK TC] after one that
// asked for [DejaVu Sans, Noto Sans CJK SC] would still get the SC glyphs. Before text is shaped
// its family lists pass through here; when a family comes with another fallback list than last
// time, Qt's font cache is dropped (adding and removing an application font does that).
class FontFallbacks final {
public:
    // The one registry of the process; fonts are process-wide in Qt too.
    [[nodiscard]] static FontFallbacks& instance();

    // Notes the family list a text is about to be shaped with (family first).
    void use(const QStringList& families);
    // How many times the cache was dropped; for tests.
    [[nodiscard]] int flushCount() const { return m_flushes; }

private:
    void flushFontCache();
    [[nodiscard]] const QByteArray& flushFontData();

    QHash<QString, QStringList> m_fallbacks;
    QByteArray m_fontData;
    bool m_searchedFontData = false;
    int m_flushes = 0;
};

} // namespace toolkit
