#pragma once

#include "app/common/hot_key.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// A hot key to register: the action's position in the hot-key action list, a key and its
// modifiers.
struct HotKeySpec {
    std::uint32_t action = 0;
    common::HotKey key;
};

struct HotKeyFailure {
    std::uint32_t action = 0;
    std::string message;
    friend bool operator==(const HotKeyFailure&, const HotKeyFailure&) = default;
};

// The in-process stand-in for global hot keys: the host window reports key presses, and a
// press of a registered combination is emitted as its action number.
class HotKeyRegistry final : public QObject {
    Q_OBJECT
public:
    // Registers exactly specs, replacing earlier ones; an empty list unregisters all. Answers
    // the specs that could not be registered (no key, or a combination already taken).
    std::vector<HotKeyFailure> setHotKeys(const std::vector<HotKeySpec>& specs);

    // Reports a key press; answers whether it was a registered hot key.
    bool press(const common::HotKey& key);

signals:
    void hotKeyPressed(std::uint32_t action);

private:
    std::vector<HotKeySpec> m_registered;
};

} // namespace core
