#pragma once

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace xboard {
struct KnowledgeItem;
struct NoticeModel;
struct ShareLinkModel;
} // namespace xboard

namespace xbpanel {

struct XbShareLink {
    bool enabled = false;
    std::string primaryUrl;
    std::string backupUrl;

    bool operator==(const XbShareLink&) const = default;
    [[nodiscard]] static XbShareLink fromModel(const xboard::ShareLinkModel& link);
};

struct XbNotice {
    long long id = 0;
    std::string title;
    std::string content;
    QDateTime createdAt;
    // Kept as sent: read marks compare it.
    long long updatedAtSeconds = 0;

    bool operator==(const XbNotice&) const = default;
    // A notice without a creation time counts as created now.
    [[nodiscard]] static XbNotice fromModel(const xboard::NoticeModel& notice,
                                            const QDateTime& now = QDateTime::currentDateTime());
};

struct XbNoticeState {
    std::vector<XbNotice> notices;
    bool hasUnread = false;
    std::string ownerKey = "anon";

    bool operator==(const XbNoticeState&) const = default;
};

struct XbTutorial {
    long long id = 0;
    std::string title;
    QDateTime updatedAt;

    bool operator==(const XbTutorial&) const = default;
    [[nodiscard]] static XbTutorial fromModel(const xboard::KnowledgeItem& item,
                                              const QDateTime& now = QDateTime::currentDateTime());
};

struct XbTutorialDetail {
    long long id = 0;
    std::string html;
    // Where relative links of the body resolve; none when it could not be learnt.
    std::optional<std::string> baseUrl;

    bool operator==(const XbTutorialDetail&) const = default;
};

} // namespace xbpanel
