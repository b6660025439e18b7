#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace runner {

struct TrayEntry {
    enum class Kind { Separator, Checkbox, Action };

    qint64 id = 0;
    Kind kind = Kind::Action;
    QString label;
    // Shown after the label, such as the entry's hot key; empty for none.
    QString detail;
    bool enabled = true;
    bool checked = false;
};

// What one "show" asks the tray to display.
struct TrayContent {
    QString id;
    QString iconPath;
    int iconSize = 16;
    QString toolTip;
    QString title;
    std::vector<TrayEntry> menu;
};

// Where the tray is drawn: the desktop's notification area, or a recording stand-in where the
// desktop has none. It tells of the user's clicks through the three callbacks.
class TraySurface {
public:
    struct Callbacks {
        std::function<void()> iconActivated;
        std::function<void()> menuRequested;
        std::function<void(qint64 id)> entrySelected;
    };

    virtual ~TraySurface() = default;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }

    // Whether the icon is now shown.
    virtual bool show(const TrayContent& content) = 0;
    virtual void hide() = 0;
    virtual void openMenu() = 0;

protected:
    [[nodiscard]] const Callbacks& callbacks() const { return m_callbacks; }

private:
    Callbacks m_callbacks;
};

} // namespace runner
