#pragma once

#include "app/xboard/models/xb_content_models.h"

#include <map>
#include <string>
#include <vector>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

inline constexpr char kNoticeReadKeyPrefix[] = "xb_notice_read_v1_";

// The notices each account has read, with the update stamp each had when read, so that a
// notice edited later counts as unread again. Kept per user id hash: one account's marks never
// hide another's notices.
class NoticeReadStore final {
public:
    explicit NoticeReadStore(settings::PreferenceCache& preferences) : m_preferences(preferences) {}

    // Empty when nothing, or nothing readable, is stored.
    [[nodiscard]] std::map<long long, long long> readMarks(const std::string& owner) const;
    // Replaces the owner's marks by the given notices at their current stamps; a failed write
    // is ignored.
    void markAllRead(const std::vector<XbNotice>& notices, const std::string& owner);

    [[nodiscard]] static bool hasUnread(const std::vector<XbNotice>& notices,
                                        const std::map<long long, long long>& marks);

private:
    settings::PreferenceCache& m_preferences;
};

} // namespace xbpanel
