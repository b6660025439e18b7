/*
 * Reads and writes the network section and its nested credentials, sending the password through
 * PasswordForm on the way in and out. It also supplies the default bypass patterns and joins the
 * credentials into the form used for authentication.
 */
#include "app/models/settings/network_props.h"

namespace models {

using records::Json;

AuthenticationProps AuthenticationProps::fromJson(const Json& json, const PasswordForm& form)
{
    const records::JsonReader in(json);
    AuthenticationProps props;
    in.read("enable", props.enable);
    in.read("username", props.username);
    // The JSON holds the stored form, so it goes into a local first and props.password receives
    // just the plain text. An empty value skips the form here and in toJson, so no password stays
    // an empty string in both directions.
    std::string stored;
    in.read("password", stored);
    props.password = stored.empty() ? std::string() : form.fromStored(stored);
    return props;
}

Json AuthenticationProps::toJson(const PasswordForm& form) const
{
    return records::JsonWriter()
        .add("enable", enable)
        .add("username", username)
        .add("password", password.empty() ? std::string() : form.toStored(password))
        .take();
}

std::vector<std::string> AuthenticationProps::toCredentials() const
{
    // User "ann" with an empty password gives "ann:", while an empty user name gives an empty list
    // even when enabled.
    if (!enable || username.empty())
        return {};
    return {username + ":" + password};
}

const std::vector<std::string>& NetworkProps::defaultBypassDomain()
{
    // The 172 entries together span the private range 172.16 to 172.31, with "172.2*" taking in
    // 172.20 to 172.29.
    static const std::vector<std::string> domains{"localhost", "*.local",  "127.*",    "10.*",
                                                  "172.16.*",  "172.17.*", "172.18.*", "172.19.*",
                                                  "172.2*",    "172.30.*", "172.31.*", "192.168.*"};
    return domains;
}

NetworkProps NetworkProps::fromJson(const Json& json, const PasswordForm& form)
{
    const records::JsonReader in(json);
    NetworkProps props;
    in.read("systemProxy", props.systemProxy);
    in.read("bypassDomain", props.bypassDomain);
    in.read("bypassPrivateRoute", props.bypassPrivateRoute);
    in.read("autoSetSystemDns", props.autoSetSystemDns);
    in.read("appendSystemDns", props.appendSystemDns);
    if (const Json* authentication = in.find("authentication")) {
        try {
            props.authentication = AuthenticationProps::fromJson(*authentication, form);
        } catch (const records::JsonTypeError& error) {
            // Adds this level to the error path before Config::fromJson adds "networkProps".
            throw error.underKey("authentication");
        }
    }
    return props;
}

Json NetworkProps::toJson(const PasswordForm& form) const
{
    return records::JsonWriter()
        .add("systemProxy", systemProxy)
        .add("bypassDomain", bypassDomain)
        .add("bypassPrivateRoute", bypassPrivateRoute)
        .add("autoSetSystemDns", autoSetSystemDns)
        .add("appendSystemDns", appendSystemDns)
        .addJson("authentication", authentication.toJson(form))
        .take();
}

} // namespace models
