/*
 * Describes the configuration grammar the editor completes against as a tree of constexpr nodes
 * and hands out the root for each kind of editor. A map node lists its keys in a field table, a
 * list or open map points to an item node, and a scalar node carries suggested values or a scalar
 * kind that selects names from the document. Nodes are joined by pointers into static storage and
 * are shared freely, so a change to one node shows up under every key that refers to it.
 * Completion starts at the root that schemaFor returns and follows the keys around the caret
 * downwards.
 */
#include "app/features/editor/quelt_schema.h"

namespace features::editor {

namespace {

// The schema tree, children before parents so that every node refers to one already defined.
// Identical structures are one node.
// clang-format off
constexpr YamlSchema kNode0{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::Plain};
// A constexpr node can only take the address of a node declared above it, so the tree has no
// cycles and a new node must stand before its first user. kNode0, a plain scalar without values,
// stands for free text, which completion answers with words of the document. This table is the
// grpc-opts map of the vmess, vless and trojan proxies.
constexpr YamlField kFields0[] = {
    {"grpc-service-name", &kNode0}, {"grpc-user-agent", &kNode0}, {"ping-interval", &kNode0},
    {"max-connections", &kNode0}, {"min-streams", &kNode0}, {"max-streams", &kNode0}
};
// The initializers run in the order kind, fields, variants, item, values, scalar kind. They are
// positional, so a list node must put its element in the fourth slot and a scalar its suggestions
// in the fifth; the slots a kind does not use stay empty or null.
constexpr YamlSchema kNode1{YamlKind::Map, kFields0, {}, nullptr, {}, YamlScalar::Plain};
// Suggested values are text even where the setting is a boolean or a number, because completion
// matches them against what the user has typed. Completion only offers them: a value outside the
// list simply finds no suggestion.
constexpr std::string_view kValues0[] = {"true", "false"};
constexpr YamlSchema kNode2{YamlKind::Scalar, {}, {}, nullptr, kValues0, YamlScalar::Plain};
// This pair has two roles. Wrapped in kNode4 it is one entry of a listener's user list, and on its
// own it is the jls-opts map of proxies. A key added for one role would also be offered in the
// other.
constexpr YamlField kFields1[] = {{"username", &kNode0}, {"password", &kNode0}};
constexpr YamlSchema kNode3{YamlKind::Map, kFields1, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode4{YamlKind::List, {}, {}, &kNode3, {}, YamlScalar::Plain};
constexpr YamlSchema kNode5{YamlKind::List, {}, {}, &kNode0, {}, YamlScalar::Plain};
// The Outbound kind has no values here because the names come from the document at completion
// time. It differs from the Policy kind of kNode178 in that policyNames is called with
// WithGlobal::Yes. The proxy and dialer-proxy keys use this node.
constexpr YamlSchema kNode6{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::Outbound};
// The jls-config map, shared by the shadowsocks, snell, vmess, vless, trojan and anytls listeners.
// The proxy side uses the much smaller kNode3 under the key jls-opts, so the two sides are edited
// separately.
constexpr YamlField kFields2[] = {
    {"enable", &kNode2}, {"users", &kNode4}, {"sni", &kNode0}, {"dest", &kNode0}, {"alpn", &kNode5},
    {"proxy", &kNode6}, {"rate-limit", &kNode0}
};
constexpr YamlSchema kNode7{YamlKind::Map, kFields2, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues1[] = {
    "none", "srtp", "utp", "wechat-video", "dtls", "wireguard"
};
constexpr YamlSchema kNode8{YamlKind::Scalar, {}, {}, nullptr, kValues1, YamlScalar::Plain};
// The same nine settings appear again in kFields4, which puts an "enable" switch in front of them.
// Proxies use this table for mkcp-opts and for the kcp map in mekya-opts, while the vmess listener
// uses the one with the switch. A new setting for both sides has to be added to both tables.
constexpr YamlField kFields3[] = {
    {"mtu", &kNode0}, {"tti", &kNode0}, {"uplink-capacity", &kNode0},
    {"downlink-capacity", &kNode0}, {"congestion", &kNode2}, {"write-buffer", &kNode0},
    {"read-buffer", &kNode0}, {"seed", &kNode0}, {"header", &kNode8}
};
constexpr YamlSchema kNode9{YamlKind::Map, kFields3, {}, nullptr, {}, YamlScalar::Plain};
// The twenty listener types. kVariants0 has an entry for each of them, spelled the same way; a
// type added only here would be suggested but would bring no keys of its own.
constexpr std::string_view kValues2[] = {
    "mixed", "socks", "http", "redir", "tproxy", "tun", "tunnel", "shadowsocks", "vmess", "vless",
    "trojan", "tuic", "hysteria2", "anytls", "mieru", "snell", "hysteria2-realm", "shadowquic",
    "sudoku", "trusttunnel"
};
constexpr YamlSchema kNode10{YamlKind::Scalar, {}, {}, nullptr, kValues2, YamlScalar::Plain};
// Sub-rule names are taken from the document's name index, so the node carries only the scalar
// kind. The "rule" key of a listener and the "target-sub-rule" key of a rematch proxy refer to it.
constexpr YamlSchema kNode11{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::SubRule};
// Used for client-auth-type in the listener tables and also in the top-level tls map, so an added
// mode is offered in both.
constexpr std::string_view kValues3[] = {
    "request", "require-any", "verify-if-given", "require-and-verify"
};
constexpr YamlSchema kNode12{YamlKind::Scalar, {}, {}, nullptr, kValues3, YamlScalar::Plain};
constexpr YamlField kFields4[] = {
    {"enable", &kNode2}, {"mtu", &kNode0}, {"tti", &kNode0}, {"uplink-capacity", &kNode0},
    {"downlink-capacity", &kNode0}, {"congestion", &kNode2}, {"write-buffer", &kNode0},
    {"read-buffer", &kNode0}, {"seed", &kNode0}, {"header", &kNode8}
};
constexpr YamlSchema kNode13{YamlKind::Map, kFields4, {}, nullptr, {}, YamlScalar::Plain};
// Bandwidth settings used under two key names: "brutal" inside a listener's mux-option and
// "brutal-opts" inside a proxy's smux map.
constexpr YamlField kFields5[] = {{"enabled", &kNode2}, {"up", &kNode0}, {"down", &kNode0}};
constexpr YamlSchema kNode14{YamlKind::Map, kFields5, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields6[] = {{"padding", &kNode2}, {"brutal", &kNode14}};
constexpr YamlSchema kNode15{YamlKind::Map, kFields6, {}, nullptr, {}, YamlScalar::Plain};
// The twenty-eight proxy types, in the same order and spelling as the entries of kVariants1. Both
// must be extended for a new type: this list makes the name appear after "type: ", the variant
// makes its keys appear.
constexpr std::string_view kValues4[] = {
    "ss", "ssr", "vmess", "vless", "trojan", "anytls", "hysteria2", "hysteria", "tuic", "wireguard",
    "socks5", "http", "snell", "ssh", "mieru", "easytier", "shadowquic", "gost-relay", "sudoku",
    "masque", "trusttunnel", "openvpn", "tailscale", "zerotier", "direct", "dns", "reject",
    "rematch"
};
constexpr YamlSchema kNode16{YamlKind::Scalar, {}, {}, nullptr, kValues4, YamlScalar::Plain};
constexpr std::string_view kValues5[] = {"dual", "ipv4", "ipv6", "ipv4-prefer", "ipv6-prefer"};
constexpr YamlSchema kNode17{YamlKind::Scalar, {}, {}, nullptr, kValues5, YamlScalar::Plain};
// Nineteen ciphers, for the shadowsocks listener and the ss proxy. Two further lists are cut from
// this one: kValues28 repeats the first five for the ss-option and ss-opts maps, and kValues37
// repeats the last eleven for the ssr proxy. The three entries between them, those starting with
// "2022-", appear only here.
constexpr std::string_view kValues6[] = {
    "aes-128-gcm", "aes-192-gcm", "aes-256-gcm", "chacha20-ietf-poly1305",
    "xchacha20-ietf-poly1305", "2022-blake3-aes-128-gcm", "2022-blake3-aes-256-gcm",
    "2022-blake3-chacha20-poly1305", "aes-128-ctr", "aes-192-ctr", "aes-256-ctr", "aes-128-cfb",
    "aes-192-cfb", "aes-256-cfb", "rc4-md5", "chacha20-ietf", "xchacha20", "chacha20", "none"
};
constexpr YamlSchema kNode18{YamlKind::Scalar, {}, {}, nullptr, kValues6, YamlScalar::Plain};
// Version numbers have several lists because the accepted range depends on the key. This one
// serves smuxver, udp-over-tcp-version and udp-over-stream-version; kValues11 goes up to 3 for the
// "version" key in plugin-opts, shadow-tls, shadow-tls-opts and the snell proxy's obfs-opts;
// kValues22 goes up to 5 for the version of snell itself.
constexpr std::string_view kValues7[] = {"1", "2"};
constexpr YamlSchema kNode19{YamlKind::Scalar, {}, {}, nullptr, kValues7, YamlScalar::Plain};
constexpr std::string_view kValues8[] = {
    "chrome", "firefox", "safari", "ios", "android", "edge", "360", "qq", "random", "chrome120",
    "firefox120", "safari16", "none"
};
constexpr YamlSchema kNode20{YamlKind::Scalar, {}, {}, nullptr, kValues8, YamlScalar::Plain};
constexpr std::string_view kValues9[] = {
    "obfs", "v2ray-plugin", "gost-plugin", "shadow-tls", "restls", "jls", "kcptun"
};
constexpr YamlSchema kNode21{YamlKind::Scalar, {}, {}, nullptr, kValues9, YamlScalar::Plain};
// One list for the "mode" key of every plugin, since plugin-opts is a single map. The four names
// from "normal" to "fast3" are also the whole of kValues21, which the kcp-tun map of the
// shadowsocks listener uses.
constexpr std::string_view kValues10[] = {
    "http", "tls", "websocket", "normal", "fast", "fast2", "fast3", "manual"
};
constexpr YamlSchema kNode22{YamlKind::Scalar, {}, {}, nullptr, kValues10, YamlScalar::Plain};
// An open map: it has no field table, only an item node, so the user chooses the keys and
// completion offers document words for them. A value after "key: " is completed against the item.
// Besides headers it describes hosts, peer-info, use-position and the users map of several
// listeners.
constexpr YamlSchema kNode23{YamlKind::Map, {}, {}, &kNode0, {}, YamlScalar::Plain};
constexpr YamlField kFields7[] = {
    {"enable", &kNode2}, {"config", &kNode0}, {"query-server-name", &kNode0}
};
constexpr YamlSchema kNode24{YamlKind::Map, kFields7, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues11[] = {"1", "2", "3"};
constexpr YamlSchema kNode25{YamlKind::Scalar, {}, {}, nullptr, kValues11, YamlScalar::Plain};
constexpr std::string_view kValues12[] = {"tls12", "tls13"};
constexpr YamlSchema kNode26{YamlKind::Scalar, {}, {}, nullptr, kValues12, YamlScalar::Plain};
// Shared by the two kcp tables, kFields8 and kFields19.
constexpr std::string_view kValues13[] = {
    "aes", "aes-128", "aes-192", "aes-128-gcm", "salsa20", "blowfish", "twofish", "cast5", "3des",
    "tea", "xtea", "xor", "none", "null"
};
constexpr YamlSchema kNode27{YamlKind::Scalar, {}, {}, nullptr, kValues13, YamlScalar::Plain};
// Keys of all the plugins in one table. Completion narrows a map only by a sibling called "type",
// and the choice here is made by "plugin" one level up, so the options of every plugin are offered
// together. The 24 keys from "key" to "keepalive" are repeated in the same order in kFields19.
constexpr YamlField kFields8[] = {
    {"mode", &kNode22}, {"host", &kNode0}, {"path", &kNode0}, {"tls", &kNode2},
    {"headers", &kNode23}, {"mux", &kNode2}, {"v2ray-http-upgrade", &kNode2},
    {"v2ray-http-upgrade-fast-open", &kNode2}, {"alpn", &kNode5}, {"ech-opts", &kNode24},
    {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"username", &kNode0}, {"password", &kNode0}, {"version", &kNode25},
    {"fingerprint", &kNode0}, {"version-hint", &kNode26}, {"restls-script", &kNode0},
    {"key", &kNode0}, {"crypt", &kNode27}, {"conn", &kNode0}, {"autoexpire", &kNode0},
    {"scavengettl", &kNode0}, {"mtu", &kNode0}, {"ratelimit", &kNode0}, {"sndwnd", &kNode0},
    {"rcvwnd", &kNode0}, {"datashard", &kNode0}, {"parityshard", &kNode0}, {"dscp", &kNode0},
    {"nocomp", &kNode2}, {"acknodelay", &kNode2}, {"nodelay", &kNode0}, {"interval", &kNode0},
    {"resend", &kNode0}, {"nc", &kNode0}, {"sockbuf", &kNode0}, {"smuxver", &kNode19},
    {"smuxbuf", &kNode0}, {"framesize", &kNode0}, {"streambuf", &kNode0}, {"keepalive", &kNode0}
};
constexpr YamlSchema kNode28{YamlKind::Map, kFields8, {}, nullptr, {}, YamlScalar::Plain};
// Used twice by the next table, for the upload and for the download limit, so both always offer
// the same three keys.
constexpr YamlField kFields9[] = {
    {"after-bytes", &kNode0}, {"bytes-per-sec", &kNode0}, {"burst-bytes-per-sec", &kNode0}
};
constexpr YamlSchema kNode29{YamlKind::Map, kFields9, {}, nullptr, {}, YamlScalar::Plain};
// The listener side of the reality settings; the proxy side is kFields54. The key short-id exists
// in both with a different shape: here it is a list, so its snippet opens a new line with "- ",
// there it is a scalar and the snippet ends after ": ".
constexpr YamlField kFields10[] = {
    {"dest", &kNode0}, {"private-key", &kNode0}, {"short-id", &kNode5}, {"server-names", &kNode5},
    {"max-time-difference", &kNode0}, {"proxy", &kNode6}, {"limit-fallback-upload", &kNode29},
    {"limit-fallback-download", &kNode29}
};
constexpr YamlSchema kNode30{YamlKind::Map, kFields10, {}, nullptr, {}, YamlScalar::Plain};
// The res-tls map of listeners. Proxies configure the same feature under restls-opts with
// kFields53, and the two tables have only password and restls-script in common.
constexpr YamlField kFields11[] = {
    {"enable", &kNode2}, {"dest", &kNode0}, {"password", &kNode0}, {"restls-script", &kNode0},
    {"min-record-len", &kNode0}, {"rate-limit", &kNode0}, {"proxy", &kNode6}
};
constexpr YamlSchema kNode31{YamlKind::Map, kFields11, {}, nullptr, {}, YamlScalar::Plain};
// Referred to from both levels of the xhttp options: from kFields64 itself and from the
// download-settings map nested in it.
constexpr YamlField kFields12[] = {
    {"max-concurrency", &kNode0}, {"max-connections", &kNode0}, {"c-max-reuse-times", &kNode0},
    {"h-max-request-times", &kNode0}, {"h-max-reusable-secs", &kNode0},
    {"h-keep-alive-period", &kNode0}
};
constexpr YamlSchema kNode32{YamlKind::Map, kFields12, {}, nullptr, {}, YamlScalar::Plain};
// Looks like kFields1 but the first key is "name" instead of "username", which is why shadow-tls
// users need their own node and cannot share kNode4.
constexpr YamlField kFields13[] = {{"name", &kNode0}, {"password", &kNode0}};
constexpr YamlSchema kNode33{YamlKind::Map, kFields13, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode34{YamlKind::List, {}, {}, &kNode33, {}, YamlScalar::Plain};
// One structure used in two ways by the shadow-tls map: directly for "handshake", and through the
// open map kNode36 for "handshake-for-server-name", where the user's own key comes first and
// "dest" and "proxy" stand one level deeper.
constexpr YamlField kFields14[] = {{"dest", &kNode0}, {"proxy", &kNode6}};
constexpr YamlSchema kNode35{YamlKind::Map, kFields14, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode36{YamlKind::Map, {}, {}, &kNode35, {}, YamlScalar::Plain};
constexpr std::string_view kValues14[] = {"authed", "all", "off"};
constexpr YamlSchema kNode37{YamlKind::Scalar, {}, {}, nullptr, kValues14, YamlScalar::Plain};
constexpr YamlField kFields15[] = {
    {"enable", &kNode2}, {"version", &kNode25}, {"password", &kNode0}, {"users", &kNode34},
    {"handshake", &kNode35}, {"handshake-for-server-name", &kNode36}, {"strict-mode", &kNode2},
    {"wildcard-sni", &kNode37}
};
constexpr YamlSchema kNode38{YamlKind::Map, kFields15, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues15[] = {"smux", "yamux", "h2mux"};
constexpr YamlSchema kNode39{YamlKind::Scalar, {}, {}, nullptr, kValues15, YamlScalar::Plain};
// The smux map of the ss, vmess, vless and trojan proxies. Listeners have a shorter counterpart,
// kNode15 under mux-option, which shares only "padding" and the brutal settings with it.
constexpr YamlField kFields16[] = {
    {"enabled", &kNode2}, {"protocol", &kNode39}, {"max-connections", &kNode0},
    {"min-streams", &kNode0}, {"max-streams", &kNode0}, {"padding", &kNode2},
    {"statistic", &kNode2}, {"only-tcp", &kNode2}, {"brutal-opts", &kNode14}
};
constexpr YamlSchema kNode40{YamlKind::Map, kFields16, {}, nullptr, {}, YamlScalar::Plain};
// The ws-opts map for the same three proxies that use grpc-opts. Listeners have no such map;
// theirs is the single key ws-path.
constexpr YamlField kFields17[] = {
    {"path", &kNode0}, {"headers", &kNode23}, {"max-early-data", &kNode0},
    {"early-data-header-name", &kNode0}, {"v2ray-http-upgrade", &kNode2},
    {"v2ray-http-upgrade-fast-open", &kNode2}
};
constexpr YamlSchema kNode41{YamlKind::Map, kFields17, {}, nullptr, {}, YamlScalar::Plain};
// Stacks of a tun device, used by the tun listener and by the top-level tun map. The ip-stack map
// of proxies has a separate list, kValues51, which offers "auto" and leaves out "mixed" and
// "system".
constexpr std::string_view kValues16[] = {"mixed", "system", "gvisor", "mips"};
constexpr YamlSchema kNode42{YamlKind::Scalar, {}, {}, nullptr, kValues16, YamlScalar::Plain};
// These are samples of the notation, not a closed set. The node is an element of a list, so
// completion reaches it after "- " or inside "[...]".
constexpr std::string_view kValues17[] = {"any:53", "tcp://any:53"};
constexpr YamlSchema kNode43{YamlKind::Scalar, {}, {}, nullptr, kValues17, YamlScalar::Plain};
constexpr YamlSchema kNode44{YamlKind::List, {}, {}, &kNode43, {}, YamlScalar::Plain};
// Names of rule providers, read from the document. The list around it serves route-address-set and
// route-exclude-address-set, whose plain counterparts route-address and route-exclude-address take
// free text through kNode5.
constexpr YamlSchema kNode45{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::RuleProvider};
constexpr YamlSchema kNode46{YamlKind::List, {}, {}, &kNode45, {}, YamlScalar::Plain};
// The key congestion-controller has two meanings in this schema. In the tun maps and in ip-stack
// it takes this list; in the quic-based listeners and proxies it takes kValues31, which spells its
// names differently, for example "new_reno" instead of "reno". Choose the node by the map, not by
// the key.
constexpr std::string_view kValues18[] = {"cubic", "reno", "bbr", "bbr3"};
constexpr YamlSchema kNode47{YamlKind::Scalar, {}, {}, nullptr, kValues18, YamlScalar::Plain};
// Three nodes deal with these two protocols and cannot be merged: this one is wrapped in a list
// for the "network" key of tunnels and listeners, kValues33 has the upper-case spelling that the
// mieru transport uses, and kValues57 is a single choice for the "proto" key of openvpn.
constexpr std::string_view kValues19[] = {"tcp", "udp"};
constexpr YamlSchema kNode48{YamlKind::Scalar, {}, {}, nullptr, kValues19, YamlScalar::Plain};
constexpr YamlSchema kNode49{YamlKind::List, {}, {}, &kNode48, {}, YamlScalar::Plain};
// Shared by simple-obfs in the shadowsocks listener and by obfs-opts in the snell listener; a mode
// added for one is offered for the other.
constexpr std::string_view kValues20[] = {"http", "tls"};
constexpr YamlSchema kNode50{YamlKind::Scalar, {}, {}, nullptr, kValues20, YamlScalar::Plain};
constexpr YamlField kFields18[] = {{"enable", &kNode2}, {"mode", &kNode50}};
constexpr YamlSchema kNode51{YamlKind::Map, kFields18, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues21[] = {"normal", "fast", "fast2", "fast3"};
constexpr YamlSchema kNode52{YamlKind::Scalar, {}, {}, nullptr, kValues21, YamlScalar::Plain};
// The kcp-tun map of the shadowsocks listener: an "enable" switch, a mode, and the 24 kcp settings
// that kFields8 also holds. The mode uses kNode52 rather than kNode22, so modes of other plugins
// are not suggested here.
constexpr YamlField kFields19[] = {
    {"enable", &kNode2}, {"mode", &kNode52}, {"key", &kNode0}, {"crypt", &kNode27},
    {"conn", &kNode0}, {"autoexpire", &kNode0}, {"scavengettl", &kNode0}, {"mtu", &kNode0},
    {"ratelimit", &kNode0}, {"sndwnd", &kNode0}, {"rcvwnd", &kNode0}, {"datashard", &kNode0},
    {"parityshard", &kNode0}, {"dscp", &kNode0}, {"nocomp", &kNode2}, {"acknodelay", &kNode2},
    {"nodelay", &kNode0}, {"interval", &kNode0}, {"resend", &kNode0}, {"nc", &kNode0},
    {"sockbuf", &kNode0}, {"smuxver", &kNode19}, {"smuxbuf", &kNode0}, {"framesize", &kNode0},
    {"streambuf", &kNode0}, {"keepalive", &kNode0}
};
constexpr YamlSchema kNode53{YamlKind::Map, kFields19, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues22[] = {"1", "2", "3", "4", "5"};
constexpr YamlSchema kNode54{YamlKind::Scalar, {}, {}, nullptr, kValues22, YamlScalar::Plain};
// The snell listener's obfs-opts. The snell proxy uses the same key with kFields69, which has
// further keys and modes, so an option meant for the proxy does not belong in this table.
constexpr YamlField kFields20[] = {{"mode", &kNode50}, {"host", &kNode0}};
constexpr YamlSchema kNode55{YamlKind::Map, kFields20, {}, nullptr, {}, YamlScalar::Plain};
// Users of a vmess listener. The vless table kFields27 has "flow" in place of "alterId"; each
// needs its own list node because a list has just one item type.
constexpr YamlField kFields21[] = {{"username", &kNode0}, {"uuid", &kNode0}, {"alterId", &kNode0}};
constexpr YamlSchema kNode56{YamlKind::Map, kFields21, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode57{YamlKind::List, {}, {}, &kNode56, {}, YamlScalar::Plain};
// A duration with a random part, referred to from three places: the two tlsmirror maps use it as
// defer-instance-derived-write-time, and the generator steps in kFields57 as wait-time.
constexpr YamlField kFields22[] = {
    {"base-nanoseconds", &kNode0}, {"uniform-random-multiplier-nanoseconds", &kNode0}
};
constexpr YamlSchema kNode58{YamlKind::Map, kFields22, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields23[] = {{"enabled", &kNode2}};
constexpr YamlSchema kNode59{YamlKind::Map, kFields23, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields24[] = {
    {"primary-ingress-outbound", &kNode0}, {"primary-egress-outbound", &kNode0}
};
constexpr YamlSchema kNode60{YamlKind::Map, kFields24, {}, nullptr, {}, YamlScalar::Plain};
// The listener's tlsmirror map. It shares six keys with the proxy's map in kFields59; "dest" and
// "proxy" exist only here, and embedded-traffic-generator only there. The nested maps for padding
// and enrolment are the same nodes on both sides.
constexpr YamlField kFields25[] = {
    {"primary-key", &kNode0}, {"dest", &kNode0}, {"proxy", &kNode6},
    {"explicit-nonce-ciphersuites", &kNode5}, {"defer-instance-derived-write-time", &kNode58},
    {"transport-layer-padding", &kNode59}, {"connection-enrolment", &kNode60},
    {"sequence-watermarking-enabled", &kNode2}
};
constexpr YamlSchema kNode61{YamlKind::Map, kFields25, {}, nullptr, {}, YamlScalar::Plain};
// The listener's mekya map. Its nine transport settings are repeated in kFields62 for the proxy,
// but the "kcp" key points to a different node: kNode13 here, which has an "enable" key, and
// kNode9 there, which has none.
constexpr YamlField kFields26[] = {
    {"enable", &kNode2}, {"url", &kNode0}, {"h2-pool-size", &kNode0}, {"max-write-delay", &kNode0},
    {"max-request-size", &kNode0}, {"polling-interval-initial", &kNode0},
    {"max-write-size", &kNode0}, {"max-write-duration-ms", &kNode0},
    {"max-simultaneous-write-connection", &kNode0}, {"packet-writing-buffer", &kNode0},
    {"kcp", &kNode13}
};
constexpr YamlSchema kNode62{YamlKind::Map, kFields26, {}, nullptr, {}, YamlScalar::Plain};
// A list of one still helps: the value is offered as soon as its beginning is typed, for vless
// users in a listener and for the vless proxy.
constexpr std::string_view kValues23[] = {"xtls-rprx-vision"};
constexpr YamlSchema kNode63{YamlKind::Scalar, {}, {}, nullptr, kValues23, YamlScalar::Plain};
constexpr YamlField kFields27[] = {{"username", &kNode0}, {"uuid", &kNode0}, {"flow", &kNode63}};
constexpr YamlSchema kNode64{YamlKind::Map, kFields27, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode65{YamlKind::List, {}, {}, &kNode64, {}, YamlScalar::Plain};
constexpr std::string_view kValues24[] = {"auto", "packet-up", "stream-up", "stream-one"};
constexpr YamlSchema kNode66{YamlKind::Scalar, {}, {}, nullptr, kValues24, YamlScalar::Plain};
constexpr std::string_view kValues25[] = {"repeat-x", "tokenish"};
constexpr YamlSchema kNode67{YamlKind::Scalar, {}, {}, nullptr, kValues25, YamlScalar::Plain};
constexpr std::string_view kValues26[] = {"path", "query", "header", "cookie"};
constexpr YamlSchema kNode68{YamlKind::Scalar, {}, {}, nullptr, kValues26, YamlScalar::Plain};
constexpr std::string_view kValues27[] = {"body", "header", "cookie"};
constexpr YamlSchema kNode69{YamlKind::Scalar, {}, {}, nullptr, kValues27, YamlScalar::Plain};
// The listener's half of the xhttp settings; kFields64 is the proxy's half. Many keys match, but
// no-sse-header, sc-stream-up-server-secs and sc-max-buffered-posts are only here. The key
// x-padding-placement is free text in this table and a choice from kValues46 in the other.
constexpr YamlField kFields28[] = {
    {"path", &kNode0}, {"host", &kNode0}, {"mode", &kNode66}, {"no-sse-header", &kNode2},
    {"x-padding-bytes", &kNode0}, {"x-padding-obfs-mode", &kNode2}, {"x-padding-key", &kNode0},
    {"x-padding-header", &kNode0}, {"x-padding-placement", &kNode0}, {"x-padding-method", &kNode67},
    {"uplink-http-method", &kNode0}, {"session-placement", &kNode68}, {"session-key", &kNode0},
    {"seq-placement", &kNode68}, {"seq-key", &kNode0}, {"uplink-data-placement", &kNode69},
    {"uplink-data-key", &kNode0}, {"uplink-chunk-size", &kNode0},
    {"sc-stream-up-server-secs", &kNode0}, {"sc-max-buffered-posts", &kNode0},
    {"sc-max-each-post-bytes", &kNode0}
};
constexpr YamlSchema kNode70{YamlKind::Map, kFields28, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues28[] = {
    "aes-128-gcm", "aes-192-gcm", "aes-256-gcm", "chacha20-ietf-poly1305", "xchacha20-ietf-poly1305"
};
constexpr YamlSchema kNode71{YamlKind::Scalar, {}, {}, nullptr, kValues28, YamlScalar::Plain};
// The same node appears under two names, ss-option in the trojan listener and ss-opts in the
// trojan proxy.
constexpr YamlField kFields29[] = {
    {"enabled", &kNode2}, {"method", &kNode71}, {"password", &kNode0}
};
constexpr YamlSchema kNode72{YamlKind::Map, kFields29, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues29[] = {"salamander", "gecko"};
constexpr YamlSchema kNode73{YamlKind::Scalar, {}, {}, nullptr, kValues29, YamlScalar::Plain};
constexpr std::string_view kValues30[] = {"conservative", "standard", "aggressive"};
constexpr YamlSchema kNode74{YamlKind::Scalar, {}, {}, nullptr, kValues30, YamlScalar::Plain};
// Twelve of these thirteen keys are repeated in kFields65 for the hysteria2 proxy. The remaining
// one, "proxy", is offered only in the listener.
constexpr YamlField kFields30[] = {
    {"enable", &kNode2}, {"server-url", &kNode0}, {"token", &kNode0}, {"realm-id", &kNode0},
    {"stun-servers", &kNode5}, {"sni", &kNode0}, {"alpn", &kNode5}, {"fingerprint", &kNode0},
    {"proxy", &kNode6}, {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0},
    {"certificate", &kNode0}, {"private-key", &kNode0}
};
constexpr YamlSchema kNode75{YamlKind::Map, kFields30, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues31[] = {"bbr", "cubic", "new_reno", "bbr_meta_v1", "bbr_meta_v2"};
constexpr YamlSchema kNode76{YamlKind::Scalar, {}, {}, nullptr, kValues31, YamlScalar::Plain};
// Only the shadowquic listener refers to this map, under jls-upstream.
constexpr YamlField kFields31[] = {
    {"addr", &kNode0}, {"sni", &kNode0}, {"proxy", &kNode6}, {"rate-limit", &kNode0}
};
constexpr YamlSchema kNode77{YamlKind::Map, kFields31, {}, nullptr, {}, YamlScalar::Plain};
// Used as a list by the quic-versions key of the shadowquic listener and the shadowquic proxy, so
// several versions can be named at once.
constexpr std::string_view kValues32[] = {"v1", "v2"};
constexpr YamlSchema kNode78{YamlKind::Scalar, {}, {}, nullptr, kValues32, YamlScalar::Plain};
constexpr YamlSchema kNode79{YamlKind::List, {}, {}, &kNode78, {}, YamlScalar::Plain};
constexpr std::string_view kValues33[] = {"TCP", "UDP"};
constexpr YamlSchema kNode80{YamlKind::Scalar, {}, {}, nullptr, kValues33, YamlScalar::Plain};
constexpr std::string_view kValues34[] = {"aes-128-gcm", "chacha20-poly1305", "none"};
constexpr YamlSchema kNode81{YamlKind::Scalar, {}, {}, nullptr, kValues34, YamlScalar::Plain};
// Shared, like the aead-method values above it, by the sudoku listener and the sudoku proxy.
constexpr std::string_view kValues35[] = {
    "prefer_ascii", "prefer_entropy", "up_ascii_down_entropy", "up_entropy_down_ascii"
};
constexpr YamlSchema kNode82{YamlKind::Scalar, {}, {}, nullptr, kValues35, YamlScalar::Plain};
// Four tables use this list: the httpmask maps of both sides under "mode", and the sudoku listener
// and proxy directly under http-mask-mode.
constexpr std::string_view kValues36[] = {"legacy", "stream", "poll", "auto", "ws"};
constexpr YamlSchema kNode83{YamlKind::Scalar, {}, {}, nullptr, kValues36, YamlScalar::Plain};
constexpr YamlField kFields32[] = {
    {"disable", &kNode2}, {"mode", &kNode83}, {"path-root", &kNode0}
};
constexpr YamlSchema kNode84{YamlKind::Map, kFields32, {}, nullptr, {}, YamlScalar::Plain};
// Keys that listeners have in common, whatever their type. "type" has to be among them because
// completion reads it to find the variant, and with no type written yet these seven keys are what
// a new listener starts from.
constexpr YamlField kFields33[] = {
    {"name", &kNode0}, {"type", &kNode10}, {"port", &kNode0}, {"listen", &kNode0},
    {"routing-mark", &kNode0}, {"rule", &kNode11}, {"proxy", &kNode6}
};
// Shared by the mixed and socks listeners. kFields35 is the same table without "udp" for the http
// listener, so a certificate or authentication key that suits all three must be added in both.
constexpr YamlField kFields34[] = {
    {"users", &kNode4}, {"udp", &kNode2}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"reality-config", &kNode30}
};
constexpr YamlField kFields35[] = {
    {"users", &kNode4}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"reality-config", &kNode30}
};
// The tproxy listener adds a single key, while the redir variant adds none and therefore needs no
// table.
constexpr YamlField kFields36[] = {{"udp", &kNode2}};
// The tun listener. It repeats the top-level tun map in kFields106 key for key, with one
// difference: this table begins with inet4-address where the other begins with "enable". The two
// are separate arrays, so a new tun setting has to be entered in both to be offered in both
// places.
constexpr YamlField kFields37[] = {
    {"inet4-address", &kNode5}, {"stack", &kNode42}, {"device", &kNode0}, {"dns-hijack", &kNode44},
    {"auto-route", &kNode2}, {"auto-redirect", &kNode2}, {"auto-detect-interface", &kNode2},
    {"strict-route", &kNode2}, {"mtu", &kNode0}, {"gso", &kNode2}, {"gso-max-size", &kNode0},
    {"udp-timeout", &kNode0}, {"endpoint-independent-nat", &kNode2},
    {"disable-icmp-forwarding", &kNode2}, {"iproute2-table-index", &kNode0},
    {"iproute2-rule-index", &kNode0}, {"route-address", &kNode5},
    {"route-exclude-address", &kNode5}, {"route-address-set", &kNode46},
    {"route-exclude-address-set", &kNode46}, {"include-interface", &kNode5},
    {"exclude-interface", &kNode5}, {"include-uid", &kNode5}, {"include-uid-range", &kNode5},
    {"exclude-uid", &kNode5}, {"exclude-uid-range", &kNode5}, {"include-android-user", &kNode5},
    {"include-package", &kNode5}, {"exclude-package", &kNode5}, {"inet6-address", &kNode5},
    {"inet4-route-address", &kNode5}, {"inet6-route-address", &kNode5},
    {"inet4-route-exclude-address", &kNode5}, {"inet6-route-exclude-address", &kNode5},
    {"loopback-address", &kNode5}, {"auto-redirect-input-mark", &kNode0},
    {"auto-redirect-output-mark", &kNode0}, {"auto-redirect-iproute2-fallback-rule-index", &kNode0},
    {"exclude-src-port", &kNode5}, {"exclude-src-port-range", &kNode5},
    {"exclude-dst-port", &kNode5}, {"exclude-dst-port-range", &kNode5},
    {"include-mac-address", &kNode5}, {"exclude-mac-address", &kNode5}, {"icmp-timeout", &kNode0},
    {"congestion-controller", &kNode47}, {"file-descriptor", &kNode0}, {"recvmsgx", &kNode2},
    {"sendmsgx", &kNode2}
};
// The tunnel listener takes its address and outbound from the common keys, so only these two
// remain. The entries of the top-level "tunnels" list have no common table and carry "address" and
// "proxy" themselves in kFields111.
constexpr YamlField kFields38[] = {{"network", &kNode49}, {"target", &kNode0}};
// Listener wrappers are called shadow-tls, res-tls and jls-config, while the proxy tables say
// shadow-tls-opts, restls-opts and jls-opts. The nodes behind them differ as well, so a listener
// table must not refer to the proxy nodes.
constexpr YamlField kFields39[] = {
    {"password", &kNode0}, {"cipher", &kNode18}, {"udp", &kNode2}, {"mux-option", &kNode15},
    {"shadow-tls", &kNode38}, {"res-tls", &kNode31}, {"jls-config", &kNode7},
    {"simple-obfs", &kNode51}, {"kcp-tun", &kNode53}
};
constexpr YamlField kFields40[] = {
    {"psk", &kNode0}, {"version", &kNode54}, {"udp", &kNode2}, {"obfs-opts", &kNode55},
    {"shadow-tls", &kNode38}, {"res-tls", &kNode31}, {"jls-config", &kNode7}
};
// Transports of a vmess listener are told apart by their own keys, such as ws-path,
// grpc-service-name or mkcp-config. The proxy works differently: there the "network" key names the
// transport and one map of options belongs to each.
constexpr YamlField kFields41[] = {
    {"users", &kNode57}, {"ws-path", &kNode0}, {"grpc-service-name", &kNode0},
    {"certificate", &kNode0}, {"private-key", &kNode0}, {"client-auth-type", &kNode12},
    {"client-auth-cert", &kNode0}, {"ech-key", &kNode0}, {"shadow-tls", &kNode38},
    {"res-tls", &kNode31}, {"jls-config", &kNode7}, {"reality-config", &kNode30},
    {"mux-option", &kNode15}, {"tlsmirror-config", &kNode61}, {"mekya-config", &kNode62},
    {"mkcp-config", &kNode13}
};
// Compared with vmess this table has its own user list with "flow", and it adds decryption,
// allow-insecure and xhttp-config.
constexpr YamlField kFields42[] = {
    {"users", &kNode65}, {"decryption", &kNode0}, {"allow-insecure", &kNode2}, {"ws-path", &kNode0},
    {"grpc-service-name", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"shadow-tls", &kNode38}, {"res-tls", &kNode31}, {"jls-config", &kNode7},
    {"reality-config", &kNode30}, {"mux-option", &kNode15}, {"xhttp-config", &kNode70}
};
constexpr YamlField kFields43[] = {
    {"users", &kNode4}, {"allow-insecure", &kNode2}, {"ws-path", &kNode0},
    {"grpc-service-name", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"shadow-tls", &kNode38}, {"res-tls", &kNode31}, {"jls-config", &kNode7},
    {"reality-config", &kNode30}, {"mux-option", &kNode15}, {"ss-option", &kNode72}
};
// Here "users" is the open map kNode23, so an entry has the form "name: password". The trojan
// table above uses kNode4 for the same key, where an entry is a list item with username and
// password. The snippet for the key follows from this: a tab for the map, a tab and "- " for the
// list.
constexpr YamlField kFields44[] = {
    {"users", &kNode23}, {"obfs", &kNode73}, {"obfs-password", &kNode0},
    {"obfs-min-packet-size", &kNode0}, {"obfs-max-packet-size", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0},
    {"ech-key", &kNode0}, {"alpn", &kNode5}, {"up", &kNode0}, {"down", &kNode0},
    {"ignore-client-bandwidth", &kNode2}, {"masquerade", &kNode0}, {"max-idle-time", &kNode0},
    {"cwnd", &kNode0}, {"bbr-profile", &kNode74}, {"udp-mtu", &kNode0}, {"mux-option", &kNode15},
    {"initial-stream-receive-window", &kNode0}, {"max-stream-receive-window", &kNode0},
    {"initial-connection-receive-window", &kNode0}, {"max-connection-receive-window", &kNode0},
    {"realm-opts", &kNode75}
};
constexpr YamlField kFields45[] = {
    {"token", &kNode0}, {"max-realms", &kNode0}, {"max-realms-per-ip", &kNode0},
    {"trusted-proxy-header", &kNode0}, {"realm-name-pattern", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0},
    {"ech-key", &kNode0}, {"alpn", &kNode5}
};
// Accepts both a list of tokens and an open map of users. The older-looking top-level key
// tuic-server has a table of its own, kFields112, with fewer keys, for example without bbr-profile
// and mux-option.
constexpr YamlField kFields46[] = {
    {"token", &kNode5}, {"users", &kNode23}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"alpn", &kNode5}, {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74},
    {"cwnd", &kNode0}, {"max-idle-time", &kNode0}, {"authentication-timeout", &kNode0},
    {"max-udp-relay-packet-size", &kNode0}, {"mux-option", &kNode15}
};
constexpr YamlField kFields47[] = {
    {"users", &kNode4}, {"jls-upstream", &kNode77}, {"alpn", &kNode5}, {"quic-versions", &kNode79},
    {"zero-rtt", &kNode2}, {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74},
    {"cwnd", &kNode0}, {"up", &kNode0}, {"down", &kNode0}, {"ignore-client-bandwidth", &kNode2},
    {"max-idle-time", &kNode0}, {"max-datagram-frame-size", &kNode0}, {"recv-window-conn", &kNode0},
    {"recv-window", &kNode0}, {"disable-mtu-discovery", &kNode2}, {"mux-option", &kNode15}
};
constexpr YamlField kFields48[] = {
    {"users", &kNode23}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"shadow-tls", &kNode38}, {"res-tls", &kNode31}, {"jls-config", &kNode7},
    {"allow-insecure", &kNode2}, {"padding-scheme", &kNode0}
};
constexpr YamlField kFields49[] = {
    {"transport", &kNode80}, {"users", &kNode23}, {"traffic-pattern", &kNode0},
    {"user-hint-is-mandatory", &kNode2}
};
// The HTTP mask can be described by flat keys such as http-mask-mode and path-root or by the
// nested httpmask map. Both forms are listed, and a flat key is still offered when the nested map
// is present, since only keys already written at the same level are left out.
constexpr YamlField kFields50[] = {
    {"key", &kNode0}, {"aead-method", &kNode81}, {"padding-min", &kNode0}, {"padding-max", &kNode0},
    {"handshake-timeout", &kNode0}, {"table-type", &kNode82}, {"custom-table", &kNode0},
    {"custom-tables", &kNode5}, {"enable-pure-downlink", &kNode2}, {"disable-http-mask", &kNode2},
    {"http-mask-mode", &kNode83}, {"path-root", &kNode0}, {"fallback", &kNode0},
    {"httpmask", &kNode84}, {"mux-option", &kNode15}
};
constexpr YamlField kFields51[] = {
    {"users", &kNode4}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-auth-type", &kNode12}, {"client-auth-cert", &kNode0}, {"ech-key", &kNode0},
    {"network", &kNode49}, {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74},
    {"cwnd", &kNode0}
};
// Ties each listener type to its additional keys. The names must equal the entries of kValues2,
// because the text the user wrote after "type:" is what selects a variant. An entry of {} says
// that the type is known and adds nothing, as for redir.
constexpr YamlVariant kVariants0[] = {
    {"mixed", kFields34},
    {"socks", kFields34},
    {"http", kFields35},
    {"redir", {}},
    {"tproxy", kFields36},
    {"tun", kFields37},
    {"tunnel", kFields38},
    {"shadowsocks", kFields39},
    {"snell", kFields40},
    {"vmess", kFields41},
    {"vless", kFields42},
    {"trojan", kFields43},
    {"hysteria2", kFields44},
    {"hysteria2-realm", kFields45},
    {"tuic", kFields46},
    {"shadowquic", kFields47},
    {"anytls", kFields48},
    {"mieru", kFields49},
    {"sudoku", kFields50},
    {"trusttunnel", kFields51},
};
// The one listener node: common fields and variants together. With "type: tun" an entry is
// described by kFields33 plus kFields37, with "type: redir" by kFields33 alone.
constexpr YamlSchema kNode85{YamlKind::Map, kFields33, kVariants0, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues37[] = {
    "aes-128-ctr", "aes-192-ctr", "aes-256-ctr", "aes-128-cfb", "aes-192-cfb", "aes-256-cfb",
    "rc4-md5", "chacha20-ietf", "xchacha20", "chacha20", "none"
};
constexpr YamlSchema kNode86{YamlKind::Scalar, {}, {}, nullptr, kValues37, YamlScalar::Plain};
// These two lists belong to the ssr proxy, under "obfs" and "protocol". The smux and hysteria
// tables also have a "protocol" key, each with a list of its own.
constexpr std::string_view kValues38[] = {
    "plain", "http_simple", "http_post", "random_head", "tls1.2_ticket_auth",
    "tls1.2_ticket_fastauth"
};
constexpr YamlSchema kNode87{YamlKind::Scalar, {}, {}, nullptr, kValues38, YamlScalar::Plain};
constexpr std::string_view kValues39[] = {
    "origin", "auth_sha1_v4", "auth_aes128_md5", "auth_aes128_sha1", "auth_chain_a", "auth_chain_b"
};
constexpr YamlSchema kNode88{YamlKind::Scalar, {}, {}, nullptr, kValues39, YamlScalar::Plain};
constexpr std::string_view kValues40[] = {
    "auto", "none", "zero", "aes-128-gcm", "chacha20-poly1305", "aes-128-cfb"
};
constexpr YamlSchema kNode89{YamlKind::Scalar, {}, {}, nullptr, kValues40, YamlScalar::Plain};
// Shared by the vmess and vless proxies.
constexpr std::string_view kValues41[] = {"packetaddr", "xudp"};
constexpr YamlSchema kNode90{YamlKind::Scalar, {}, {}, nullptr, kValues41, YamlScalar::Plain};
// Suggested protocols for the alpn key of the proxies from vmess to tuic and of download-settings.
// Elsewhere alpn refers to kNode5, a list of free text, so no protocol is suggested there: in the
// listeners, in plugin-opts, and in the shadowquic and trusttunnel proxies.
constexpr std::string_view kValues42[] = {"h2", "http/1.1", "h3"};
constexpr YamlSchema kNode91{YamlKind::Scalar, {}, {}, nullptr, kValues42, YamlScalar::Plain};
constexpr YamlSchema kNode92{YamlKind::List, {}, {}, &kNode91, {}, YamlScalar::Plain};
constexpr YamlField kFields52[] = {{"password", &kNode0}, {"version", &kNode25}};
constexpr YamlSchema kNode93{YamlKind::Map, kFields52, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields53[] = {
    {"password", &kNode0}, {"version-hint", &kNode26}, {"restls-script", &kNode0}
};
constexpr YamlSchema kNode94{YamlKind::Map, kFields53, {}, nullptr, {}, YamlScalar::Plain};
// The proxy side of reality, used by vmess, vless, trojan and download-settings. The anytls proxy
// does not refer to it, although it takes the neighbouring shadow-tls, restls and jls maps.
constexpr YamlField kFields54[] = {
    {"public-key", &kNode0}, {"short-id", &kNode0}, {"support-x25519mlkem768", &kNode2}
};
constexpr YamlSchema kNode95{YamlKind::Map, kFields54, {}, nullptr, {}, YamlScalar::Plain};
// A header entry may hold one value or a list, hence both "value" and "values". Headers are a list
// of such maps here, unlike the open maps kNode23 and kNode106 used for headers elsewhere.
constexpr YamlField kFields55[] = {{"name", &kNode0}, {"value", &kNode0}, {"values", &kNode5}};
constexpr YamlSchema kNode96{YamlKind::Map, kFields55, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode97{YamlKind::List, {}, {}, &kNode96, {}, YamlScalar::Plain};
constexpr YamlField kFields56[] = {{"weight", &kNode0}, {"goto-location", &kNode0}};
constexpr YamlSchema kNode98{YamlKind::Map, kFields56, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode99{YamlKind::List, {}, {}, &kNode98, {}, YamlScalar::Plain};
// The deepest part of the tree. For a vmess proxy the path runs through tlsmirror-opts,
// embedded-traffic-generator, steps, a list item, next-step and another list item before it
// reaches "weight". Every level needs its own node, and list nodes such as kNode99 and kNode101
// stand between the maps.
constexpr YamlField kFields57[] = {
    {"name", &kNode0}, {"host", &kNode0}, {"path", &kNode0}, {"method", &kNode0},
    {"headers", &kNode97}, {"next-step", &kNode99}, {"connection-ready", &kNode2},
    {"connection-recall-exit", &kNode2}, {"wait-time", &kNode58},
    {"h2-do-not-wait-for-download-finish", &kNode2}
};
constexpr YamlSchema kNode100{YamlKind::Map, kFields57, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode101{YamlKind::List, {}, {}, &kNode100, {}, YamlScalar::Plain};
constexpr YamlField kFields58[] = {{"steps", &kNode101}};
constexpr YamlSchema kNode102{YamlKind::Map, kFields58, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields59[] = {
    {"primary-key", &kNode0}, {"explicit-nonce-ciphersuites", &kNode5},
    {"defer-instance-derived-write-time", &kNode58}, {"transport-layer-padding", &kNode59},
    {"connection-enrolment", &kNode60}, {"embedded-traffic-generator", &kNode102},
    {"sequence-watermarking-enabled", &kNode2}
};
constexpr YamlSchema kNode103{YamlKind::Map, kFields59, {}, nullptr, {}, YamlScalar::Plain};
// The transports of a vmess proxy. Vless and trojan have lists of their own, kValues45 and
// kValues48, because they support different sets: "xhttp" is only in the vless list, and trojan is
// limited to three. A new transport needs its name in the right list and its options map in the
// matching proxy table.
constexpr std::string_view kValues43[] = {"tcp", "ws", "http", "h2", "grpc", "mekya", "mkcp"};
constexpr YamlSchema kNode104{YamlKind::Scalar, {}, {}, nullptr, kValues43, YamlScalar::Plain};
constexpr std::string_view kValues44[] = {"GET", "POST"};
constexpr YamlSchema kNode105{YamlKind::Scalar, {}, {}, nullptr, kValues44, YamlScalar::Plain};
// An open map whose values are lists. After "Name: " a plain word gets no suggestion, since a list
// node answers only to "[" on the same line or "- " on the next. It serves the headers in
// http-opts and the "header" key of both provider kinds.
constexpr YamlSchema kNode106{YamlKind::Map, {}, {}, &kNode5, {}, YamlScalar::Plain};
constexpr YamlField kFields60[] = {
    {"method", &kNode105}, {"path", &kNode5}, {"headers", &kNode106}
};
constexpr YamlSchema kNode107{YamlKind::Map, kFields60, {}, nullptr, {}, YamlScalar::Plain};
// In h2-opts the host is a list and the path a scalar, while http-opts has a list of paths. The
// two maps look alike, but their nodes cannot be exchanged.
constexpr YamlField kFields61[] = {{"host", &kNode5}, {"path", &kNode0}};
constexpr YamlSchema kNode108{YamlKind::Map, kFields61, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields62[] = {
    {"url", &kNode0}, {"h2-pool-size", &kNode0}, {"max-write-delay", &kNode0},
    {"max-request-size", &kNode0}, {"polling-interval-initial", &kNode0},
    {"max-write-size", &kNode0}, {"max-write-duration-ms", &kNode0},
    {"max-simultaneous-write-connection", &kNode0}, {"packet-writing-buffer", &kNode0},
    {"kcp", &kNode9}
};
constexpr YamlSchema kNode109{YamlKind::Map, kFields62, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues45[] = {"tcp", "ws", "http", "h2", "grpc", "xhttp"};
constexpr YamlSchema kNode110{YamlKind::Scalar, {}, {}, nullptr, kValues45, YamlScalar::Plain};
constexpr std::string_view kValues46[] = {"queryInHeader", "header", "cookie", "query"};
constexpr YamlSchema kNode111{YamlKind::Scalar, {}, {}, nullptr, kValues46, YamlScalar::Plain};
// Entries that differ only in case are different values: "hex" and "HEX", or the three spellings
// of "alphabet". Removing them as duplicates would take away choices.
constexpr std::string_view kValues47[] = {
    "uuid", "number", "hex", "HEX", "alphabet", "Alphabet", "ALPHABET", "base36", "BASE36", "Base62"
};
constexpr YamlSchema kNode112{YamlKind::Scalar, {}, {}, nullptr, kValues47, YamlScalar::Plain};
// Describes a second connection for downloads, which is why it repeats server, port and the TLS
// keys found in the proxy tables. It has no download-settings key of its own, so the nesting ends
// at this level.
constexpr YamlField kFields63[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"path", &kNode0}, {"host", &kNode0},
    {"headers", &kNode23}, {"reuse-settings", &kNode32}, {"tls", &kNode2}, {"servername", &kNode0},
    {"client-fingerprint", &kNode20}, {"alpn", &kNode92}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"fingerprint", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"ech-opts", &kNode24}, {"shadow-tls-opts", &kNode93},
    {"restls-opts", &kNode94}, {"jls-opts", &kNode3}, {"reality-opts", &kNode95}
};
constexpr YamlSchema kNode113{YamlKind::Map, kFields63, {}, nullptr, {}, YamlScalar::Plain};
// The proxy's half of the xhttp settings. Against kFields28 it adds headers, no-grpc-header, the
// session-table and session-length keys, sc-min-posts-interval-ms, reuse-settings and
// download-settings. Keys with the same name mostly point to the same nodes, so the value lists
// need changing only once.
constexpr YamlField kFields64[] = {
    {"path", &kNode0}, {"host", &kNode0}, {"mode", &kNode66}, {"headers", &kNode23},
    {"no-grpc-header", &kNode2}, {"x-padding-bytes", &kNode0}, {"x-padding-obfs-mode", &kNode2},
    {"x-padding-key", &kNode0}, {"x-padding-header", &kNode0}, {"x-padding-placement", &kNode111},
    {"x-padding-method", &kNode67}, {"uplink-http-method", &kNode0},
    {"session-placement", &kNode68}, {"session-key", &kNode0}, {"session-table", &kNode112},
    {"session-length", &kNode0}, {"seq-placement", &kNode68}, {"seq-key", &kNode0},
    {"uplink-data-placement", &kNode69}, {"uplink-data-key", &kNode0},
    {"uplink-chunk-size", &kNode0}, {"sc-max-each-post-bytes", &kNode0},
    {"sc-min-posts-interval-ms", &kNode0}, {"reuse-settings", &kNode32},
    {"download-settings", &kNode113}
};
constexpr YamlSchema kNode114{YamlKind::Map, kFields64, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues48[] = {"tcp", "ws", "grpc"};
constexpr YamlSchema kNode115{YamlKind::Scalar, {}, {}, nullptr, kValues48, YamlScalar::Plain};
// Equal to kFields30 except for the missing "proxy" key; a change to one of them usually concerns
// the other.
constexpr YamlField kFields65[] = {
    {"enable", &kNode2}, {"server-url", &kNode0}, {"token", &kNode0}, {"realm-id", &kNode0},
    {"stun-servers", &kNode5}, {"sni", &kNode0}, {"alpn", &kNode5}, {"fingerprint", &kNode0},
    {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}
};
constexpr YamlSchema kNode116{YamlKind::Map, kFields65, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues49[] = {"udp", "wechat-video", "faketcp"};
constexpr YamlSchema kNode117{YamlKind::Scalar, {}, {}, nullptr, kValues49, YamlScalar::Plain};
constexpr std::string_view kValues50[] = {"native", "quic"};
constexpr YamlSchema kNode118{YamlKind::Scalar, {}, {}, nullptr, kValues50, YamlScalar::Plain};
constexpr std::string_view kValues51[] = {"auto", "gvisor", "mips"};
constexpr YamlSchema kNode119{YamlKind::Scalar, {}, {}, nullptr, kValues51, YamlScalar::Plain};
// The ip-stack map of the wireguard, masque, openvpn and zerotier proxies. Its
// congestion-controller takes the names of the tun maps, not those of the quic-based proxies.
constexpr YamlField kFields66[] = {{"mode", &kNode119}, {"congestion-controller", &kNode47}};
constexpr YamlSchema kNode120{YamlKind::Map, kFields66, {}, nullptr, {}, YamlScalar::Plain};
// One entry of the wireguard "peers" list. The same six keys exist directly in kFields82, so a
// single peer can be written without the list. The easytier proxy has a "peers" key too, but there
// the entries are free text.
constexpr YamlField kFields67[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"public-key", &kNode0}, {"pre-shared-key", &kNode0},
    {"reserved", &kNode5}, {"allowed-ips", &kNode5}
};
constexpr YamlSchema kNode121{YamlKind::Map, kFields67, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode122{YamlKind::List, {}, {}, &kNode121, {}, YamlScalar::Plain};
// Only the last two keys are switches with suggested values; the others are free text, for which
// completion offers words of the document.
constexpr YamlField kFields68[] = {
    {"jc", &kNode0}, {"jmin", &kNode0}, {"jmax", &kNode0}, {"s1", &kNode0}, {"s2", &kNode0},
    {"h1", &kNode0}, {"h2", &kNode0}, {"h3", &kNode0}, {"h4", &kNode0}, {"version", &kNode0},
    {"s3", &kNode0}, {"s4", &kNode0}, {"i1", &kNode0}, {"i2", &kNode0}, {"i3", &kNode0},
    {"i4", &kNode0}, {"i5", &kNode0}, {"header-protection-key", &kNode0},
    {"content-padding-addition", &kNode0}, {"rekey-after-time", &kNode0},
    {"rekey-timeout", &kNode0}, {"reject-after-time", &kNode0}, {"keepalive-timeout", &kNode0},
    {"max-handshake-attempts", &kNode0}, {"random-trailers", &kNode2}, {"disable-cookies", &kNode2}
};
constexpr YamlSchema kNode123{YamlKind::Map, kFields68, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues52[] = {"http", "tls", "shadow-tls", "restls", "jls"};
constexpr YamlSchema kNode124{YamlKind::Scalar, {}, {}, nullptr, kValues52, YamlScalar::Plain};
// Options for all modes of the snell proxy's obfs-opts in one table. The choice is made by "mode",
// which does not narrow the keys, so a user of "tls" is also offered version-hint and
// restls-script.
constexpr YamlField kFields69[] = {
    {"mode", &kNode124}, {"host", &kNode0}, {"alpn", &kNode5}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"username", &kNode0}, {"password", &kNode0}, {"version", &kNode25}, {"fingerprint", &kNode0},
    {"version-hint", &kNode26}, {"restls-script", &kNode0}
};
constexpr YamlSchema kNode125{YamlKind::Map, kFields69, {}, nullptr, {}, YamlScalar::Plain};
// The upper-case constants are offered as complete strings, prefix included; they serve the
// multiplexing and handshake-mode keys of the mieru proxy.
constexpr std::string_view kValues53[] = {
    "MULTIPLEXING_DEFAULT", "MULTIPLEXING_OFF", "MULTIPLEXING_LOW", "MULTIPLEXING_MIDDLE",
    "MULTIPLEXING_HIGH"
};
constexpr YamlSchema kNode126{YamlKind::Scalar, {}, {}, nullptr, kValues53, YamlScalar::Plain};
constexpr std::string_view kValues54[] = {
    "HANDSHAKE_DEFAULT", "HANDSHAKE_STANDARD", "HANDSHAKE_NO_WAIT"
};
constexpr YamlSchema kNode127{YamlKind::Scalar, {}, {}, nullptr, kValues54, YamlScalar::Plain};
constexpr std::string_view kValues55[] = {"off", "auto", "on"};
constexpr YamlSchema kNode128{YamlKind::Scalar, {}, {}, nullptr, kValues55, YamlScalar::Plain};
// The proxy's httpmask map. It holds the three keys of the listener's kFields32 and adds tls, host
// and multiplex.
constexpr YamlField kFields70[] = {
    {"disable", &kNode2}, {"mode", &kNode83}, {"tls", &kNode2}, {"host", &kNode0},
    {"path-root", &kNode0}, {"multiplex", &kNode128}
};
constexpr YamlSchema kNode129{YamlKind::Map, kFields70, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues56[] = {"h2", "h3-l4proxy"};
constexpr YamlSchema kNode130{YamlKind::Scalar, {}, {}, nullptr, kValues56, YamlScalar::Plain};
constexpr std::string_view kValues57[] = {"udp", "tcp"};
constexpr YamlSchema kNode131{YamlKind::Scalar, {}, {}, nullptr, kValues57, YamlScalar::Plain};
constexpr std::string_view kValues58[] = {"tun"};
constexpr YamlSchema kNode132{YamlKind::Scalar, {}, {}, nullptr, kValues58, YamlScalar::Plain};
constexpr std::string_view kValues59[] = {"0", "1"};
constexpr YamlSchema kNode133{YamlKind::Scalar, {}, {}, nullptr, kValues59, YamlScalar::Plain};
// Upper-case names for openvpn, separate from the lower-case cipher lists above. The scalar node
// serves "cipher" and data-ciphers-fallback, and the list around it serves data-ciphers, where
// several may be named.
constexpr std::string_view kValues60[] = {
    "AES-128-GCM", "AES-192-GCM", "AES-256-GCM", "AES-128-CBC", "AES-192-CBC", "AES-256-CBC",
    "CHACHA20-POLY1305"
};
constexpr YamlSchema kNode134{YamlKind::Scalar, {}, {}, nullptr, kValues60, YamlScalar::Plain};
constexpr YamlSchema kNode135{YamlKind::List, {}, {}, &kNode134, {}, YamlScalar::Plain};
constexpr std::string_view kValues61[] = {"MD5", "SHA1", "SHA256", "SHA384", "SHA512"};
constexpr YamlSchema kNode136{YamlKind::Scalar, {}, {}, nullptr, kValues61, YamlScalar::Plain};
constexpr std::string_view kValues62[] = {"yes", "adaptive"};
constexpr YamlSchema kNode137{YamlKind::Scalar, {}, {}, nullptr, kValues62, YamlScalar::Plain};
// An entry of the zerotier "orbit" list. The list node is needed between the key and this map, so
// that completion offers the two keys only inside an item.
constexpr YamlField kFields71[] = {{"world", &kNode0}, {"seed", &kNode0}};
constexpr YamlSchema kNode138{YamlKind::Map, kFields71, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode139{YamlKind::List, {}, {}, &kNode138, {}, YamlScalar::Plain};
constexpr std::string_view kValues63[] = {"auto", "force", "disable"};
constexpr YamlSchema kNode140{YamlKind::Scalar, {}, {}, nullptr, kValues63, YamlScalar::Plain};
// Just two keys are common to all proxies. Server and port are not among them, because types such
// as direct, tailscale or rematch have neither; they are repeated in the tables that need them.
// Until "type" is written, a new proxy entry therefore has only these two to offer.
constexpr YamlField kFields72[] = {{"name", &kNode0}, {"type", &kNode16}};
// The first nine keys, from "server" to dialer-proxy, form a block that many of the following
// tables repeat. Field tables cannot include one another, so a new general dial option has to be
// added to each table whose type supports it. The tables differ on purpose: hysteria2, for one,
// has no udp, tfo or mptcp.
constexpr YamlField kFields73[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"cipher", &kNode18}, {"password", &kNode0},
    {"udp-over-tcp", &kNode2}, {"udp-over-tcp-version", &kNode19}, {"client-fingerprint", &kNode20},
    {"plugin", &kNode21}, {"plugin-opts", &kNode28}, {"smux", &kNode40}
};
constexpr YamlField kFields74[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"cipher", &kNode86}, {"password", &kNode0}, {"obfs", &kNode87},
    {"obfs-param", &kNode0}, {"protocol", &kNode88}, {"protocol-param", &kNode0}
};
// The options of all transports are listed side by side, from ws-opts to mekya-opts. The value of
// "network" does not narrow them, because only "type" selects a variant, so grpc-opts is also
// offered after "network: ws".
constexpr YamlField kFields75[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"uuid", &kNode0}, {"alterId", &kNode0}, {"cipher", &kNode89},
    {"packet-encoding", &kNode90}, {"global-padding", &kNode2}, {"authenticated-length", &kNode2},
    {"tls", &kNode2}, {"servername", &kNode0}, {"client-fingerprint", &kNode20}, {"alpn", &kNode92},
    {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0}, {"fingerprint", &kNode0},
    {"certificate", &kNode0}, {"private-key", &kNode0}, {"ech-opts", &kNode24},
    {"shadow-tls-opts", &kNode93}, {"restls-opts", &kNode94}, {"jls-opts", &kNode3},
    {"reality-opts", &kNode95}, {"tlsmirror-opts", &kNode103}, {"network", &kNode104},
    {"ws-opts", &kNode41}, {"http-opts", &kNode107}, {"h2-opts", &kNode108}, {"grpc-opts", &kNode1},
    {"mkcp-opts", &kNode9}, {"mekya-opts", &kNode109}, {"smux", &kNode40}
};
constexpr YamlField kFields76[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"uuid", &kNode0}, {"flow", &kNode63}, {"encryption", &kNode0},
    {"packet-encoding", &kNode90}, {"tls", &kNode2}, {"servername", &kNode0},
    {"client-fingerprint", &kNode20}, {"alpn", &kNode92}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"fingerprint", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"ech-opts", &kNode24}, {"shadow-tls-opts", &kNode93},
    {"restls-opts", &kNode94}, {"jls-opts", &kNode3}, {"reality-opts", &kNode95},
    {"network", &kNode110}, {"ws-opts", &kNode41}, {"http-opts", &kNode107}, {"h2-opts", &kNode108},
    {"grpc-opts", &kNode1}, {"xhttp-opts", &kNode114}, {"smux", &kNode40}
};
// Trojan offers ws-opts and grpc-opts only, in line with its three transports, and has the ss-opts
// map that vmess and vless lack. The server name key is "sni" here, where vmess and vless say
// "servername".
constexpr YamlField kFields77[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"password", &kNode0}, {"ss-opts", &kNode72},
    {"client-fingerprint", &kNode20}, {"sni", &kNode0}, {"alpn", &kNode92},
    {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0}, {"fingerprint", &kNode0},
    {"certificate", &kNode0}, {"private-key", &kNode0}, {"ech-opts", &kNode24},
    {"shadow-tls-opts", &kNode93}, {"restls-opts", &kNode94}, {"jls-opts", &kNode3},
    {"reality-opts", &kNode95}, {"network", &kNode115}, {"ws-opts", &kNode41},
    {"grpc-opts", &kNode1}, {"smux", &kNode40}
};
// Has no "network" key and therefore no transport maps, and no smux map; session reuse is set by
// its own keys, such as min-idle-session and disable-reuse.
constexpr YamlField kFields78[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"password", &kNode0}, {"idle-session-check-interval", &kNode0},
    {"idle-session-timeout", &kNode0}, {"min-idle-session", &kNode0}, {"client-metadata", &kNode0},
    {"disable-reuse", &kNode2}, {"client-fingerprint", &kNode20}, {"sni", &kNode0},
    {"alpn", &kNode92}, {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0},
    {"fingerprint", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"ech-opts", &kNode24}, {"shadow-tls-opts", &kNode93}, {"restls-opts", &kNode94},
    {"jls-opts", &kNode3}
};
// "port" and "ports" are both offered; the second belongs with hop-interval, and completion does
// not treat them as exclusive.
constexpr YamlField kFields79[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"ports", &kNode0}, {"password", &kNode0},
    {"up", &kNode0}, {"down", &kNode0}, {"obfs", &kNode73}, {"obfs-password", &kNode0},
    {"obfs-min-packet-size", &kNode0}, {"obfs-max-packet-size", &kNode0}, {"hop-interval", &kNode0},
    {"bbr-profile", &kNode74}, {"cwnd", &kNode0}, {"udp-mtu", &kNode0},
    {"handshake-timeout", &kNode0}, {"initial-stream-receive-window", &kNode0},
    {"max-stream-receive-window", &kNode0}, {"initial-connection-receive-window", &kNode0},
    {"max-connection-receive-window", &kNode0}, {"realm-opts", &kNode116}, {"sni", &kNode0},
    {"alpn", &kNode92}, {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0},
    {"fingerprint", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"ech-opts", &kNode24}
};
// Resembles the hysteria2 table, yet "obfs" is free text here, and "protocol" takes its values
// from kValues49. The keys auth and auth-str exist only for this type.
constexpr YamlField kFields80[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"ports", &kNode0}, {"auth-str", &kNode0},
    {"auth", &kNode0}, {"protocol", &kNode117}, {"obfs", &kNode0}, {"up", &kNode0},
    {"down", &kNode0}, {"recv-window-conn", &kNode0}, {"recv-window", &kNode0},
    {"disable-mtu-discovery", &kNode2}, {"fast-open", &kNode2}, {"hop-interval", &kNode0},
    {"sni", &kNode0}, {"alpn", &kNode92}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"fingerprint", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"ech-opts", &kNode24}
};
// Holds both ways to authenticate, uuid with password and token, without choosing between them.
// The table has no general "udp" switch; udp-relay-mode and udp-over-stream take its place.
constexpr YamlField kFields81[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"uuid", &kNode0}, {"password", &kNode0},
    {"token", &kNode0}, {"ip", &kNode0}, {"heartbeat-interval", &kNode0}, {"disable-sni", &kNode2},
    {"reduce-rtt", &kNode2}, {"request-timeout", &kNode0}, {"udp-relay-mode", &kNode118},
    {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74},
    {"max-udp-relay-packet-size", &kNode0}, {"fast-open", &kNode2}, {"max-open-streams", &kNode0},
    {"cwnd", &kNode0}, {"recv-window-conn", &kNode0}, {"recv-window", &kNode0},
    {"disable-mtu-discovery", &kNode2}, {"max-datagram-frame-size", &kNode0},
    {"udp-over-stream", &kNode2}, {"udp-over-stream-version", &kNode19}, {"sni", &kNode0},
    {"alpn", &kNode92}, {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0},
    {"fingerprint", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"ech-opts", &kNode24}
};
// Besides server and the keys of a single peer, the "peers" list allows several. "reserved" and
// "allowed-ips" are lists at both levels, so they get the "- " snippet in either place.
constexpr YamlField kFields82[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"ip-version", &kNode17},
    {"interface-name", &kNode0}, {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6},
    {"ip", &kNode0}, {"ipv6", &kNode0}, {"private-key", &kNode0}, {"public-key", &kNode0},
    {"pre-shared-key", &kNode0}, {"reserved", &kNode5}, {"mtu", &kNode0}, {"workers", &kNode0},
    {"refresh-server-ip-interval", &kNode0}, {"ip-stack", &kNode120}, {"allowed-ips", &kNode5},
    {"persistent-keepalive", &kNode0}, {"remote-dns-resolve", &kNode2}, {"dns", &kNode5},
    {"peers", &kNode122}, {"amnezia-wg-option", &kNode123}
};
constexpr YamlField kFields83[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"username", &kNode0}, {"password", &kNode0}, {"tls", &kNode2},
    {"fingerprint", &kNode0}, {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0},
    {"certificate", &kNode0}, {"private-key", &kNode0}
};
// Differs from the socks5 table above: no "udp", but "sni" and an open map of headers. The TLS
// keys are otherwise the same in both.
constexpr YamlField kFields84[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"username", &kNode0}, {"password", &kNode0}, {"tls", &kNode2},
    {"sni", &kNode0}, {"fingerprint", &kNode0}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"headers", &kNode23}
};
constexpr YamlField kFields85[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"psk", &kNode0}, {"version", &kNode54}, {"reuse", &kNode2},
    {"client-fingerprint", &kNode20}, {"obfs-opts", &kNode125}
};
constexpr YamlField kFields86[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"username", &kNode0}, {"password", &kNode0},
    {"private-key", &kNode0}, {"private-key-passphrase", &kNode0}, {"host-key", &kNode5},
    {"host-key-algorithms", &kNode5}
};
// port-range stands next to "port", and the transport names are upper-case, shared with the mieru
// listener through kNode80.
constexpr YamlField kFields87[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"port-range", &kNode0}, {"transport", &kNode80},
    {"username", &kNode0}, {"password", &kNode0}, {"multiplexing", &kNode126},
    {"handshake-mode", &kNode127}, {"traffic-pattern", &kNode0}
};
// No server or port: the remote side is given by "peers", a list of free text. The switches are
// numerous, so a new one should point to kNode2 to get true and false suggested; with kNode0 it
// would only get document words.
constexpr YamlField kFields88[] = {
    {"udp", &kNode2}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"network-name", &kNode0},
    {"network-secret", &kNode0}, {"hostname", &kNode0}, {"ipv4", &kNode0}, {"dhcp", &kNode2},
    {"peers", &kNode5}, {"listeners", &kNode5}, {"no-listener", &kNode2},
    {"mapped-listeners", &kNode5}, {"exit-nodes", &kNode5}, {"proxy-networks", &kNode5},
    {"instance-name", &kNode0}, {"state-dir", &kNode0}, {"accept-dns", &kNode2},
    {"enable-exit-node", &kNode2}, {"enable-encryption", &kNode2},
    {"encryption-algorithm", &kNode0}, {"private-mode", &kNode2}, {"latency-first", &kNode2},
    {"disable-p2p", &kNode2}, {"enable-kcp-proxy", &kNode2}, {"disable-kcp-input", &kNode2},
    {"enable-quic-proxy", &kNode2}, {"disable-quic-input", &kNode2}, {"mtu", &kNode0},
    {"tld-dns-zone", &kNode0}, {"secure-mode", &kNode2}, {"local-private-key", &kNode0},
    {"local-public-key", &kNode0}
};
constexpr YamlField kFields89[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"username", &kNode0},
    {"password", &kNode0}, {"sni", &kNode0}, {"alpn", &kNode5}, {"quic-versions", &kNode79},
    {"udp-over-stream", &kNode2}, {"zero-rtt", &kNode2}, {"disable-mtu-discovery", &kNode2},
    {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74}, {"cwnd", &kNode0},
    {"up", &kNode0}, {"down", &kNode0}, {"keep-alive-interval", &kNode0},
    {"recv-window-conn", &kNode0}, {"recv-window", &kNode0}, {"max-datagram-frame-size", &kNode0},
    {"max-open-streams", &kNode0}
};
constexpr YamlField kFields90[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"username", &kNode0}, {"password", &kNode0}, {"forward", &kNode2},
    {"mux", &kNode2}, {"tls", &kNode2}, {"sni", &kNode0}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"fingerprint", &kNode0}, {"certificate", &kNode0},
    {"private-key", &kNode0}, {"client-fingerprint", &kNode20}
};
// Mirrors the two notations of the sudoku listener, flat http-mask keys and a nested httpmask map.
// The flat switch is "http-mask" here, whereas the listener has disable-http-mask, so true means
// the opposite on the two sides.
constexpr YamlField kFields91[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"key", &kNode0}, {"aead-method", &kNode81},
    {"padding-min", &kNode0}, {"padding-max", &kNode0}, {"table-type", &kNode82},
    {"custom-table", &kNode0}, {"custom-tables", &kNode5}, {"enable-pure-downlink", &kNode2},
    {"multiplex", &kNode128}, {"http-mask", &kNode2}, {"http-mask-mode", &kNode83},
    {"http-mask-tls", &kNode2}, {"http-mask-host", &kNode0}, {"path-root", &kNode0},
    {"httpmask", &kNode129}
};
// "network" is yet another list here, kValues56, and must not be confused with the transports of
// vmess or the tcp and udp list of tunnels.
constexpr YamlField kFields92[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"ip-version", &kNode17},
    {"interface-name", &kNode0}, {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6},
    {"private-key", &kNode0}, {"public-key", &kNode0}, {"ip", &kNode0}, {"ipv6", &kNode0},
    {"uri", &kNode0}, {"sni", &kNode0}, {"skip-cert-verify", &kNode2}, {"network", &kNode130},
    {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74}, {"cwnd", &kNode0},
    {"mtu", &kNode0}, {"handshake-timeout", &kNode0}, {"ip-stack", &kNode120},
    {"remote-dns-resolve", &kNode2}, {"dns", &kNode5}
};
constexpr YamlField kFields93[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"username", &kNode0}, {"password", &kNode0}, {"sni", &kNode0},
    {"alpn", &kNode5}, {"skip-cert-verify", &kNode2}, {"name-cert-verify", &kNode0},
    {"fingerprint", &kNode0}, {"certificate", &kNode0}, {"private-key", &kNode0},
    {"client-fingerprint", &kNode20}, {"ech-opts", &kNode24}, {"quic", &kNode2},
    {"congestion-controller", &kNode76}, {"bbr-profile", &kNode74}, {"cwnd", &kNode0},
    {"health-check", &kNode2}, {"max-connections", &kNode0}, {"min-streams", &kNode0},
    {"max-streams", &kNode0}
};
// Certificates and keys are free text, while the cipher, digest and compression keys have lists.
// "proto" takes lower-case names, unlike the "transport" key of mieru.
constexpr YamlField kFields94[] = {
    {"server", &kNode0}, {"port", &kNode0}, {"udp", &kNode2}, {"tfo", &kNode2}, {"mptcp", &kNode2},
    {"ip-version", &kNode17}, {"interface-name", &kNode0}, {"routing-mark", &kNode0},
    {"dialer-proxy", &kNode6}, {"proto", &kNode131}, {"dev", &kNode132}, {"ca", &kNode0},
    {"cert", &kNode0}, {"key", &kNode0}, {"tls-auth", &kNode0}, {"tls-crypt", &kNode0},
    {"tls-crypt-v2", &kNode0}, {"key-direction", &kNode133}, {"username", &kNode0},
    {"password", &kNode0}, {"cipher", &kNode134}, {"data-ciphers", &kNode135},
    {"data-ciphers-fallback", &kNode134}, {"auth", &kNode136}, {"comp-lzo", &kNode137},
    {"peer-info", &kNode23}, {"ping", &kNode0}, {"ping-restart", &kNode0}, {"tran-window", &kNode0},
    {"handshake-timeout", &kNode0}, {"mtu", &kNode0}, {"ip-stack", &kNode120},
    {"remote-dns-resolve", &kNode2}, {"dns", &kNode5}
};
constexpr YamlField kFields95[] = {
    {"udp", &kNode2}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"hostname", &kNode0},
    {"auth-key", &kNode0}, {"control-url", &kNode0}, {"state-dir", &kNode0}, {"ephemeral", &kNode2},
    {"accept-routes", &kNode2}, {"exit-node", &kNode0}, {"exit-node-allow-lan-access", &kNode2}
};
// "network" is free text in this table: it holds an identifier, so neither the transport names nor
// tcp and udp would fit.
constexpr YamlField kFields96[] = {
    {"udp", &kNode2}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"dialer-proxy", &kNode6}, {"network", &kNode0},
    {"state-dir", &kNode0}, {"identity-secret", &kNode0}, {"planet", &kNode0}, {"orbit", &kNode139},
    {"mtu", &kNode0}, {"physical-mtu", &kNode0}, {"primary-port", &kNode0},
    {"secondary-port", &kNode0}, {"low-bandwidth", &kNode2}, {"encrypted-hello", &kNode2},
    {"tcp-fallback-mode", &kNode140}, {"tcp-fallback-relay", &kNode0},
    {"remote-trace-target", &kNode0}, {"remote-trace-level", &kNode0}, {"ip-stack", &kNode120},
    {"remote-dns-resolve", &kNode2}, {"dns", &kNode5}
};
constexpr YamlField kFields97[] = {
    {"tfo", &kNode2}, {"mptcp", &kNode2}, {"ip-version", &kNode17}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}
};
// target-sub-rule completes with the sub-rule names defined in the document; target-rematch-name
// is free text.
constexpr YamlField kFields98[] = {{"target-rematch-name", &kNode0}, {"target-sub-rule", &kNode11}};
// The counterpart of kVariants0 for proxies, matched against the names in kValues4. "dns" and
// "reject" are listed with no fields, so they are known types with nothing to add beyond name and
// type.
constexpr YamlVariant kVariants1[] = {
    {"ss", kFields73},
    {"ssr", kFields74},
    {"vmess", kFields75},
    {"vless", kFields76},
    {"trojan", kFields77},
    {"anytls", kFields78},
    {"hysteria2", kFields79},
    {"hysteria", kFields80},
    {"tuic", kFields81},
    {"wireguard", kFields82},
    {"socks5", kFields83},
    {"http", kFields84},
    {"snell", kFields85},
    {"ssh", kFields86},
    {"mieru", kFields87},
    {"easytier", kFields88},
    {"shadowquic", kFields89},
    {"gost-relay", kFields90},
    {"sudoku", kFields91},
    {"masque", kFields92},
    {"trusttunnel", kFields93},
    {"openvpn", kFields94},
    {"tailscale", kFields95},
    {"zerotier", kFields96},
    {"direct", kFields97},
    {"dns", {}},
    {"reject", {}},
    {"rematch", kFields98},
};
// One proxy entry. Through the list kNode176 it is used for the "proxies" key of the
// configuration, for the payload of a proxy provider and for a provider document, so a new proxy
// type becomes available in all three at once.
constexpr YamlSchema kNode141{YamlKind::Map, kFields72, kVariants1, nullptr, {}, YamlScalar::Plain};
// From here on come the nodes of the top-level settings. Where a node has a single value, it is a
// usual setting offered as a starting point, and the user may write something else.
constexpr std::string_view kValues64[] = {"*"};
constexpr YamlSchema kNode142{YamlKind::Scalar, {}, {}, nullptr, kValues64, YamlScalar::Plain};
constexpr std::string_view kValues65[] = {"rule", "global", "direct"};
constexpr YamlSchema kNode143{YamlKind::Scalar, {}, {}, nullptr, kValues65, YamlScalar::Plain};
constexpr std::string_view kValues66[] = {"info", "warning", "error", "debug", "silent"};
constexpr YamlSchema kNode144{YamlKind::Scalar, {}, {}, nullptr, kValues66, YamlScalar::Plain};
constexpr std::string_view kValues67[] = {"strict", "always", "off"};
constexpr YamlSchema kNode145{YamlKind::Scalar, {}, {}, nullptr, kValues67, YamlScalar::Plain};
constexpr std::string_view kValues68[] = {"127.0.0.1:9090"};
constexpr YamlSchema kNode146{YamlKind::Scalar, {}, {}, nullptr, kValues68, YamlScalar::Plain};
// Origins are a list of free text, while the second key is a switch; the map hangs under
// external-controller-cors.
constexpr YamlField kFields99[] = {{"allow-origins", &kNode5}, {"allow-private-network", &kNode2}};
constexpr YamlSchema kNode147{YamlKind::Map, kFields99, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields100[] = {{"store-selected", &kNode2}, {"store-fake-ip", &kNode2}};
constexpr YamlSchema kNode148{YamlKind::Map, kFields100, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues69[] = {"memconservative", "standard"};
constexpr YamlSchema kNode149{YamlKind::Scalar, {}, {}, nullptr, kValues69, YamlScalar::Plain};
constexpr std::string_view kValues70[] = {"succinct", "mph"};
constexpr YamlSchema kNode150{YamlKind::Scalar, {}, {}, nullptr, kValues70, YamlScalar::Plain};
constexpr YamlField kFields101[] = {
    {"geoip", &kNode0}, {"geosite", &kNode0}, {"mmdb", &kNode0}, {"asn", &kNode0}
};
constexpr YamlSchema kNode151{YamlKind::Map, kFields101, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields102[] = {
    {"certificate", &kNode0}, {"private-key", &kNode0}, {"client-auth-type", &kNode12},
    {"client-auth-cert", &kNode0}, {"ech-key", &kNode0}, {"custom-certifactes", &kNode5}
};
constexpr YamlSchema kNode152{YamlKind::Map, kFields102, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields103[] = {
    {"quic-go-disable-gso", &kNode2}, {"quic-go-disable-ecn", &kNode2},
    {"dialer-ip4p-convert", &kNode2}
};
constexpr YamlSchema kNode153{YamlKind::Map, kFields103, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues71[] = {"0.0.0.0:1053"};
constexpr YamlSchema kNode154{YamlKind::Scalar, {}, {}, nullptr, kValues71, YamlScalar::Plain};
constexpr std::string_view kValues72[] = {"lru", "arc"};
constexpr YamlSchema kNode155{YamlKind::Scalar, {}, {}, nullptr, kValues72, YamlScalar::Plain};
constexpr std::string_view kValues73[] = {"fake-ip", "redir-host", "normal"};
constexpr YamlSchema kNode156{YamlKind::Scalar, {}, {}, nullptr, kValues73, YamlScalar::Plain};
constexpr std::string_view kValues74[] = {"198.18.0.1/16"};
constexpr YamlSchema kNode157{YamlKind::Scalar, {}, {}, nullptr, kValues74, YamlScalar::Plain};
constexpr std::string_view kValues75[] = {"blacklist", "whitelist", "rule"};
constexpr YamlSchema kNode158{YamlKind::Scalar, {}, {}, nullptr, kValues75, YamlScalar::Plain};
// Samples that show the notations a name server may take: with a scheme, as a bare address, or as
// a word such as "system". After "nameserver: [system, dh" completion cuts at the comma and
// matches "dh" against this list.
constexpr std::string_view kValues76[] = {
    "https://dns.google/dns-query", "https://cloudflare-dns.com/dns-query",
    "https://dns.quad9.net/dns-query", "https://doh.pub/dns-query", "tls://dns.google",
    "tls://1.1.1.1", "quic://dns.adguard-dns.com", "8.8.8.8", "1.1.1.1", "9.9.9.9", "223.5.5.5",
    "system", "dhcp://en0"
};
constexpr YamlSchema kNode159{YamlKind::Scalar, {}, {}, nullptr, kValues76, YamlScalar::Plain};
constexpr YamlSchema kNode160{YamlKind::List, {}, {}, &kNode159, {}, YamlScalar::Plain};
// Maps a key of the user's choice to a list of servers. Since the value is a list node,
// suggestions appear after "[" or "- " but not for a server written directly after the colon.
constexpr YamlSchema kNode161{YamlKind::Map, {}, {}, &kNode160, {}, YamlScalar::Plain};
constexpr std::string_view kValues77[] = {"CN"};
constexpr YamlSchema kNode162{YamlKind::Scalar, {}, {}, nullptr, kValues77, YamlScalar::Plain};
constexpr YamlField kFields104[] = {
    {"geoip", &kNode2}, {"geoip-code", &kNode162}, {"geosite", &kNode5}, {"ipcidr", &kNode5},
    {"domain", &kNode5}
};
constexpr YamlSchema kNode163{YamlKind::Map, kFields104, {}, nullptr, {}, YamlScalar::Plain};
// The body of the dns section. It is reached through the "dns" key of the whole configuration and
// is also the root of the separate dns editor, where the same keys stand at the top. The five keys
// that hold servers share kNode160, so they suggest the same samples.
constexpr YamlField kFields105[] = {
    {"enable", &kNode2}, {"listen", &kNode154}, {"listen-routing-mark", &kNode0}, {"ipv6", &kNode2},
    {"ipv6-timeout", &kNode0}, {"prefer-h3", &kNode2}, {"cache-algorithm", &kNode155},
    {"cache-max-size", &kNode0}, {"use-hosts", &kNode2}, {"use-system-hosts", &kNode2},
    {"respect-rules", &kNode2}, {"enhanced-mode", &kNode156}, {"fake-ip-range", &kNode157},
    {"fake-ip-range6", &kNode0}, {"fake-ip-filter", &kNode5}, {"fake-ip-filter-mode", &kNode158},
    {"fake-ip-ttl", &kNode0}, {"default-nameserver", &kNode160}, {"nameserver", &kNode160},
    {"fallback", &kNode160}, {"fallback-lazy-query", &kNode2},
    {"proxy-server-nameserver", &kNode160}, {"direct-nameserver", &kNode160},
    {"direct-nameserver-follow-policy", &kNode2}, {"nameserver-policy", &kNode161},
    {"proxy-server-nameserver-policy", &kNode161}, {"fallback-filter", &kNode163}
};
constexpr YamlSchema kNode164{YamlKind::Map, kFields105, {}, nullptr, {}, YamlScalar::Plain};
// The top-level tun map, repeated for the tun listener in kFields37. It is not a root of its own,
// so it is used only inside the whole configuration.
constexpr YamlField kFields106[] = {
    {"enable", &kNode2}, {"stack", &kNode42}, {"device", &kNode0}, {"dns-hijack", &kNode44},
    {"auto-route", &kNode2}, {"auto-redirect", &kNode2}, {"auto-detect-interface", &kNode2},
    {"strict-route", &kNode2}, {"mtu", &kNode0}, {"gso", &kNode2}, {"gso-max-size", &kNode0},
    {"udp-timeout", &kNode0}, {"endpoint-independent-nat", &kNode2},
    {"disable-icmp-forwarding", &kNode2}, {"iproute2-table-index", &kNode0},
    {"iproute2-rule-index", &kNode0}, {"route-address", &kNode5},
    {"route-exclude-address", &kNode5}, {"route-address-set", &kNode46},
    {"route-exclude-address-set", &kNode46}, {"include-interface", &kNode5},
    {"exclude-interface", &kNode5}, {"include-uid", &kNode5}, {"include-uid-range", &kNode5},
    {"exclude-uid", &kNode5}, {"exclude-uid-range", &kNode5}, {"include-android-user", &kNode5},
    {"include-package", &kNode5}, {"exclude-package", &kNode5}, {"inet6-address", &kNode5},
    {"inet4-route-address", &kNode5}, {"inet6-route-address", &kNode5},
    {"inet4-route-exclude-address", &kNode5}, {"inet6-route-exclude-address", &kNode5},
    {"loopback-address", &kNode5}, {"auto-redirect-input-mark", &kNode0},
    {"auto-redirect-output-mark", &kNode0}, {"auto-redirect-iproute2-fallback-rule-index", &kNode0},
    {"exclude-src-port", &kNode5}, {"exclude-src-port-range", &kNode5},
    {"exclude-dst-port", &kNode5}, {"exclude-dst-port-range", &kNode5},
    {"include-mac-address", &kNode5}, {"exclude-mac-address", &kNode5}, {"icmp-timeout", &kNode0},
    {"congestion-controller", &kNode47}, {"file-descriptor", &kNode0}, {"recvmsgx", &kNode2},
    {"sendmsgx", &kNode2}
};
constexpr YamlSchema kNode165{YamlKind::Map, kFields106, {}, nullptr, {}, YamlScalar::Plain};
// The same two options for each sniffed protocol. override-destination exists here and once more
// in kFields109, where it stands for the sniffer as a whole.
constexpr YamlField kFields107[] = {{"ports", &kNode5}, {"override-destination", &kNode2}};
constexpr YamlSchema kNode166{YamlKind::Map, kFields107, {}, nullptr, {}, YamlScalar::Plain};
// These keys are upper-case, and a typed key is compared exactly: "http: " would not find its node
// and completion would fall back on document words.
constexpr YamlField kFields108[] = {{"HTTP", &kNode166}, {"TLS", &kNode166}, {"QUIC", &kNode166}};
constexpr YamlSchema kNode167{YamlKind::Map, kFields108, {}, nullptr, {}, YamlScalar::Plain};
// Root of the sniffer editor as well as the value of "sniffer" in the configuration.
constexpr YamlField kFields109[] = {
    {"enable", &kNode2}, {"force-dns-mapping", &kNode2}, {"parse-pure-ip", &kNode2},
    {"override-destination", &kNode2}, {"sniff", &kNode167}, {"force-domain", &kNode5},
    {"skip-domain", &kNode5}, {"skip-src-address", &kNode5}, {"skip-dst-address", &kNode5}
};
constexpr YamlSchema kNode168{YamlKind::Map, kFields109, {}, nullptr, {}, YamlScalar::Plain};
constexpr std::string_view kValues78[] = {"time.cloudflare.com", "pool.ntp.org"};
constexpr YamlSchema kNode169{YamlKind::Scalar, {}, {}, nullptr, kValues78, YamlScalar::Plain};
// Also a root of its own. dialer-proxy takes outbound names, which come from the document being
// edited; a document without proxies offers only what policyNames adds by itself.
constexpr YamlField kFields110[] = {
    {"enable", &kNode2}, {"write-to-system", &kNode2}, {"server", &kNode169}, {"port", &kNode0},
    {"interval", &kNode0}, {"dialer-proxy", &kNode6}
};
constexpr YamlSchema kNode170{YamlKind::Map, kFields110, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode171{YamlKind::List, {}, {}, &kNode85, {}, YamlScalar::Plain};
// An entry of the top-level "tunnels" list. Unlike the tunnel listener it has no type and no name,
// so the map needs no variants.
constexpr YamlField kFields111[] = {
    {"network", &kNode49}, {"address", &kNode0}, {"target", &kNode0}, {"proxy", &kNode6}
};
constexpr YamlSchema kNode172{YamlKind::Map, kFields111, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode173{YamlKind::List, {}, {}, &kNode172, {}, YamlScalar::Plain};
// The top-level tuic-server section. It carries "enable" and "listen", which the tuic listener
// does not need because its common table has "listen" and its presence in the list is enough.
constexpr YamlField kFields112[] = {
    {"enable", &kNode2}, {"listen", &kNode0}, {"token", &kNode5}, {"users", &kNode23},
    {"certificate", &kNode0}, {"private-key", &kNode0}, {"alpn", &kNode5},
    {"congestion-controller", &kNode76}, {"cwnd", &kNode0}, {"max-idle-time", &kNode0},
    {"authentication-timeout", &kNode0}, {"max-udp-relay-packet-size", &kNode0}
};
constexpr YamlSchema kNode174{YamlKind::Map, kFields112, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlField kFields113[] = {
    {"enable", &kNode2}, {"inbound-interface", &kNode0}, {"bypass", &kNode5},
    {"dns-redirect", &kNode2}
};
constexpr YamlSchema kNode175{YamlKind::Map, kFields113, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode176{YamlKind::List, {}, {}, &kNode141, {}, YamlScalar::Plain};
// Four group types, but only three have a variant in kVariants2 and kVariants3: "fallback" has no
// keys beyond the common ones.
constexpr std::string_view kValues79[] = {"select", "url-test", "fallback", "load-balance"};
constexpr YamlSchema kNode177{YamlKind::Scalar, {}, {}, nullptr, kValues79, YamlScalar::Plain};
// A member of a group. Completion asks policyNames for the names without the global group here,
// whereas kNode6 asks for them with it. Pointing a group key to kNode6 would therefore offer a
// name that is meant to be left out.
constexpr YamlSchema kNode178{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::Policy};
constexpr YamlSchema kNode179{YamlKind::List, {}, {}, &kNode178, {}, YamlScalar::Plain};
// Provider names from the document, used through the list around it for the "use" key of a group.
constexpr YamlSchema kNode180{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::ProxyProvider};
constexpr YamlSchema kNode181{YamlKind::List, {}, {}, &kNode180, {}, YamlScalar::Plain};
// A test address offered both for groups and for the health check of a provider.
constexpr std::string_view kValues80[] = {"https://www.gstatic.com/generate_204"};
constexpr YamlSchema kNode182{YamlKind::Scalar, {}, {}, nullptr, kValues80, YamlScalar::Plain};
constexpr std::string_view kValues81[] = {"consistent-hashing", "round-robin", "sticky-sessions"};
constexpr YamlSchema kNode183{YamlKind::Scalar, {}, {}, nullptr, kValues81, YamlScalar::Plain};
constexpr std::string_view kValues82[] = {"in-user"};
constexpr YamlSchema kNode184{YamlKind::Scalar, {}, {}, nullptr, kValues82, YamlScalar::Plain};
// Common keys of a group inside the whole configuration. kFields124 repeats the first eighteen for
// the group editor and leaves out the three include-all keys at the end, so a new key for both
// must be entered twice.
constexpr YamlField kFields114[] = {
    {"name", &kNode0}, {"type", &kNode177}, {"proxies", &kNode179}, {"use", &kNode181},
    {"use-position", &kNode23}, {"url", &kNode182}, {"interval", &kNode0}, {"lazy", &kNode2},
    {"timeout", &kNode0}, {"max-failed-times", &kNode0}, {"empty-fallback", &kNode178},
    {"expected-status", &kNode0}, {"filter", &kNode0}, {"exclude-filter", &kNode0},
    {"exclude-type", &kNode0}, {"disable-udp", &kNode2}, {"hidden", &kNode2}, {"icon", &kNode0},
    {"include-all", &kNode2}, {"include-all-proxies", &kNode2}, {"include-all-providers", &kNode2}
};
// These three small tables hold what a single group type adds, and both variant tables below refer
// to them. An addition here reaches the configuration and the group editor together.
constexpr YamlField kFields115[] = {{"default-selected", &kNode178}};
constexpr YamlField kFields116[] = {{"tolerance", &kNode0}};
constexpr YamlField kFields117[] = {{"strategy", &kNode183}, {"hash-key", &kNode184}};
// Matched by the "type" of the group: "type: url-test" brings in "tolerance". Its twin is
// kVariants3.
constexpr YamlVariant kVariants2[] = {
    {"select", kFields115},
    {"url-test", kFields116},
    {"load-balance", kFields117},
};
constexpr YamlSchema kNode185{YamlKind::Map, kFields114, kVariants2, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode186{YamlKind::List, {}, {}, &kNode185, {}, YamlScalar::Plain};
// Shared by proxy and rule providers. Although the key is called "type", neither provider map has
// variants, so the keys for http, file and inline providers are offered together.
constexpr std::string_view kValues83[] = {"http", "file", "inline"};
constexpr YamlSchema kNode187{YamlKind::Scalar, {}, {}, nullptr, kValues83, YamlScalar::Plain};
constexpr YamlField kFields118[] = {
    {"enable", &kNode2}, {"url", &kNode182}, {"interval", &kNode0}, {"timeout", &kNode0},
    {"lazy", &kNode2}, {"expected-status", &kNode0}
};
constexpr YamlSchema kNode188{YamlKind::Map, kFields118, {}, nullptr, {}, YamlScalar::Plain};
// An entry of the proxy-name list inside "override"; both parts are free text.
constexpr YamlField kFields119[] = {{"pattern", &kNode0}, {"target", &kNode0}};
constexpr YamlSchema kNode189{YamlKind::Map, kFields119, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode190{YamlKind::List, {}, {}, &kNode189, {}, YamlScalar::Plain};
// Settings that a provider applies to its proxies. The names match keys in the proxy tables, and
// shared nodes such as ip-version and dialer-proxy bring the same suggestions, but this is a
// separate table: a new proxy option does not appear here by itself.
constexpr YamlField kFields120[] = {
    {"tfo", &kNode2}, {"mptcp", &kNode2}, {"udp", &kNode2}, {"udp-over-tcp", &kNode2},
    {"up", &kNode0}, {"down", &kNode0}, {"skip-cert-verify", &kNode2},
    {"name-cert-verify", &kNode0}, {"dialer-proxy", &kNode6}, {"interface-name", &kNode0},
    {"routing-mark", &kNode0}, {"ip-version", &kNode17}, {"additional-prefix", &kNode0},
    {"additional-suffix", &kNode0}, {"proxy-name", &kNode190}, {"override-expr", &kNode5}
};
constexpr YamlSchema kNode191{YamlKind::Map, kFields120, {}, nullptr, {}, YamlScalar::Plain};
// "payload" depends on the map it stands in. Here it is a list of complete proxies, while for rule
// providers in kFields122 it is a list of rule payloads.
constexpr YamlField kFields121[] = {
    {"type", &kNode187}, {"url", &kNode0}, {"path", &kNode0}, {"interval", &kNode0},
    {"proxy", &kNode6}, {"dialer-proxy", &kNode6}, {"size-limit", &kNode0}, {"header", &kNode106},
    {"age-secret-key", &kNode0}, {"health-check", &kNode188}, {"override", &kNode191},
    {"filter", &kNode0}, {"exclude-filter", &kNode0}, {"exclude-type", &kNode0},
    {"payload", &kNode176}
};
constexpr YamlSchema kNode192{YamlKind::Map, kFields121, {}, nullptr, {}, YamlScalar::Plain};
// Open map from the provider's name to its settings. The names written as keys here are
// user-defined, so typing one gets document words, and the fixed keys come one level deeper.
constexpr YamlSchema kNode193{YamlKind::Map, {}, {}, &kNode192, {}, YamlScalar::Plain};
constexpr std::string_view kValues84[] = {"domain", "ipcidr", "classical"};
constexpr YamlSchema kNode194{YamlKind::Scalar, {}, {}, nullptr, kValues84, YamlScalar::Plain};
constexpr std::string_view kValues85[] = {"yaml", "text", "mrs"};
constexpr YamlSchema kNode195{YamlKind::Scalar, {}, {}, nullptr, kValues85, YamlScalar::Plain};
// A rule without its target: completion passes WithTarget::No for this kind. kNode200 is the full
// form with a target, and exchanging the two would suggest targets where they do not belong, or
// none where they do.
constexpr YamlSchema kNode196{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::RulePayload};
constexpr YamlSchema kNode197{YamlKind::List, {}, {}, &kNode196, {}, YamlScalar::Plain};
// Has "behavior" and "format", which proxy providers lack, and no health-check or override. The
// url, path and interval keys are free text on both sides.
constexpr YamlField kFields122[] = {
    {"type", &kNode187}, {"behavior", &kNode194}, {"format", &kNode195}, {"url", &kNode0},
    {"path", &kNode0}, {"interval", &kNode0}, {"proxy", &kNode6}, {"size-limit", &kNode0},
    {"header", &kNode106}, {"path-in-bundle", &kNode0}, {"payload", &kNode197}
};
constexpr YamlSchema kNode198{YamlKind::Map, kFields122, {}, nullptr, {}, YamlScalar::Plain};
constexpr YamlSchema kNode199{YamlKind::Map, {}, {}, &kNode198, {}, YamlScalar::Plain};
// A complete rule line. Completion handles it before the general value path, passing everything
// typed after the dash to ruleCompletion rather than treating it as a key.
constexpr YamlSchema kNode200{YamlKind::Scalar, {}, {}, nullptr, {}, YamlScalar::Rule};
constexpr YamlSchema kNode201{YamlKind::List, {}, {}, &kNode200, {}, YamlScalar::Plain};
// Sub-rules: the user's name for the set, then a list of rules. The list node is the same as for
// the "rules" key, so both complete alike.
constexpr YamlSchema kNode202{YamlKind::Map, {}, {}, &kNode201, {}, YamlScalar::Plain};
// The top level of a whole configuration, where the sections built above come together. A section
// is offered only if it is listed here, and the spelling must agree with headerKeyFor for those
// that have an editor of their own. Keys already written at the top level are not offered a second
// time.
constexpr YamlField kFields123[] = {
    {"mixed-port", &kNode0}, {"port", &kNode0}, {"socks-port", &kNode0}, {"redir-port", &kNode0},
    {"tproxy-port", &kNode0}, {"ss-config", &kNode0}, {"vmess-config", &kNode0},
    {"inbound-tfo", &kNode2}, {"inbound-mptcp", &kNode2}, {"allow-lan", &kNode2},
    {"bind-address", &kNode142}, {"lan-allowed-ips", &kNode5}, {"lan-disallowed-ips", &kNode5},
    {"authentication", &kNode5}, {"skip-auth-prefixes", &kNode5}, {"mode", &kNode143},
    {"log-level", &kNode144}, {"ipv6", &kNode2}, {"unified-delay", &kNode2},
    {"tcp-concurrent", &kNode2}, {"find-process-mode", &kNode145}, {"global-ua", &kNode0},
    {"keep-alive-interval", &kNode0}, {"keep-alive-idle", &kNode0}, {"disable-keep-alive", &kNode2},
    {"interface-name", &kNode0}, {"routing-mark", &kNode0}, {"etag-support", &kNode2},
    {"external-controller", &kNode146}, {"external-controller-routing-mark", &kNode0},
    {"external-controller-cors", &kNode147}, {"secret", &kNode0}, {"external-ui", &kNode0},
    {"external-ui-name", &kNode0}, {"external-ui-url", &kNode0}, {"external-doh-server", &kNode0},
    {"profile", &kNode148}, {"geodata-mode", &kNode2}, {"geodata-loader", &kNode149},
    {"geosite-matcher", &kNode150}, {"geo-auto-update", &kNode2}, {"geo-update-interval", &kNode0},
    {"geox-url", &kNode151}, {"hosts", &kNode23}, {"tls", &kNode152}, {"experimental", &kNode153},
    {"dns", &kNode164}, {"tun", &kNode165}, {"sniffer", &kNode168}, {"ntp", &kNode170},
    {"listeners", &kNode171}, {"tunnels", &kNode173}, {"tuic-server", &kNode174},
    {"iptables", &kNode175}, {"proxies", &kNode176}, {"proxy-groups", &kNode186},
    {"proxy-providers", &kNode193}, {"rule-providers", &kNode199}, {"rules", &kNode201},
    {"sub-rules", &kNode202}
};
constexpr YamlSchema kNode203{YamlKind::Map, kFields123, {}, nullptr, {}, YamlScalar::Plain};
// The group editor's version of kFields114, without include-all, include-all-proxies and
// include-all-providers.
constexpr YamlField kFields124[] = {
    {"name", &kNode0}, {"type", &kNode177}, {"proxies", &kNode179}, {"use", &kNode181},
    {"use-position", &kNode23}, {"url", &kNode182}, {"interval", &kNode0}, {"lazy", &kNode2},
    {"timeout", &kNode0}, {"max-failed-times", &kNode0}, {"empty-fallback", &kNode178},
    {"expected-status", &kNode0}, {"filter", &kNode0}, {"exclude-filter", &kNode0},
    {"exclude-type", &kNode0}, {"disable-udp", &kNode2}, {"hidden", &kNode2}, {"icon", &kNode0}
};
// Same entries as kVariants2. A new group type needs its name in kValues79 and, if it adds keys,
// an entry in both variant tables.
constexpr YamlVariant kVariants3[] = {
    {"select", kFields115},
    {"url-test", kFields116},
    {"load-balance", kFields117},
};
constexpr YamlSchema kNode204{YamlKind::Map, kFields124, kVariants3, nullptr, {}, YamlScalar::Plain};
// The document of a provider: "proxies" holds complete proxies, "payload" holds rule payloads.
// Both keys are offered, as the map does not know which kind of provider the text belongs to.
constexpr YamlField kFields125[] = {{"proxies", &kNode176}, {"payload", &kNode197}};
constexpr YamlSchema kNode205{YamlKind::Map, kFields125, {}, nullptr, {}, YamlScalar::Plain};
// clang-format on

} // namespace

// The returned nodes are constexpr objects of static storage, so a pointer to one, like the one
// QueltCompletionSource keeps, stays valid while the program runs. Roots differ in kind: Rules
// starts with a list, ShareLinks with a scalar, and the others with a map.
const YamlSchema& schemaFor(EditorSchema root)
{
    switch (root) {
    case EditorSchema::Config:
        return kNode203;
    case EditorSchema::Dns:
        return kNode164;
    case EditorSchema::Ntp:
        return kNode170;
    case EditorSchema::Sniffer:
        return kNode168;
    case EditorSchema::ProxyGroup:
        // A single group, not the list that stands under "proxy-groups" in a configuration;
        // completion in this editor starts directly with the keys of one group.
        return kNode204;
    case EditorSchema::Rules:
        return kNode201;
    case EditorSchema::ShareLinks:
        // Share links have no structure to complete, so the free-text node leads to the words of
        // the document.
        return kNode0;
    case EditorSchema::Provider:
        return kNode205;
    }
    // Reached only by a value outside the enumerators above. The switch has no default, which lets
    // compilers warn when a new enumerator is not handled.
    return kNode0;
}

// Gives the key under which the text of an editor would stand in a whole configuration, or nullopt
// where none is named. The returned view refers to a string literal and needs no owner. Each key
// must match its entry in kFields123.
std::optional<std::string_view> headerKeyFor(EditorSchema root)
{
    switch (root) {
    case EditorSchema::Config:
        // The whole configuration is already the top level, so there is no key above it.
        return std::nullopt;
    case EditorSchema::Dns:
        return "dns";
    case EditorSchema::Ntp:
        return "ntp";
    case EditorSchema::Sniffer:
        return "sniffer";
    case EditorSchema::ProxyGroup:
        // In the configuration this key holds a list, while schemaFor gives the node of a single
        // group. Code that combines the two has to allow for the list level between them.
        return "proxy-groups";
    case EditorSchema::Rules:
        // nullopt although the configuration has a "rules" key: a caller gets no header for this
        // editor and must treat its text as the bare list.
        return std::nullopt;
    case EditorSchema::ShareLinks:
        return std::nullopt;
    case EditorSchema::Provider:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace features::editor
