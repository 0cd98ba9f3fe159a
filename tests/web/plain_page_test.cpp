// The browser stand-in's reading of pages (title, text, line breaks, links, what is dropped),
// its resolution of links, and the rule for the addresses a web notice shows.
#include <gtest/gtest.h>

#include <string>

#include "PlainPage.h"
#include "VnLinkPolicy.h"

namespace {

// The runs as one text: links in [brackets] with their number, breaks as "|".
std::string Flat(const PlainPage& p)
{
    std::string s;
    for (const PlainRun& r : p.runs) {
        // A break is a run of its own holding just "\n". It is tested before the link number, so a
        // break inside a link also shows as "|".
        if (r.text == "\n")
            s += "|";
        else if (r.link >= 0)
            s += "[" + std::to_string(r.link) + ":" + r.text + "]";
        else
            s += r.text;
    }
    return s;
}

// One page and what must come of it: html goes in, title and the Flat form of the runs are
// compared, and what names the row in a failure.
struct PageCase {
    const char* what;
    const char* html;
    const char* title;
    const char* flat;
};

TEST(PlainPage, HtmlBecomesTitleTextAndLinks)
{
    // The script rows hold "<p>" in a string and "a<b" in a condition, neither of which may count
    // as a tag. Breaks in a row collapse: "two<br/><br><div>three</div>" gives "two|three", with
    // none left at the end. An unknown entity or a lone "&" stays as written, and an unclosed tag
    // or script drops the rest but keeps the text before it.
    const PageCase cases[] = {
        {"title and body", "<html><head><title> Notice\n of  day </title></head><body>Hello <b>world</b></body></html>",
         "Notice of day", "Hello world"},
        {"scripts, styles and comments dropped",
         "<p>a</p><script>document.write('<p>x</p>')</script><style>p{color:red}</style><!-- <p>c</p> --><p>b</p>",
         "", "a|b"},
        {"script in upper case", "x<SCRIPT type=text/javascript>if (a<b) y()</SCRIPT>z", "", "xz"},
        {"head text not shown", "<head><meta charset=utf-8>junk<title>T</title></head>body", "T", "body"},
        {"blocks break lines once", "one<br>two<br/><br><div>three</div>", "", "one|two|three"},
        {"blanks collapsed", "  a \n\t b  ", "", "a b"},
        {"links numbered, text kept", "see <a href=\"/x\">here</a> and <A HREF='y.html'>there</A>.", "",
         "see [0:here] and [1:there]."},
        {"entities", "&lt;a&gt; &amp; &quot;q&quot; &#65;&#x42; &unknown; &", "", "<a> & \"q\" AB &unknown; &"},
        {"unclosed tag at the end", "text<a href=\"z", "", "text"},
        {"unclosed script", "a<script>b", "", "a"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlainPage p = ParseHtmlPage(c.html, strlen(c.html));
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(Flat(p), c.flat);
    }
}

TEST(PlainPage, LinksAndCharsetAreRead)
{
    const char html[] = "<meta http-equiv=Content-Type content=\"text/html; charset=GB2312\">"
                        "<a href=\"a.html?x=1&amp;y=2\">one</a><a name=top>no link</a>";
    // The length leaves off the closing zero of the array.
    PlainPage p = ParseHtmlPage(html, sizeof html - 1);
    EXPECT_EQ(p.charset, "gb2312");
    // An anchor with only a name is no link: its text stays a plain run and takes no number. The
    // size is asserted because links[0] is read next.
    ASSERT_EQ(p.links.size(), 1u);
    EXPECT_EQ(p.links[0], "a.html?x=1&y=2");
    EXPECT_EQ(Flat(p), "[0:one]no link");
    // Numeric entities beyond ASCII are written in UTF-8 only for a UTF-8 page.
    const char utf8[] = "<meta charset=\"utf-8\">&#20013;";
    // 20013 is 0x4E2D, which UTF-8 writes as the three bytes E4 B8 AD.
    EXPECT_EQ(Flat(ParseHtmlPage(utf8, sizeof utf8 - 1)), "\xE4\xB8\xAD");
    // The same entity, 8 characters long, without a charset gives a question mark.
    EXPECT_EQ(Flat(ParseHtmlPage("&#20013;", 8)), "?");
}

TEST(PlainPage, TextPagesKeepTheirLines)
{
    const char text[] = "first\r\n\r\n<b>second</b>\nthird";
    // Both "\r\n" and "\n" make one break. Unlike in HTML the empty line is kept, hence "||", and
    // tags remain visible text.
    EXPECT_EQ(Flat(ParseTextPage(text, sizeof text - 1)), "first||<b>second</b>|third");
}

TEST(PlainPage, LinksResolveAgainstThePage)
{
    // A relative link replaces what follows the last slash of the base path, after its query is
    // cut off: "/d/p.html?q" with "x.html" gives "/d/x.html". A link with its own scheme comes
    // back unchanged, while a bare fragment, or a relative link without a base, gives an empty
    // string.
    struct { const char* base; const char* link; const char* want; } cases[] = {
        {"http://h:81/d/p.html?q", "x.html", "http://h:81/d/x.html"},
        {"http://h/d/p.html", "/root", "http://h/root"},
        {"http://h", "x", "http://h/x"},
        {"https://h/d/", "//other/y", "https://other/y"},
        {"http://h/d/p", "HTTPS://abs/z", "HTTPS://abs/z"},
        {"http://h/d/p", "#top", ""},
        {"http://h/d/p", "javascript:void(0)", "javascript:void(0)"},
        {"file:///C:/game/help/index.html", "page2.htm", "file:///C:/game/help/page2.htm"},
        {"", "x.html", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.link);
        EXPECT_EQ(ResolveLink(c.base, c.link), c.want);
    }
    EXPECT_EQ(AddressScheme("HTTP://x"), "http");
    // A single letter before the colon is a drive, not a scheme.
    EXPECT_EQ(AddressScheme("C:\\dir\\file.htm"), "");
    // Here a blank and a slash come before the colon, so there is no scheme either.
    EXPECT_EQ(AddressScheme("no scheme/x:y"), "");
}

TEST(WebPageAddress, OnlyWebPagesWithAHost)
{
    struct { const char* address; BOOL ok; } cases[] = {
        {"http://notice.example/a?b=1", TRUE},
        {"HTTPS://notice.example", TRUE},
        {"hTtP://127.0.0.1:8080/x", TRUE},
        {"http://[::1]/", TRUE},
        {"http://例子.example/页", TRUE},
        {"http://", FALSE},
        {"http:///path", FALSE},
        {"file:///C:/windows/win.ini", FALSE},
        {"javascript:alert(1)", FALSE},
        {"www.example.com", FALSE},
        {"ftp://example.com/", FALSE},
        {"http://a b/", FALSE},
        {"http://a/\x01", FALSE},
        {"", FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(VnIsWebPageAddress(c.address), c.ok);
    }
    // NULL is refused just as the empty string is.
    EXPECT_FALSE(VnIsWebPageAddress(NULL));
}

}  // namespace
