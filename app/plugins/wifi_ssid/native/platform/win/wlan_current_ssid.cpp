/*
 * Reads the SSID of the connected Wi-Fi network from the Windows WLAN service. A session object
 * opens the client handle and fetches the interface list; the reader then queries the connected
 * interfaces in list order and stops at the first usable name. The session's destructor releases
 * both resources however the reader returns. A refusal is recorded next to the name and does not
 * end the walk, so a reading can carry both.
 */
#include "app/plugins/wifi_ssid/native/platform/win/wlan_current_ssid.h"

#include <cstdint>

// The few WLAN API entries the name needs, declared here rather than taken from the system
// headers so that this file stays free of them. Only the leading members of the connection
// attributes are declared: the name is all that is read.
extern "C" {
// These structs are overlaid on memory the service fills, so member order and widths must match
// the system's; this one is 4 + 2 + 2 + 8 = 16 bytes.
struct PelaxonGuid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

struct PelaxonWlanInterfaceInfo {
    PelaxonGuid interfaceGuid;
    wchar_t description[256];
    int state;
};

// The one-element array stands for count entries laid out back to back in the same allocation, so
// later ones are reached by plain indexing.
struct PelaxonWlanInterfaceList {
    unsigned long count;
    unsigned long index;
    PelaxonWlanInterfaceInfo interfaces[1];
};

struct PelaxonWlanConnectionPrefix {
    int state;
    int connectionMode;
    wchar_t profileName[256];
    unsigned long ssidLength;
    unsigned char ssid[32];
};

__declspec(dllimport) unsigned long __stdcall WlanOpenHandle(unsigned long clientVersion,
                                                             void* reserved,
                                                             unsigned long* negotiatedVersion,
                                                             void** client);
__declspec(dllimport) unsigned long __stdcall WlanCloseHandle(void* client, void* reserved);
__declspec(dllimport) unsigned long __stdcall WlanEnumInterfaces(
    void* client, void* reserved, PelaxonWlanInterfaceList** interfaces);
__declspec(dllimport) unsigned long __stdcall WlanQueryInterface(void* client,
                                                                 const PelaxonGuid* interfaceGuid,
                                                                 int opcode, void* reserved,
                                                                 unsigned long* dataSize,
                                                                 void** data, int* valueType);
__declspec(dllimport) void __stdcall WlanFreeMemory(void* memory);
}

namespace plugins::win {
namespace {

constexpr unsigned long kClientVersion = 2;
constexpr unsigned long kErrorAccessDenied = 5;
constexpr int kInterfaceConnected = 1;
constexpr int kOpcodeCurrentConnection = 7;

// Closes the client handle and frees the interface list on every path.
class WlanSession final {
public:
    // The list is requested only with an open handle. The status keeps the code of the call that
    // failed, so 0 means both succeeded.
    WlanSession()
    {
        unsigned long negotiated = 0;
        m_status = WlanOpenHandle(kClientVersion, nullptr, &negotiated, &m_client);
        if (m_status == 0)
            m_status = WlanEnumInterfaces(m_client, nullptr, &m_interfaces);
    }
    // The list goes back before the handle closes. The null checks cover a session that failed
    // halfway.
    ~WlanSession()
    {
        if (m_interfaces)
            WlanFreeMemory(m_interfaces);
        if (m_client)
            WlanCloseHandle(m_client, nullptr);
    }
    // A copy would free the same list and handle twice.
    WlanSession(const WlanSession&) = delete;
    WlanSession& operator=(const WlanSession&) = delete;

    [[nodiscard]] unsigned long status() const { return m_status; }
    [[nodiscard]] void* client() const { return m_client; }
    [[nodiscard]] const PelaxonWlanInterfaceList* interfaces() const { return m_interfaces; }

private:
    void* m_client = nullptr;
    PelaxonWlanInterfaceList* m_interfaces = nullptr;
    unsigned long m_status = 0;
};

} // namespace

WlanSsidReading readCurrentWlanSsid()
{
    WlanSsidReading reading;
    const WlanSession session;
    if (session.status() != 0) {
        // Any other failure looks the same as having no connection: no name and no refusal.
        reading.accessDenied = session.status() == kErrorAccessDenied;
        return reading;
    }
    const PelaxonWlanInterfaceList* list = session.interfaces();
    for (unsigned long i = 0; i < list->count; ++i) {
        const PelaxonWlanInterfaceInfo& info = list->interfaces[i];
        if (info.state != kInterfaceConnected)
            continue;
        unsigned long size = 0;
        void* data = nullptr;
        int valueType = 0;
        const unsigned long status =
            WlanQueryInterface(session.client(), &info.interfaceGuid, kOpcodeCurrentConnection,
                               nullptr, &size, &data, &valueType);
        if (status == kErrorAccessDenied)
            reading.accessDenied = true;
        // A failed query leaves nothing to free, so skipping ahead here bypasses WlanFreeMemory.
        if (status != 0 || !data)
            continue;
        const auto* connection = static_cast<const PelaxonWlanConnectionPrefix*>(data);
        // The size test comes first, so the length is read only from a buffer that holds the whole
        // prefix. Lengths 1 to 32 pass: 7 takes the first seven bytes, while 0 or 33 leaves the
        // name unset.
        if (size >= sizeof(PelaxonWlanConnectionPrefix) && connection->ssidLength > 0 &&
            connection->ssidLength <= sizeof(connection->ssid))
            reading.ssid = std::string(reinterpret_cast<const char*>(connection->ssid),
                                       connection->ssidLength);
        // The string owns its own copy of the bytes by now, and freeing before the return below
        // covers both outcomes.
        WlanFreeMemory(data);
        if (reading.ssid)
            return reading;
    }
    return reading;
}

} // namespace plugins::win
