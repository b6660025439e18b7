#pragma once

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <functional>
#include <string>

namespace presentation {
class Dialogs;
}

namespace application {

// What a profile link asks of the user: the window comes forward, a dialog titled "Add profile"
// names the address, and only a confirmation downloads and adds the profile. A link is never
// acted on unasked, since any web page the user opens may hand one over. Lives as long as the
// root view.
class InstallConfigQuestion final {
public:
    struct Ports {
        presentation::Dialogs& dialogs;
        // Brings the window forward; empty where there is no window.
        std::function<QCoro::Task<void>()> showWindow;
        // Downloads the profile and adds it, showing its own failures.
        std::function<QCoro::Task<void>(std::string url)> addProfileFromUrl;
    };

    explicit InstallConfigQuestion(Ports ports) : m_ports(std::move(ports)) {}
    InstallConfigQuestion(const InstallConfigQuestion&) = delete;
    InstallConfigQuestion& operator=(const InstallConfigQuestion&) = delete;

    // Asks about one address; ends when the dialog is answered and, on a confirmation, the
    // profile added or its failure shown.
    QCoro::Task<void> ask(std::string url);

private:
    Ports m_ports;
    reactive::LifetimeToken m_lifetime;
};

} // namespace application
