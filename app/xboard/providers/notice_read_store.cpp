/*
 * Stores each owner's marks as one JSON object under its own preference key, with notice ids as
 * member names and update stamps as values.
 */
#include "app/xboard/providers/notice_read_store.h"

#include "app/models/record/json_codec.h"
#include "app/settings/preference_cache.h"

#include <QString>

#include <algorithm>

namespace xbpanel {

std::map<long long, long long> NoticeReadStore::readMarks(const std::string& owner) const
{
    const std::optional<std::string> text = m_preferences.getString(kNoticeReadKeyPrefix + owner);
    if (!text)
        return {};
    // Parsing without exceptions gives a discarded value for broken text, which fails the object
    // test below.
    const records::Json object = records::Json::parse(*text, nullptr, false);
    if (!object.is_object())
        return {};
    std::map<long long, long long> marks;
    for (const auto& [key, stamp] : object.items()) {
        bool ok = false;
        const long long id = QString::fromStdString(key).toLongLong(&ok);
        // One bad entry discards the whole set, so all notices count as unread again.
        if (!ok || !stamp.is_number_integer())
            return {};
        marks[id] = stamp.get<long long>();
    }
    return marks;
}

void NoticeReadStore::markAllRead(const std::vector<XbNotice>& notices, const std::string& owner)
{
    // Created as an object so that an empty list is stored as {} and not as null.
    records::Json object = records::Json::object();
    for (const XbNotice& notice : notices)
        object[std::to_string(notice.id)] = notice.updatedAtSeconds;
    (void)m_preferences.setString(kNoticeReadKeyPrefix + owner, object.dump());
}

bool NoticeReadStore::hasUnread(const std::vector<XbNotice>& notices,
                                const std::map<long long, long long>& marks)
{
    return std::any_of(notices.begin(), notices.end(), [&marks](const XbNotice& notice) {
        const auto mark = marks.find(notice.id);
        // With a mark of 100, a notice stamped 100 is read and one stamped 120 is unread.
        return mark == marks.end() || mark->second < notice.updatedAtSeconds;
    });
}

} // namespace xbpanel
