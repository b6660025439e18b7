#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace application {

// The application's links among command lines, held until the link handling listens: a link
// that starts the program arrives before its view exists.
class LaunchLinks final {
public:
    using Handler = std::function<void(const QUrl& link)>;

    // The arguments that are links of the application's URL scheme.
    [[nodiscard]] static std::vector<QUrl> linksIn(const QStringList& arguments);

    void receive(const QStringList& arguments);
    // Hands over what was held, then every later link; an empty handler holds them again.
    void listen(Handler handler);

private:
    Handler m_handler;
    std::vector<QUrl> m_held;
};

} // namespace application
