#pragma once

#include "reactive/shared_completer.h"
#include "xboard_sdk/api/models/invite_models.h"
#include "xboard_sdk/core/http/api_response.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace xboard {

class HttpService;

// Invite codes and commission records. Code generation is single-flight per auth session and
// never saves twice once a save may have reached the panel.
class XBoardInviteApi final {
public:
    explicit XBoardInviteApi(HttpService& http) : m_http(http) {}

    QCoro::Task<ApiResponse<InviteInfo>> getInviteInfo();
    // The first open code after saving (or, when a save was already sent in this session,
    // after looking it up only).
    QCoro::Task<ApiResponse<InviteCode>> generateInviteCode();
    QCoro::Task<ApiResponse<std::vector<CommissionDetail>>> getCommissionDetails();

private:
    QCoro::Task<ApiResponse<InviteCode>> generate(long long revision);
    QCoro::Task<void> save(long long revision);
    QCoro::Task<InviteCode> lookUp(long long revision);
    void checkRevision(long long revision) const;

    HttpService& m_http;
    std::optional<long long> m_seenRevision;
    bool m_saveSubmitted = false;
    std::optional<reactive::SharedCompleter<ApiResponse<InviteCode>>> m_inFlight;
};

class XBoardBalanceApi final {
public:
    explicit XBoardBalanceApi(HttpService& http) : m_http(http) {}

    QCoro::Task<SystemConfig> getSystemConfig();
    QCoro::Task<TransferResult> transferCommission(long long amountCents);
    QCoro::Task<WithdrawResult> withdrawCommission(std::string withdrawMethod,
                                                   std::string withdrawAccount);

private:
    HttpService& m_http;
};

} // namespace xboard
