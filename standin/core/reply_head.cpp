/*
 * Rebuilds a reply head line by line, ending each line in CRLF and swapping the keep-alive headers
 * for a single closing one.
 */
#include "standin/core/reply_head.h"

#include <QList>

namespace standin {

QByteArray closingReplyHead(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    QByteArray closing;
    // 19 is the added header line with its CRLF; the blank line is already in the head's size.
    closing.reserve(head.size() + 19);
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.isEmpty())
            continue;
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        if (name == "connection" || name == "keep-alive")
            continue;
        closing += line + "\r\n";
    }
    return closing + "Connection: close\r\n\r\n";
}

} // namespace standin
