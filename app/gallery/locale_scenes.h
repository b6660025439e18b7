#pragma once

#include "lumiq_ui/gallery/gallery_scenes.h"

#include <QSizeF>
#include <QString>

#include <map>

namespace ui::gallery {

inline constexpr QSizeF kLocaleSceneWindow{1280, 800};
inline constexpr QSizeF kLocaleSceneSize{32 + 1280, 32 + 800};

// The pages whose labels must show whole in every language the program speaks, each in a
// 1280 × 800 window in each of them: the dashboard as the program opens on it, the Tools
// section, the general settings and the panel's Mine tab signed in with a plan. Named
// "<page>-in-<locale>" ("tools-in-ja"); light only, as they are about words.
[[nodiscard]] std::map<QString, lumiq::gallery::Scene> localeScenes();

} // namespace ui::gallery
