/*
 * Rebuilds a tutorial's HTML as a reader page in which only the reader's own script may run.
 * buildTutorialDocument parses the text with libxml2, takes a snapshot of the elements, settles
 * the base URL and then goes through the snapshot, removing or replacing elements and passing URLs
 * and CSS through Rules. Click scripts of two known forms become data attributes that the injected
 * script reads. Finally it adds head entries, a content policy and that script, and serialises the
 * tree. The base must be known before URLs are rewritten, and page attributes are cleared before
 * the reader's own are set.
 */
#include "app/xboard/util/tutorial_document.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <vector>

namespace xbpanel {

namespace tutorial {

const char* const kReaderStyleLight =
    "html{color-scheme:light}body{background:#ffffff;color:#202124}a{color:#1967d2}";
const char* const kReaderStyleDark =
    "html{color-scheme:dark}body{background:#111318;color:#e5e7eb}a{color:#8ab4f8}";
const char* const kReaderStyleCommon =
    "body{margin:0;padding:20px;box-sizing:border-box;font-family:system-ui,-apple-system,"
    "\"Segoe UI\",sans-serif;font-size:15px;line-height:1.75;overflow-wrap:anywhere}"
    "img,video{max-width:100%;height:auto}img{cursor:zoom-in}pre{overflow-x:auto;"
    "white-space:pre}table{display:block;overflow-x:auto;max-width:100%}"
    "button,[data-xb-copy],[data-xb-jump]{cursor:pointer}";
// The one script the policy lets run: it hands links and copies to the host and shows images
// full-window. It must not contain the text that ends a script element.
const char* const kReaderBridge = R"JS((function(){
'use strict';
function call(name,value){return new Promise(function(done){
 function go(){var host=window.xbReaderHost;if(!host){done(false);return;}
  try{host.callHandler(name,value).then(function(r){done(r===true);},function(){done(false);});}catch(e){done(false);}}
 if(window.xbReaderHost){go();return;}
 var t=setTimeout(function(){done(false);},2000);
 window.addEventListener('xbReaderHostReady',function(){clearTimeout(t);go();},{once:true});});}
var shownToast=null;
function toast(text){if(shownToast)shownToast.remove();
 var host=document.createElement('div');var root=host.attachShadow({mode:'closed'});
 host.style.cssText='position:fixed;left:50%;bottom:24px;transform:translateX(-50%);z-index:2147483647;pointer-events:none';
 var box=document.createElement('div');box.textContent=text;box.setAttribute('role','status');
 box.style.cssText='padding:10px 18px;border-radius:8px;background:#323232;color:#fff;font:14px system-ui,sans-serif;box-shadow:0 4px 12px rgba(0,0,0,.3)';
 root.appendChild(box);document.documentElement.appendChild(host);shownToast=host;
 setTimeout(function(){host.remove();if(shownToast===host)shownToast=null;},1800);}
function viewImage(src){var before=document.activeElement;
 var host=document.createElement('div');var root=host.attachShadow({mode:'closed'});
 host.style.cssText='position:fixed;top:0;right:0;bottom:0;left:0;z-index:2147483647';
 var frame=document.createElement('div');
 frame.style.cssText='position:absolute;top:0;right:0;bottom:0;left:0;background:rgba(0,0,0,.94);display:flex;flex-direction:column';
 var bar=document.createElement('div');
 bar.style.cssText='flex:none;height:56px;display:flex;justify-content:flex-end;align-items:center;gap:8px;padding:0 12px';
 var stage=document.createElement('div');stage.style.cssText='flex:1;overflow:auto;display:flex';
 var img=document.createElement('img');img.alt='教程图片预览';
 img.style.cssText='margin:auto;max-width:100%;max-height:100%;object-fit:contain';
 var scale=1,fitted=0,loaded=false;
 img.addEventListener('load',function(){loaded=true;});
 function zoom(next){if(!loaded)return;if(!fitted)fitted=img.getBoundingClientRect().width;
  scale=Math.min(8,Math.max(0.5,next));
  img.style.maxWidth='none';img.style.maxHeight='none';img.style.height='auto';
  img.style.width=(fitted*scale)+'px';img.style.margin=scale>1?'0':'auto';}
 function button(caption,label,act){var b=document.createElement('button');b.type='button';
  b.textContent=caption;b.title=label;b.setAttribute('aria-label',label);
  b.style.cssText='min-width:40px;height:36px;border:0;border-radius:8px;background:rgba(255,255,255,.16);color:#fff;font:16px system-ui,sans-serif;cursor:pointer';
  b.addEventListener('click',function(e){e.preventDefault();e.stopPropagation();act();});
  bar.appendChild(b);return b;}
 function close(){window.removeEventListener('keydown',onKey,true);host.remove();
  if(before&&before.focus){try{before.focus();}catch(e){}}}
 function onKey(e){if(e.key!=='Escape')return;e.preventDefault();e.stopImmediatePropagation();close();}
 button('−','缩小图片',function(){zoom(scale/1.5);});
 button('＋','放大图片',function(){zoom(scale*1.5);});
 var closer=button('关闭','关闭图片预览',close);
 img.addEventListener('dblclick',function(e){e.preventDefault();zoom(scale>1?1:scale*2);});
 stage.addEventListener('click',function(e){if(e.target===stage)close();});
 window.addEventListener('keydown',onKey,true);
 img.src=src;stage.appendChild(img);frame.appendChild(bar);frame.appendChild(stage);
 root.appendChild(frame);document.documentElement.appendChild(host);closer.focus();}
function noTextSelected(){var selection=window.getSelection&&window.getSelection();
 return !selection||selection.isCollapsed;}
document.addEventListener('submit',function(e){e.preventDefault();},true);
document.addEventListener('click',function(e){var el=e.target.closest('[data-xb-copy],[data-xb-jump],a[href],area[href]');
 if(!el){var pic=e.target;var src=pic.tagName==='IMG'?(pic.currentSrc||pic.getAttribute('src')):'';
  if(src&&noTextSelected()){e.preventDefault();viewImage(src);}return;}
 if(el.hasAttribute('data-xb-copy')){e.preventDefault();if(el.__xbBusy)return;el.__xbBusy=true;
  call('tutorialCopy',el.getAttribute('data-xb-copy')).then(function(ok){el.__xbBusy=false;toast(ok?'已复制':'复制失败');});return;}
 var href=el.getAttribute('data-xb-jump')||el.getAttribute('href');e.preventDefault();
 if(href.charAt(0)==='#'&&href.charAt(1)!=='/'){var id=href.slice(1);try{id=decodeURIComponent(id);}catch(err){}
  var target=id?(document.getElementById(id)||document.getElementsByName(id)[0]):null;
  if(target)target.scrollIntoView({behavior:'smooth'});else if(!id)window.scrollTo({top:0,behavior:'smooth'});return;}
 call('tutorialLink',href).then(function(ok){if(!ok)toast('无法打开链接');});},true);
console.log('__xb_tutorial_ready__');})();)JS";

// Control characters go everywhere, not only at the ends, because browsers drop tabs and line
// breaks inside a URL: java, a tab and script: must be judged as javascript:.
QString cleanValue(const QString& value)
{
    static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    return QString(value).remove(controls).trimmed();
}

bool isHttpResource(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

// Decides what becomes of the page's URLs, relative to one base. An empty optional means the value
// is refused: the caller leaves it out or, in CSS, writes about:blank instead.
struct Rules {
    QUrl base;

    // With the base path /docs/, img/a.png becomes /docs/img/a.png on the base's host, while a
    // javascript: URL keeps its own scheme when resolved and is refused. Empty values are refused
    // too, as they would resolve to the base page itself.
    std::optional<QString> resource(const QString& raw, bool allowData, bool allowFragment) const
    {
        const QString value = cleanValue(raw);
        if (value.isEmpty())
            return std::nullopt;
        if (allowFragment && value.startsWith(u'#'))
            return value;
        static const QRegularExpression data(
            QStringLiteral("^data:(?:image/(?:png|jpe?g|gif|webp|avif|bmp)|font/[\\w.+-]+|"
                           "application/(?:font-woff|x-font-[\\w.+-]+)|(?:audio|video)/"
                           "[\\w.+-]+)[;,]"),
            QRegularExpression::CaseInsensitiveOption);
        // data: URLs are settled here and never reach the resolving below. The type has to be
        // listed and end at a semicolon or comma: image/png;base64 passes, text/html and
        // image/svg+xml do not.
        if (value.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive))
            return allowData && data.match(value).hasMatch() ? std::optional(value) : std::nullopt;
        const QUrl parsed(value);
        if (!parsed.isValid())
            return std::nullopt;
        const QUrl resolved = base.resolved(parsed);
        if (!isHttpResource(resolved))
            return std::nullopt;
        return resolved.toString(QUrl::FullyEncoded);
    }

    // A plain fragment such as #step2 stays as it is, since the reader script scrolls to it within
    // the page. One that begins with #/ is handed to the host instead, so it falls through to
    // resource and becomes a full URL on the base.
    std::optional<QString> link(const QString& raw) const
    {
        const QString value = cleanValue(raw);
        if (value.startsWith(u'#') && !value.startsWith(QStringLiteral("#/")))
            return value;
        const QUrl parsed(value);
        const QString scheme = parsed.scheme().toLower();
        if (parsed.isValid() && (scheme == u"mailto" || scheme == u"tel"))
            return parsed.toString(QUrl::FullyEncoded);
        return resource(value, false, false);
    }

    QString sourceSet(const QString& value) const
    {
        QStringList kept;
        qsizetype at = 0;
        while (at < value.size()) {
            while (at < value.size() && (value[at] == u',' || value[at].isSpace()))
                ++at;
            // A URL runs to the next space, not the next comma, because data URLs contain commas:
            // data:image/png;base64,AA 1x keeps its comma and gets the descriptor 1x.
            qsizetype end = at;
            while (end < value.size() && !value[end].isSpace())
                ++end;
            QString url = value.mid(at, end - at);
            if (url.isEmpty())
                break;
            QString descriptors;
            // A comma at the end of the URL closes a candidate without descriptors: in "a.png,
            // b.png 2x" the first URL is a.png, and reading goes on behind its comma.
            if (url.endsWith(u',')) {
                while (url.endsWith(u','))
                    url.chop(1);
                at = end;
            } else {
                qsizetype comma = value.indexOf(u',', end);
                if (comma < 0)
                    comma = value.size();
                descriptors = value.mid(end, comma - end).trimmed();
                at = comma;
            }
            if (const auto resolved = resource(url, true, false))
                kept.append(descriptors.isEmpty() ? *resolved : *resolved + u' ' + descriptors);
        }
        return kept.join(QStringLiteral(", "));
    }

    // Imports with a bare string are rewritten first, into the url() form. The second pass meets
    // them again and keeps their target: a full URL resolves to itself, and about:blank is refused
    // into about:blank. Imports already written with url() are handled by the second pass alone.
    QString css(const QString& text) const
    {
        static const QRegularExpression urls(
            QStringLiteral("url\\(\\s*(?:\"([^\"]*)\"|'([^']*)'|([^)]*?))\\s*\\)"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression imports(
            QStringLiteral("@import\\s+(?:\"([^\"]*)\"|'([^']*)')"),
            QRegularExpression::CaseInsensitiveOption);
        // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
        // added for the quotes would be doubled too. Fragments and data URLs need this, as
        // resource returns them unencoded.
        const auto quoted = [](const QString& url) {
            return QString(url)
                .replace(u'\\', QStringLiteral("\\\\"))
                .replace(u'"', QStringLiteral("\\\""));
        };
        const auto rewrite = [&](const QString& source, const QRegularExpression& pattern,
                                 bool isImport) {
            QString out;
            qsizetype last = 0;
            for (const QRegularExpressionMatch& match : pattern.globalMatch(source)) {
                out += QStringView(source).mid(last, match.capturedStart() - last);
                // Only one group can have taken part in the match, so joining them gives the URL
                // whichever quoting was used. The imports pattern has no third group, for which
                // captured returns an empty string.
                QString raw = match.captured(1) + match.captured(2) + match.captured(3);
                // Escapes are decoded before the check, so the scheme is judged as a browser will
                // read it. A bare-string import accepts neither data URLs nor fragments.
                const auto resolved = resource(unescapeCss(raw).trimmed(), !isImport, !isImport);
                const QString target = resolved ? quoted(*resolved) : QStringLiteral("about:blank");
                out += (isImport ? QStringLiteral("@import url(\"") : QStringLiteral("url(\"")) +
                       target + QStringLiteral("\")");
                last = match.capturedEnd();
            }
            return out + source.mid(last);
        };
        return rewrite(rewrite(text, imports, true), urls, false);
    }

    // A backslash takes one to six hex digits and one optional space that only ends the number:
    // \41 B gives AB. Before another character it stands for that character. Zero, surrogates and
    // numbers above 0x10FFFF become U+FFFD.
    static QString unescapeCss(const QString& text)
    {
        static const QRegularExpression escape(
            QStringLiteral("\\\\(?:([0-9a-fA-F]{1,6})\\s?|([\\s\\S]))"));
        QString out;
        qsizetype last = 0;
        for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
            out += QStringView(text).mid(last, match.capturedStart() - last);
            if (match.capturedLength(1) > 0) {
                const uint code = match.captured(1).toUInt(nullptr, 16);
                const bool bad = code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
                const char32_t point = bad ? 0xFFFD : code;
                out += QString::fromUcs4(&point, 1);
            } else {
                out += match.captured(2);
            }
            last = match.capturedEnd();
        }
        return out + text.mid(last);
    }
};

QString name(const xmlNode* node)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(node->name)).toLower();
}

// libxml2 returns an allocated copy, which has to be released with xmlFree. A missing attribute
// gives no value, an existing empty one an empty string.
std::optional<QString> attribute(xmlNode* node, const char* key)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(key));
    if (value == nullptr)
        return std::nullopt;
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

void setAttribute(xmlNode* node, const char* key, const QString& value)
{
    xmlSetProp(node, reinterpret_cast<const xmlChar*>(key),
               reinterpret_cast<const xmlChar*>(value.toUtf8().constData()));
}

void unsetAttribute(xmlNode* node, const QByteArray& key)
{
    xmlUnsetProp(node, reinterpret_cast<const xmlChar*>(key.constData()));
}

// Appends the elements in document order, parents before their children. The walk covers the
// following siblings of the start node as well as its descendants.
void collectElements(xmlNode* node, std::vector<xmlNode*>& out)
{
    for (xmlNode* child = node; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            out.push_back(child);
        collectElements(child->children, out);
    }
}

// Detached nodes are freed only once the walk is over: the snapshot may still hold their
// descendants.
void removeNode(xmlNode* node, std::vector<xmlNode*>& detached)
{
    xmlUnlinkNode(node);
    detached.push_back(node);
}

xmlNode* newElement(xmlDoc* doc, const char* tag)
{
    return xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>(tag), nullptr);
}

// Walks the tree as it is at the call, so elements unlinked before are not found.
xmlNode* findFirst(xmlNode* root, const char* tag)
{
    std::vector<xmlNode*> elements;
    collectElements(root, elements);
    for (xmlNode* element : elements)
        if (name(element) == QLatin1String(tag))
            return element;
    return nullptr;
}

// A script string literal's text; none when an escape is malformed.
std::optional<QString> decodeScriptString(const QString& body)
{
    QString out;
    for (qsizetype at = 0; at < body.size(); ++at) {
        if (body[at] != u'\\') {
            out += body[at];
            continue;
        }
        if (++at >= body.size())
            return std::nullopt;
        const QChar c = body[at];
        const auto hex = [&](int digits) -> std::optional<QChar> {
            static const QRegularExpression hexDigits(QStringLiteral("^[0-9a-fA-F]+$"));
            const QString digitsText = body.mid(at + 1, digits);
            if (digitsText.size() != digits || !hexDigits.match(digitsText).hasMatch())
                return std::nullopt;
            const uint code = digitsText.toUInt(nullptr, 16);
            at += digits;
            return QChar(code);
        };
        switch (c.unicode()) {
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'b':
            out += u'\b';
            break;
        case 'f':
            out += u'\f';
            break;
        case 'v':
            out += u'\v';
            break;
        case '0':
            out += QChar(0);
            break;
        // A backslash before a line break continues the literal and adds nothing; CR LF counts as
        // one break.
        case '\n':
            break;
        case '\r':
            if (at + 1 < body.size() && body[at + 1] == u'\n')
                ++at;
            break;
        case 'x':
        case 'u': {
            const std::optional<QChar> decoded = hex(c == u'x' ? 2 : 4);
            if (!decoded)
                return std::nullopt;
            out += *decoded;
            break;
        }
        default:
            out += c;
        }
    }
    return out;
}

// copy("text") / jump(N) become data attributes the bridge understands; anything else goes.
void convertClickScript(xmlNode* node, const QString& script, const QUrl& resourceBase)
{
    // Both patterns cover the whole script, so copy("x"); alert(1) is not recognised, while a
    // leading return and a final semicolon are allowed. The literal is decoded without its quotes,
    // and an empty or malformed one sets no attribute.
    static const QRegularExpression copy(
        QStringLiteral("^\\s*(?:return\\s+)?copy\\(\\s*(\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|"
                       "\\\\.)*')\\s*\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jump(
        QStringLiteral("^\\s*(?:return\\s+)?jump\\(\\s*(\\d+)\\s*\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = copy.match(script); match.hasMatch()) {
        const QString literal = match.captured(1);
        if (const auto text = decodeScriptString(literal.mid(1, literal.size() - 2));
            text && !text->isEmpty())
            setAttribute(node, "data-xb-copy", *text);
    } else if (const auto match = jump.match(script); match.hasMatch()) {
        // The conversion gives 0 on overflow, so this test refuses jump(0) and oversized numbers
        // alike. jump(12) leads to /#/docs/12 on the host of resourceBase, whatever base element
        // the page has.
        if (match.captured(1).toULongLong() > 0) {
            QUrl root = resourceBase.resolved(QUrl(QStringLiteral("/")));
            root.setFragment(QStringLiteral("/docs/") + match.captured(1));
            setAttribute(node, "data-xb-jump", root.toString(QUrl::FullyEncoded));
        }
    }
}

} // namespace tutorial

QString buildTutorialDocument(const QString& html, bool dark, const QUrl& resourceBase)
{
    using namespace tutorial;
    if (!isHttpResource(resourceBase))
        throw TutorialBaseError();
    const QByteArray bytes = html.toUtf8();
    // The encoding is passed explicitly because the bytes come from toUtf8, whatever charset the
    // page declares. NONET keeps the parser from fetching anything.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
        &xmlFreeDoc);
    // Taken when the input yields no root element. The minimal page has one, so the recursion ends
    // after a single step.
    if (!doc || xmlDocGetRootElement(doc.get()) == nullptr)
        return buildTutorialDocument(QStringLiteral("<html><body></body></html>"), dark,
                                     resourceBase);
    xmlNode* root = xmlDocGetRootElement(doc.get());

    Rules rules{.base = resourceBase.adjusted(QUrl::RemoveFragment)};
    // The snapshot lets the loops below unlink and replace nodes without losing their place; nodes
    // created later are not in it.
    std::vector<xmlNode*> elements;
    collectElements(root, elements);
    // The first base element with a usable href wins; empty and non-http ones are passed over. The
    // href may be relative: /static/ is resolved against resourceBase. This comes before the main
    // loop, which removes the base elements.
    for (xmlNode* element : elements) {
        if (name(element) != u"base")
            continue;
        if (const auto href = attribute(element, "href")) {
            const QUrl resolved = resourceBase.resolved(QUrl(cleanValue(*href)));
            if (!cleanValue(*href).isEmpty() && isHttpResource(resolved)) {
                rules.base = resolved.adjusted(QUrl::RemoveFragment);
                break;
            }
        }
    }

    // Matches a property only at the start or after a semicolon: margin:0;color:red counts as own
    // colours, border-color:red and background-image do not.
    static const QRegularExpression ownColours(
        QStringLiteral("(?:^|;)\\s*(?:color|background(?:-color)?)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);
    bool ownStyling = false;
    for (xmlNode* element : elements) {
        const QString tag = name(element);
        const auto rel = attribute(element, "rel");
        const auto style = attribute(element, "style");
        if (tag == u"style" || (tag == u"link" && rel && rel->toLower() == u"stylesheet") ||
            (style && ownColours.match(*style).hasMatch()))
            ownStyling = true;
    }

    std::vector<xmlNode*> detached;
    // Declared after doc, so it runs before the document is freed; libxml2 consults the document
    // when it frees a node. A removed element inside another removed one has been unlinked from
    // it, so neither is freed twice.
    const auto freeDetached = qScopeGuard([&detached] {
        for (xmlNode* node : detached)
            xmlFreeNode(node);
    });
    static const QStringList removed{"script", "base",     "object",       "embed",
                                     "applet", "template", "foreignobject"};
    for (xmlNode* element : elements) {
        const QString tag = name(element);
        if (removed.contains(tag)) {
            removeNode(element, detached);
            continue;
        }
        // An embedded page becomes a link to it, since the policy set below allows no frames. The
        // link is not in the snapshot, so its attributes have to be complete here. Without a
        // usable http or https source the frame is dropped.
        if (tag == u"iframe" || tag == u"frame") {
            const auto src = attribute(element, "src");
            const auto target = src ? rules.resource(*src, false, false) : std::nullopt;
            if (target) {
                xmlNode* link = newElement(doc.get(), "a");
                setAttribute(link, "href", *target);
                setAttribute(link, "rel", QStringLiteral("noopener noreferrer"));
                xmlNodeSetContent(link, reinterpret_cast<const xmlChar*>("查看嵌入内容"));
                xmlReplaceNode(element, link);
                detached.push_back(element);
            } else {
                removeNode(element, detached);
            }
            continue;
        }
        // The page's own entries of these kinds would compete with those added to the head below.
        if (tag == u"meta") {
            const QString metaName = attribute(element, "name").value_or(QString()).toLower();
            if (attribute(element, "http-equiv") || attribute(element, "charset") ||
                metaName == u"viewport" || metaName == u"referrer") {
                removeNode(element, detached);
                continue;
            }
        }
        if (tag == u"link") {
            const QString rel = attribute(element, "rel").value_or(QString()).toLower();
            if (rel != u"stylesheet" && rel != u"icon") {
                removeNode(element, detached);
                continue;
            }
        }

        // Read before the attributes are cleared, as both names are among those removed.
        // data-original-onclick takes precedence when both are present.
        const std::optional<QString> click = attribute(element, "data-original-onclick").has_value()
                                                 ? attribute(element, "data-original-onclick")
                                                 : attribute(element, "onclick");
        // Names are copied first, because removing an attribute frees the list node the loop would
        // stand on.
        std::vector<QByteArray> names;
        for (xmlAttr* property = element->properties; property != nullptr;
             property = property->next)
            names.emplace_back(reinterpret_cast<const char*>(property->name));
        // The page's own data-xb- attributes are removed, so the copies and jumps the reader
        // script acts on come from convertClickScript alone.
        for (const QByteArray& raw : names) {
            const QByteArray key = raw.toLower();
            if (key.startsWith("on") || key.startsWith("data-xb-") ||
                key == "data-original-onclick" || key == "srcdoc" || key == "nonce" ||
                key == "action" || key == "formaction" || key == "ping")
                unsetAttribute(element, raw);
        }
        if (click)
            convertClickScript(element, *click, resourceBase);
        // Without this a button inside a form would act as a submit button.
        if (tag == u"button")
            setAttribute(element, "type", QStringLiteral("button"));

        // Listed again because attributes were removed and added above. The spelling in raw is
        // used for access, as libxml2 compares names by exact case; key serves only the
        // comparisons here.
        names.clear();
        for (xmlAttr* property = element->properties; property != nullptr;
             property = property->next)
            names.emplace_back(reinterpret_cast<const char*>(property->name));
        for (const QByteArray& raw : names) {
            const QByteArray key = raw.toLower();
            const QString value = attribute(element, raw.constData()).value_or(QString());
            std::optional<QString> rewritten = value;
            // On a and area an href is a place to go to. Elsewhere, as on link or an SVG use, it
            // loads or refers to something, so fragments are kept and mailto is refused.
            if (key == "href" || key == "xlink:href")
                rewritten = (tag == u"a" || tag == u"area") ? rules.link(value)
                                                            : rules.resource(value, false, true);
            else if (key == "src" || key == "poster" || key == "background")
                rewritten = rules.resource(value, true, false);
            else if (key == "srcset")
                rewritten = rules.sourceSet(value);
            else if (key == "style")
                rewritten = rules.css(value);
            else
                continue;
            // A srcset with no candidate left is removed, so the browser falls back to src.
            if (rewritten && !(key == "srcset" && rewritten->isEmpty()))
                setAttribute(element, raw.constData(), *rewritten);
            else
                unsetAttribute(element, raw);
        }
        if (tag == u"style") {
            xmlChar* content = xmlNodeGetContent(element);
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(content));
            xmlFree(content);
            // Emptied and then filled by xmlNodeAddContent, which takes raw text;
            // xmlNodeSetContent would read an ampersand in a URL as the start of an entity.
            xmlNodeSetContent(element, nullptr);
            xmlNodeAddContent(
                element, reinterpret_cast<const xmlChar*>(rules.css(text).toUtf8().constData()));
        }
        if (tag == u"img" && !attribute(element, "loading"))
            setAttribute(element, "loading", QStringLiteral("lazy"));
        if (tag == u"a" || tag == u"area") {
            setAttribute(element, "rel", QStringLiteral("noopener noreferrer"));
            unsetAttribute(element, "target");
        }
    }

    xmlNode* head = findFirst(root, "head");
    if (head == nullptr) {
        head = newElement(doc.get(), "head");
        if (root->children != nullptr)
            xmlAddPrevSibling(root->children, head);
        else
            xmlAddChild(root, head);
    }
    // Each page gets a fresh nonce from the system's generator. 18 bytes divide evenly into groups
    // of three, so Base64 gives 24 characters without padding.
    QByteArray nonceBytes(18, Qt::Uninitialized);
    QRandomGenerator::system()->generate(nonceBytes.begin(), nonceBytes.end());
    const QString nonce = QString::fromLatin1(nonceBytes.toBase64(QByteArray::Base64UrlEncoding));

    std::vector<xmlNode*> inserted;
    const auto meta = [&](const char* key, const char* keyValue, const QString& content) {
        xmlNode* node = newElement(doc.get(), "meta");
        setAttribute(node, key, QString::fromUtf8(keyValue));
        if (!content.isNull())
            setAttribute(node, "content", content);
        inserted.push_back(node);
    };
    meta("charset", "utf-8", QString());
    meta("name", "viewport", QStringLiteral("width=device-width, initial-scale=1.0"));
    meta("name", "referrer", QStringLiteral("no-referrer"));
    // A script runs only with this nonce, which the bridge below carries. Inline styles are
    // allowed because the page's style attributes and the reader's own style element have no
    // nonce. data: is open to images, fonts and media, the kinds Rules lets through as data URLs.
    meta("http-equiv", "Content-Security-Policy",
         QStringLiteral("default-src 'none'; script-src 'nonce-") + nonce +
             QStringLiteral("'; style-src 'unsafe-inline' http: https:; img-src http: https: "
                            "data:; font-src http: https: data:; media-src http: https: data:; "
                            "connect-src 'none'; frame-src 'none'; object-src 'none'; "
                            "form-action 'none'; base-uri 'none'"));
    xmlNode* readerStyle = newElement(doc.get(), "style");
    setAttribute(readerStyle, "data-xb-reader", QStringLiteral("defaults"));
    // The dark palette is used only for a page that brings no styling of its own; otherwise its
    // text colours could end up on a background they were not written for.
    const QByteArray palette =
        QByteArray(dark && !ownStyling ? kReaderStyleDark : kReaderStyleLight) + kReaderStyleCommon;
    xmlNodeAddContent(readerStyle, reinterpret_cast<const xmlChar*>(palette.constData()));
    inserted.push_back(readerStyle);
    // Each node goes in front of the head's first child, so walking backwards leaves them in the
    // order built, charset first. They precede the page's own entries: the policy covers what
    // follows it, and the page's rules override the reader's defaults at equal specificity.
    for (auto node = inserted.rbegin(); node != inserted.rend(); ++node) {
        if (head->children != nullptr)
            xmlAddPrevSibling(head->children, *node);
        else
            xmlAddChild(head, *node);
    }

    xmlNode* body = findFirst(root, "body");
    if (body == nullptr) {
        body = newElement(doc.get(), "body");
        xmlAddChild(root, body);
    }
    // Placed last in the body, so the page's content has been parsed when the script runs. The
    // serialiser writes script text unescaped, so it reaches the browser as it stands.
    xmlNode* bridge = newElement(doc.get(), "script");
    setAttribute(bridge, "nonce", nonce);
    setAttribute(bridge, "data-xb-reader", QStringLiteral("bridge"));
    xmlNodeAddContent(bridge, reinterpret_cast<const xmlChar*>(kReaderBridge));
    xmlAddChild(body, bridge);
    if (!attribute(root, "lang"))
        setAttribute(root, "lang", QStringLiteral("zh-CN"));

    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(),
                                                                      &xmlBufferFree);
    // Only the root element is written, so a doctype of the page is left behind and the one below
    // puts the browser in standards mode.
    htmlNodeDump(buffer.get(), doc.get(), root);
    return QStringLiteral("<!DOCTYPE html>\n") +
           QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())));
}

} // namespace xbpanel
