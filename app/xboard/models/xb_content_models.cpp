#include "app/xboard/models/xb_content_models.h"

#include "app/xboard/models/time_text.h"
#include "xboard_sdk/api/models/content_models.h"

namespace xbpanel {
namespace {

QDateTime momentOr(long long seconds, const QDateTime& now)
{
    return seconds < 1 ? now : localFromSeconds(seconds);
}

} // namespace

XbShareLink XbShareLink::fromModel(const xboard::ShareLinkModel& link)
{
    return {link.enabled, link.primaryUrl, link.backupUrl};
}

XbNotice XbNotice::fromModel(const xboard::NoticeModel& notice, const QDateTime& now)
{
    return {notice.id, notice.title, notice.content, momentOr(notice.createdAt, now),
            notice.updatedAt};
}

XbTutorial XbTutorial::fromModel(const xboard::KnowledgeItem& item, const QDateTime& now)
{
    return {item.id, item.title, momentOr(item.updatedAt, now)};
}

} // namespace xbpanel
