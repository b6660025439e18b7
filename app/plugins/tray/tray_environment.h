#pragma once

#include <QString>

namespace plugins {

// Where the tray's native side finds this program's name and its icons.
struct TrayEnvironment {
    // The folder, inside "data" beside the program, that holds the asset bundle.
    static constexpr char kAssetBundleFolder[] = "bundle";

    // The program's file name without its extension; the native tray's id.
    QString id;
    // The absolute folder that asset paths are relative to.
    QString assetRoot;

    // The running program's: its resolved path gives the id, its folder the asset root.
    [[nodiscard]] static TrayEnvironment forThisProgram();
};

// The base name, without extension, of the program at `executablePath` after resolving links.
[[nodiscard]] QString trayId(const QString& executablePath);

} // namespace plugins
