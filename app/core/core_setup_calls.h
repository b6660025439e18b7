#pragma once

#include "app/models/core/init_params.h"
#include "app/models/core/profile_base.h"
#include "app/models/core/setup_base.h"
#include "app/models/core/setup_params.h"
#include "app/models/core/update_params.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <string>

namespace core {

class CoreRpcClient;

// The calls that prepare the core, hand it a profile and push settings to it. Each fails
// with what the client's invoke fails with; the three that need an answer also fail with
// "empty_result" when the core answers null, and with "invalid_response" when it answers
// something of another shape.

QCoro::Task<void> coreInit(CoreRpcClient& client, models::InitParams params);
QCoro::Task<void> configSetup(CoreRpcClient& client, models::SetupParams params);
QCoro::Task<void> configUpdate(CoreRpcClient& client, models::UpdateParams params);
// What the core found in the base file at path.
QCoro::Task<models::ProfileBase> profileBase(CoreRpcClient& client, std::string path);
// The path of the spill file holding the built profile; read it with readSpilledText.
QCoro::Task<std::string> profileBuild(CoreRpcClient& client, models::SetupBase base);
// The decrypted text of the profile file at path.
QCoro::Task<std::string> configDecrypt(CoreRpcClient& client, std::string path,
                                       std::string ageSecretKey);

// Makes the data folder ready (prepareCoreHome) and then sends core.init for it; nothing is
// sent when the folder cannot be made ready.
QCoro::Task<void> initializeCore(CoreRpcClient& client, QString homeDir, QString assetDataDir,
                                 std::int64_t version);

} // namespace core
