#include "helper/src/service/windows/service_main.h"

#include "helper/src/service/peer/helper_listener.h"
#include "helper/src/service/windows/stop_signal.h"
#include "tests/helper/helper_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>

namespace helper {
namespace {

using helper_test::RecordingServiceControl;

struct ReportWithPort {
    ServiceStatus status;
    bool portPublished;
};

class ServiceMainTest : public testing::Test {
protected:
    std::optional<std::string> runService(const std::optional<std::string>& owner)
    {
        return serviceMain(
            owner, m_control,
            [this](const std::string& sid, StopSignal& stop, ServiceControlPort& control) {
                serveHelperApi(sid, helper_test::testOwnerKey(), stop, control, m_supervisor,
                               m_log);
            });
    }

    void recordPortWithReports()
    {
        m_control.onReport = [this](const ServiceStatus& status) {
            m_reports.push_back({status, m_root.publishedPort().has_value()});
        };
    }

    helper_test::ScopedServiceRoot m_root;
    HelperLog m_log;
    CoreSupervisor m_supervisor{
        CoreImage{[] { return helper_test::testHelperPath(); }, helper_test::fakeCoreSha256()},
        helper_test::ownAccountSid(), m_log};
    RecordingServiceControl m_control;
    std::vector<ReportWithPort> m_reports;
};

TEST_F(ServiceMainTest, ReportsEveryStateOfANormalStartAndStop)
{
    recordPortWithReports();
    auto service =
        std::async(std::launch::async, [this] { return runService(helper_test::ownAccountSid()); });
    ASSERT_TRUE(helper_test::waitUntil([this] { return m_root.publishedPort().has_value(); }));

    EXPECT_EQ(m_control.deliver(kControlInterrogate), kNoError);
    EXPECT_EQ(m_control.deliver(0x2 /* pause */), kErrorCallNotImplemented);
    EXPECT_EQ(m_control.deliver(0x5 /* shutdown */), kErrorCallNotImplemented);
    EXPECT_EQ(m_control.deliver(kControlStop), kNoError);
    EXPECT_EQ(m_control.deliver(kControlStop), kNoError);
    EXPECT_EQ(service.get(), std::nullopt);

    ASSERT_EQ(m_reports.size(), 4u);
    EXPECT_EQ(m_reports[0].status, (ServiceStatus{ServiceState::StartPending, 0, 0, 1, 10'000}));
    EXPECT_EQ(m_reports[1].status, (ServiceStatus{ServiceState::Running, kAcceptStop, 0, 0, 0}));
    EXPECT_EQ(m_reports[2].status, (ServiceStatus{ServiceState::StopPending, 0, 0, 1, 10'000}));
    EXPECT_EQ(m_reports[3].status, (ServiceStatus{ServiceState::Stopped, 0, 0, 0, 0}));
    // The port is published only while the service answers.
    EXPECT_FALSE(m_reports[0].portPublished);
    EXPECT_TRUE(m_reports[1].portPublished);
    EXPECT_TRUE(m_reports[2].portPublished);
    EXPECT_FALSE(m_reports[3].portPublished);
}

TEST_F(ServiceMainTest, EndsWithoutAnyReportWhenNoOwnerWasRecorded)
{
    EXPECT_EQ(runService(std::nullopt), "the helper service has no owner");
    EXPECT_TRUE(m_control.reports().empty());
}

TEST_F(ServiceMainTest, StopsWithExitCodeOneWhenThePortCannotBePublished)
{
    // A file where the Runtime folder belongs makes the publication fail.
    std::ofstream(m_root.path() / "Runtime") << "in the way";
    recordPortWithReports();
    EXPECT_EQ(runService(helper_test::ownAccountSid()),
              "run helper service: publish helper server port: Not a directory (os error 20)");
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[0].status.state, ServiceState::StartPending);
    EXPECT_EQ(m_reports[1].status, (ServiceStatus{ServiceState::Stopped, 0, 1, 0, 0}));
}

TEST_F(ServiceMainTest, WithdrawsThePortWhenRunningCannotBeReported)
{
    m_control.failingStates = {ServiceState::Running};
    EXPECT_EQ(runService(helper_test::ownAccountSid()),
              "run helper service: report helper service running");
    EXPECT_FALSE(m_root.publishedPort());
    const auto reports = m_control.reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], (ServiceStatus{ServiceState::Stopped, 0, 1, 0, 0}));
}

TEST_F(ServiceMainTest, GivesUpWhenStartupCannotBeReported)
{
    m_control.failingStates = {ServiceState::StartPending};
    EXPECT_EQ(runService(helper_test::ownAccountSid()), "report helper service startup");
    EXPECT_EQ(m_control.reports().size(), 1u);
}

} // namespace
} // namespace helper
