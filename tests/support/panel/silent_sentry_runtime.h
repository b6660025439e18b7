#pragma once

#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

namespace xbpanel::test {

// A crash-report client that starts and stops at once and sends nothing; the bootstrap above it
// still keeps its tags.
class SilentSentryRuntime final : public SentryBootstrapRuntime {
public:
    QCoro::Task<void> init(SentryOptions) override { co_return; }
    QCoro::Task<void> close() override { co_return; }
    void setTag(const std::string&, const std::string&) override {}
    void addBreadcrumb(SentryBreadcrumb) override {}
    void capture(SentryEvent) override {}
};

} // namespace xbpanel::test
