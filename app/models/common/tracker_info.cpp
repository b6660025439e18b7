/*
 * Reads a connection from the core's JSON and derives the texts and sort keys its row is shown and
 * ordered by. The derived values are computed on each call and never stored.
 */
#include "app/models/common/tracker_info.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/required_field.h"

#include <algorithm>
#include <cctype>

namespace models {
namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TrackerInfo TrackerInfo::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    TrackerInfo info;
    info.id = readRequired<std::string>(in, "id");
    in.read("upload", info.upload);
    in.read("download", info.download);
    info.start = readRequired<DateTime>(in, "start");
    info.metadata = readRequired<Metadata>(in, "metadata");
    info.chains = readRequired<std::vector<std::string>>(in, "chains");
    info.rule = readRequired<std::string>(in, "rule");
    info.rulePayload = readRequired<std::string>(in, "rulePayload");
    in.read("downloadSpeed", info.downloadSpeed);
    in.read("uploadSpeed", info.uploadSpeed);
    return info;
}

// Returns a reference into this object, so it must not be kept beyond the object's life.
const std::string& TrackerInfo::hostOrIp() const
{
    return metadata.host.empty() ? metadata.destinationIP : metadata.host;
}

std::string TrackerInfo::ruleText() const
{
    return rulePayload.empty() ? rule : rule + "(" + rulePayload + ")";
}

std::string TrackerInfo::processText() const
{
    std::string text = metadata.process;
    if (metadata.uid != 0)
        text.append("(").append(std::to_string(metadata.uid)).append(")");
    // Trimming comes after the uid is added, so only the outer ends are affected. An empty process
    // with uid 1000 gives "(1000)".
    return trimmed(text);
}

std::string TrackerInfo::exit() const
{
    return chains.empty() ? std::string() : chains.front();
}

std::string TrackerInfo::exitSortKey() const
{
    return lowerAscii(exit());
}

std::string TrackerInfo::ruleSortKey() const
{
    // Joining type and payload sorts rules by type first and by payload within a type, ignoring
    // ASCII case.
    return lowerAscii(rule + " " + rulePayload);
}

bool TrackerInfo::hasSameStableFields(const TrackerInfo& other) const
{
    // The id is not compared either, so true does not mean that both entries are the same
    // connection. A new field that is shown and fixed for a connection's life belongs here, or its
    // change goes unnoticed.
    return start == other.start && metadata == other.metadata && chains == other.chains &&
           rule == other.rule && rulePayload == other.rulePayload;
}

} // namespace models
