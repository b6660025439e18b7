#pragma once

#include "app/models/record/wire_enum.h"

// The kinds of a profile, stored by their member names in JSON and in the database.
namespace models {

// Where the profile's configuration comes from.
enum class ProfileType { File, Url, Custom };

constexpr auto wireTable(ProfileType)
{
    using enum ProfileType;
    return records::wires<ProfileType>({{File, "file"}, {Url, "url"}, {Custom, "custom"}});
}

// How the profile's content is extended before use.
enum class ExtendType { Standard, Script };

constexpr auto wireTable(ExtendType)
{
    using enum ExtendType;
    return records::wires<ExtendType>({{Standard, "standard"}, {Script, "script"}});
}

} // namespace models
