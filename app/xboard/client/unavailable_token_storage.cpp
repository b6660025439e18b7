#include "app/xboard/client/unavailable_token_storage.h"

#include "app/xboard/client/token_storage_error.h"
#include "app/xboard/models/xboard_codes.h"

namespace xbpanel::client {
namespace {

TokenStorageError unavailable()
{
    return TokenStorageError(codes::kTokenStorageUnavailable,
                             "Token storage configuration unavailable");
}

} // namespace

QCoro::Task<void> UnavailableTokenStorage::init()
{
    co_return;
}

QCoro::Task<std::optional<std::string>> UnavailableTokenStorage::readToken()
{
    co_return std::nullopt;
}

QCoro::Task<void> UnavailableTokenStorage::writeToken(std::string)
{
    throw unavailable();
    co_return;
}

QCoro::Task<void> UnavailableTokenStorage::deleteToken()
{
    throw unavailable();
    co_return;
}

} // namespace xbpanel::client
