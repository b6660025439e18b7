#include "app/core/core_setup_calls.h"

#include "app/common/core_home.h"
#include "app/core/core_method_exception.h"
#include "app/core/core_rpc_client.h"

namespace core {

namespace {

// The answer of a call that must answer something.
QCoro::Task<records::Json> answerOf(CoreRpcClient& client, CoreMethod method,
                                    records::Json arguments)
{
    records::Json answer = co_await client.invoke(method, std::move(arguments));
    if (answer.is_null())
        throw CoreMethodException("empty_result", "Core answered " + std::string(wireName(method)) +
                                                      " with nothing");
    co_return answer;
}

QCoro::Task<std::string> textAnswerOf(CoreRpcClient& client, CoreMethod method,
                                      records::Json arguments)
{
    const records::Json answer = co_await answerOf(client, method, std::move(arguments));
    if (!answer.is_string())
        throw CoreMethodException("invalid_response",
                                  "Core answered " + std::string(wireName(method)) + " with " +
                                      answer.type_name() + " where text was expected");
    co_return answer.get<std::string>();
}

} // namespace

QCoro::Task<void> coreInit(CoreRpcClient& client, models::InitParams params)
{
    records::Json arguments = params.toJson();
    co_await client.invoke(CoreMethod::CoreInit, std::move(arguments));
}

QCoro::Task<void> configSetup(CoreRpcClient& client, models::SetupParams params)
{
    records::Json arguments = params.toJson();
    co_await client.invoke(CoreMethod::ConfigSetup, std::move(arguments));
}

QCoro::Task<void> configUpdate(CoreRpcClient& client, models::UpdateParams params)
{
    records::Json arguments = params.toJson();
    co_await client.invoke(CoreMethod::ConfigUpdate, std::move(arguments));
}

QCoro::Task<models::ProfileBase> profileBase(CoreRpcClient& client, std::string path)
{
    records::Json arguments = records::Json::object();
    arguments["path"] = std::move(path);
    const records::Json answer =
        co_await answerOf(client, CoreMethod::ProfileBase, std::move(arguments));
    if (!answer.is_object())
        throw CoreMethodException("invalid_response", "Core answered profile.base with " +
                                                          std::string(answer.type_name()) +
                                                          " where an object was expected");
    co_return models::ProfileBase::fromJson(answer);
}

QCoro::Task<std::string> profileBuild(CoreRpcClient& client, models::SetupBase base)
{
    records::Json arguments = base.toJson();
    co_return co_await textAnswerOf(client, CoreMethod::ProfileBuild, std::move(arguments));
}

QCoro::Task<std::string> configDecrypt(CoreRpcClient& client, std::string path,
                                       std::string ageSecretKey)
{
    records::Json arguments = records::Json::object();
    arguments["path"] = std::move(path);
    arguments["age-secret-key"] = std::move(ageSecretKey);
    co_return co_await textAnswerOf(client, CoreMethod::ConfigDecrypt, std::move(arguments));
}

QCoro::Task<void> initializeCore(CoreRpcClient& client, QString homeDir, QString assetDataDir,
                                 std::int64_t version)
{
    models::InitParams params = common::prepareCoreHome(homeDir, assetDataDir, version);
    co_await coreInit(client, std::move(params));
}

} // namespace core
