/*
 * Small text helpers without shared state. They take and return UTF-8 std::string and go through
 * Qt types where trimming, splitting or URL parsing is needed.
 */
#include "app/common/text_utilities.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace common {

std::string firstNonBlank(const std::string& preferred, const std::vector<std::string>& fallbacks)
{
    // Trimming happens before the test, so a text of blanks counts as blank and falls through to
    // the fallbacks.
    const QString trimmed = QString::fromStdString(preferred).trimmed();
    if (!trimmed.isEmpty())
        return trimmed.toStdString();
    for (const std::string& fallback : fallbacks) {
        const QString candidate = QString::fromStdString(fallback).trimmed();
        if (!candidate.isEmpty())
            return candidate.toStdString();
    }
    return {};
}

std::vector<std::string> splitEntries(const std::string& text)
{
    static const QRegularExpression separators(QStringLiteral("[, ;]+"));
    const QStringList pieces = QString::fromStdString(text).split(separators, Qt::SkipEmptyParts);
    // A single piece returns the original text, separators included: "a, b;c" gives three entries,
    // but "a," stays "a," and an empty text gives one empty entry.
    if (pieces.size() < 2)
        return {text};
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(pieces.size()));
    for (const QString& piece : pieces)
        entries.push_back(piece.toStdString());
    return entries;
}

bool isParsableUri(const std::string& text)
{
    // A URL the core and the network layer can fetch from: "file:" or a bare word parse as
    // URIs too, and would only fail later, far from where they were typed.
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https" || scheme == u"ftp");
}

std::string stripAfterFirstDot(const std::string& text)
{
    const std::size_t dot = text.find('.');
    // A leading dot keeps the whole text: ".env" stays as it is, while "home.backup.yaml" becomes
    // "home".
    if (dot == std::string::npos || dot == 0)
        return text;
    return text.substr(0, dot);
}

std::string lastPathSegment(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid())
        return {};
    const QStringList segments = parsed.path().split(u'/', Qt::SkipEmptyParts);
    return segments.isEmpty() ? std::string() : segments.back().toStdString();
}

std::string takeCodePoints(const std::string& text, std::size_t length)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the code point before them.
        if ((static_cast<unsigned char>(text[i]) & 0xc0) == 0x80)
            continue;
        // Checked at the first byte of the next code point, so i is where the kept text ends. For
        // "aéb" and length 2 the cut falls at byte 3, after both bytes of "é"; a text with no
        // further code point is returned whole.
        if (count == length)
            return text.substr(0, i);
        ++count;
    }
    return text;
}

} // namespace common
