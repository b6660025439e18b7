#pragma once

#include <QRegularExpression>
#include <QString>

namespace xbpanel {

// Plain text for compact views: paragraphs and list items become lines, tags go, entities are
// decoded.
[[nodiscard]] QString htmlToPlainText(const QString& html);
// The common named entities and numeric references; a reference that names no character stays
// as written.
[[nodiscard]] QString decodeHtmlEntities(const QString& text);
// The operator's announcement without scripts, styles, comments, template placeholders and
// text colours that would fight the screen's theme (kept where a background was also set).
[[nodiscard]] QString sanitizeAnnouncementHtml(const QString& html);
// Every emoji outside tags wrapped in <span class="xbemoji">, for the emoji font.
[[nodiscard]] QString wrapEmojiInHtml(const QString& html);
// Finds one emoji: a keycap, a pictograph with its variation selector and skin tone, a
// zero-width-joiner sequence, a flag pair or a tag sequence.
[[nodiscard]] const QRegularExpression& emojiPattern();

} // namespace xbpanel
