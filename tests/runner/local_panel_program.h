#pragma once

#include "tests/support/panel/local_panel.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace runner_test {

// A key of the tests, the same in every run.
inline xboard::testing::LocalPanel::Key localPanelKey()
{
    xboard::testing::LocalPanel::Key filled;
    filled.fill(7);
    return filled;
}

// Points the program at the local panel through its system settings in the configuration
// folder (XDG_CONFIG_HOME) it runs with, as scripts/run.sh --local-panel does: the panel's
// origin, its bootstrap and the key both are sealed with.
inline void pointAtLocalPanel(const QString& configHome, const xboard::testing::LocalPanel& panel,
                              const xboard::testing::LocalPanel::Key& key)
{
    const QByteArray keyText =
        QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size())).toBase64();
    QDir().mkpath(configHome + "/Ombrel");
    test_support::writeFile(configHome + "/Ombrel/Pelaxon.conf",
                            "[panel]\norigin=\"" + QByteArray::fromStdString(panel.baseUrl()) +
                                "\"\nbootstrapUrls=\"" +
                                QByteArray::fromStdString(panel.bootstrapUrl()) +
                                "\"\nbootstrapAesKey=\"" + keyText + "\"\n");
}

// The input that signs in from the home's Mine tab with an account the local panel accepts, up
// to the account's plan on show.
inline QStringList signInSteps()
{
    return {"wait 点击登录 / 注册",
            "tap 我的",
            "tap 登录 / 注册",
            "wait 登录后同步你的专属节点",
            "tap 邮箱账号",
            "type user@qq.com",
            "tap 密码",
            "type local-password",
            "tap 登录",
            "wait 基础套餐"};
}

// A port the program's core listens on some seconds later. It lies below the range the system
// hands out for port 0 and for outgoing connections, so that no other test's socket takes it in
// between.
inline quint16 portForTheCore()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(20000, 32768));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    ADD_FAILURE() << "no free port below the system's own range";
    return 0;
}

} // namespace runner_test
