#include "app/xboard/util/tutorial_document.h"

#include <QJSEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

// Just enough of a page for the bridge to run in: elements with attributes, styles, listeners
// and children, closed shadow roots, focus, and a window that takes key listeners.
constexpr char kScriptedPage[] = R"JS(
function El(tag){this.tagName=tag.toUpperCase();this.style={};this.attrs={};this.children=[];
 this.handlers={};this.parentNode=null;}
El.prototype.addEventListener=function(t,f){(this.handlers[t]=this.handlers[t]||[]).push(f);};
El.prototype.removeEventListener=function(t,f){var a=this.handlers[t]||[];var i=a.indexOf(f);
 if(i>=0)a.splice(i,1);};
El.prototype.fire=function(t,extra){var e={type:t,target:this,prevented:false,
 preventDefault:function(){this.prevented=true;},stopPropagation:function(){},
 stopImmediatePropagation:function(){}};for(var k in extra)e[k]=extra[k];
 (this.handlers[t]||[]).slice().forEach(function(f){f(e);});return e;};
El.prototype.appendChild=function(c){c.parentNode=this;this.children.push(c);return c;};
El.prototype.remove=function(){var p=this.parentNode;if(p){p.children.splice(p.children.indexOf(this),1);
 this.parentNode=null;}};
El.prototype.setAttribute=function(k,v){this.attrs[k]=String(v);};
El.prototype.getAttribute=function(k){return k in this.attrs?this.attrs[k]:null;};
El.prototype.hasAttribute=function(k){return k in this.attrs;};
El.prototype.closest=function(){return null;};
El.prototype.attachShadow=function(){this.shadow=new El('#shadow');return this.shadow;};
El.prototype.focus=function(){document.activeElement=this;};
El.prototype.getBoundingClientRect=function(){return {width:400};};
function all(node,out){out=out||[];out.push(node);if(node.shadow)all(node.shadow,out);
 node.children.forEach(function(c){all(c,out);});return out;}
var document=new El('#document');document.documentElement=new El('html');
document.createElement=function(t){return new El(t);};
var window=new El('#window');window.getSelection=function(){return {isCollapsed:true};};
var console={log:function(){}};
function setTimeout(){return 0;}
function clearTimeout(){}
)JS";

// Opens the viewer from a click on a picture and works it: zoom before and after loading,
// the limits, a double click each way, then Escape. Each step notes the image's width.
constexpr char kViewerSession[] = R"JS(
(function(){
var seen=[];var picture=new El('img');picture.setAttribute('src','https://docs.example.com/a.png');
var previous=new El('a');previous.focus();
var clicked=false;document.handlers.click.forEach(function(f){f({target:picture,
 preventDefault:function(){clicked=true;}});});
var overlay=document.documentElement.children[0];
var nodes=all(overlay);
function labelled(label){return nodes.filter(function(n){return n.getAttribute('aria-label')===label;})[0];}
var shown=nodes.filter(function(n){return n.tagName==='IMG';})[0];
seen.push(clicked,shown.src,shown.alt,document.activeElement===labelled('关闭图片预览'));
function width(){return shown.style.width||'fitted';}
labelled('放大图片').fire('click');seen.push(width());
shown.fire('load');
labelled('放大图片').fire('click');seen.push(width());
for(var i=0;i<9;++i)labelled('放大图片').fire('click');seen.push(width(),shown.style.margin);
shown.fire('dblclick');seen.push(width());
shown.fire('dblclick');seen.push(width());
for(var j=0;j<9;++j)labelled('缩小图片').fire('click');seen.push(width(),shown.style.margin);
window.fire('keydown',{key:'Escape'});
seen.push(document.documentElement.children.length,document.activeElement===previous);
return seen.join('|');})()
)JS";

TEST(TutorialReaderBridge, APictureOpensAViewerThatZoomsWithinItsLimitsAndClosesOnEscape)
{
    // The session makes its own picture element, so this markup serves only to get a complete page
    // with the bridge in it.
    const QString document = buildTutorialDocument("<p><img src=\"a.png\"></p>", false,
                                                   QUrl("https://docs.example.com/"));
    // The script spans several lines, so the dot has to match line breaks. The capture is greedy
    // and runs to the last closing script tag, which means no other script may follow the bridge.
    const QRegularExpression bridge(
        "<script nonce=\"[^\"]+\" data-xb-reader=\"bridge\">(.*)</script>",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = bridge.match(document);
    ASSERT_TRUE(match.hasMatch());

    QJSEngine engine;
    // The page comes first because the bridge needs document and window as soon as it loads. Its
    // setTimeout never runs the callback, so only work done at once can be seen here. A script
    // exception comes back as an error value, not as a C++ exception, hence the check after each
    // evaluate.
    ASSERT_FALSE(engine.evaluate(kScriptedPage).isError());
    const QJSValue loaded = engine.evaluate(match.captured(1));
    ASSERT_FALSE(loaded.isError()) << loaded.toString().toStdString();
    // The click goes straight to the handlers on document, so the bridge must have added them
    // while loading.
    const QJSValue session = engine.evaluate(kViewerSession);
    ASSERT_FALSE(session.isError()) << session.toString().toStdString();

    EXPECT_EQ(session.toString().toStdString(),
              "true|https://docs.example.com/a.png|教程图片预览|true|"
              "fitted|600px|3200px|0|400px|800px|200px|auto|0|true");
}

} // namespace
} // namespace xbpanel
