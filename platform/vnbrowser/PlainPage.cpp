// See PlainPage.h.
#include "PlainPage.h"

#include <string.h>

namespace {

// Turns the bytes of an HTML or plain text page into a PlainPage and resolves the link addresses
// found in it. ParseHtmlPage walks the bytes twice: first for the charset in a meta tag, which
// decides how numeric entities are written, then for text and tags. In the second walk text passes
// through DecodeEntities into a Builder, which collapses blanks and appends runs to the page; tags
// only switch state, add breaks or open and close links. Bytes stay in the page's own encoding,
// and converting them is left to the caller. ResolveLink relies on AddressScheme to tell absolute
// addresses from relative ones.
bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}
// Changes ASCII letters only and does not depend on the locale, so a byte of 0x80 or above comes
// back unchanged.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string LowerText(std::string s)
{
    for (char& c : s)
        c = Lower(c);
    return s;
}

// Case-insensitive search for needle (lower case) in [p, end).
const char* FindNoCase(const char* p, const char* end, const char* needle)
{
    // Only the page's side is lowered, so a capital letter in needle could match nothing. The loop
    // ends once fewer than n bytes remain, which keeps p[i] inside the range without a terminating
    // zero.
    size_t n = strlen(needle);
    for (; size_t(end - p) >= n; ++p) {
        size_t i = 0;
        while (i < n && Lower(p[i]) == needle[i])
            ++i;
        if (i == n)
            return p;
    }
    return NULL;
}

// Appends one code point in one to four bytes: the lead byte carries the top bits, and each
// following byte carries six more behind the bits 10. For 0x20AC the lead is 0xE0 | 2 = E2, then
// 0x80 | 2 = 82, then 0x80 | 0x2C = AC.
void AppendUtf8(std::string& out, unsigned long cp)
{
    // Zero, surrogates and values past the last code point have no valid UTF-8 form here and
    // become the replacement character.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Text with its entities decoded. Numeric ones are written as UTF-8 when the page is UTF-8
// and as "?" beyond ASCII otherwise (the page's own encoding cannot be assumed to hold them).
std::string DecodeEntities(const char* p, const char* end, bool utf8)
{
    static const struct
    {
        const char* name;
        char c;
    } kNamed[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                  {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
    std::string out;
    while (p < end) {
        if (*p != '&') {
            out += *p++;
            continue;
        }
        const char* semi = p + 1;
        // The search for ";" is bounded, so a name has at most 10 characters and a page full of
        // bare ampersands does not cost a scan to its end each time.
        while (semi < end && semi - p <= 10 && *semi != ';')
            ++semi;
        if (semi >= end || *semi != ';') {
            // Only the "&" is copied, and scanning resumes right behind it, because a real entity
            // may start within the text just searched. In "a & b&lt;c" the first "&" finds the
            // name " b&lt", which is unknown; copying one character lets "&lt;" still be decoded,
            // giving "a & b<c".
            out += *p++;
            continue;
        }
        std::string name(p + 1, semi);
        bool done = false;
        if (name.size() >= 2 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            unsigned long cp = 0;
            size_t i = hex ? 2 : 1;
            // False for "#x" with nothing behind it, so "&#x;" stays as written.
            bool digits = i < name.size();
            for (; i < name.size() && digits; ++i) {
                char c = Lower(name[i]);
                int d = (c >= '0' && c <= '9')          ? c - '0'
                        : (hex && c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                        : -1;
                // One character that is not a digit of the base rejects the whole entity. Once cp
                // is past 0x10FFFF it stops growing, so a long number cannot wrap round to a valid
                // one; AppendUtf8 then replaces it. For "#x41" the steps are 4, then 4 * 16 + 1 =
                // 65, the letter A.
                if (d < 0)
                    digits = false;
                else if (cp <= 0x10FFFF)
                    cp = cp * (hex ? 16 : 10) + unsigned(d);
            }
            if (digits) {
                if (cp < 0x80 && cp != 0)
                    out += char(cp);
                else if (utf8)
                    AppendUtf8(out, cp);
                else
                    out += '?';
                done = true;
            }
        } else {
            std::string lower = LowerText(name);
            for (const auto& e : kNamed)
                if (lower == e.name) {
                    out += e.c;
                    done = true;
                    break;
                }
        }
        if (done) {
            p = semi + 1;
        } else {
            // An unknown name is kept as text, again one character at a time.
            out += *p++;
        }
    }
    return out;
}

// The value of attribute `name` (lower case) in a tag's text, or empty.
std::string Attribute(const char* p, const char* end, const char* name, bool* found)
{
    // Walks name and value pairs from p and returns the first whose whole name matches, so
    // "data-href" does not pass for "href". The flag found separates an attribute with an empty
    // value from one that is absent, since both return an empty string.
    size_t n = strlen(name);
    *found = false;
    while (p < end) {
        while (p < end && (IsSpace((unsigned char)*p) || *p == '/'))
            ++p;
        const char* a = p;
        while (p < end && !IsSpace((unsigned char)*p) && *p != '=' && *p != '/')
            ++p;
        std::string attr = LowerText(std::string(a, p));
        while (p < end && IsSpace((unsigned char)*p))
            ++p;
        std::string value;
        if (p < end && *p == '=') {
            ++p;
            while (p < end && IsSpace((unsigned char)*p))
                ++p;
            if (p < end && (*p == '"' || *p == '\'')) {
                char q = *p++;
                const char* v = p;
                // Within quotes everything up to the same quote belongs to the value, blanks and
                // the other quote included. Without a closing quote the value runs to the end of
                // the tag.
                while (p < end && *p != q)
                    ++p;
                value.assign(v, p);
                if (p < end)
                    ++p;
            } else {
                const char* v = p;
                // An unquoted value ends only at a blank, not at "/", so href=a/b keeps its whole
                // path.
                while (p < end && !IsSpace((unsigned char)*p))
                    ++p;
                value.assign(v, p);
            }
        }
        if (attr.size() == n && attr == name) {
            *found = true;
            return value;
        }
        if (a == p)
            ++p;
    }
    return std::string();
}

// Compares exactly, so t must already be in lower case, as ParseHtmlPage passes it.
bool IsBlockTag(const std::string& t)
{
    static const char* const kBlocks[] = {
        "br", "p",       "div",     "h1",     "h2",     "h3",   "h4",         "h5",  "h6",
        "li", "tr",      "ul",      "ol",     "table",  "hr",   "blockquote", "pre", "dt",
        "dd", "section", "article", "header", "footer", "form", "center"};
    for (const char* b : kBlocks)
        if (t == b)
            return true;
    return false;
}

// Appends to the runs of a page it does not own, so the page must outlive it. It keeps two rules:
// a "\n" run comes only from Break and holds nothing else, and neighbouring text with the same
// link shares one run.
class Builder
{
public:
    explicit Builder(PlainPage* page) : m_page(page), m_link(-1), m_space(false) {}

    void Text(const std::string& s)
    {
        // A blank is only remembered, and is written when a visible character follows on the same
        // line. Because m_space outlives the call, "one " and "two" from either side of an inline
        // tag still join as "one two", and blanks at the start of a line vanish.
        for (char c : s) {
            if (IsSpace((unsigned char)c)) {
                m_space = true;
                continue;
            }
            if (m_space && !AtLineStart())
                Add(" ");
            m_space = false;
            Add(std::string(1, c));
        }
    }
    void Break()
    {
        // A pending blank at the end of a line is dropped. Nothing is added at the page's start or
        // after another break, so "</p><p>" gives one line break, not two. The break carries no
        // link, but m_link stays set and text after it still belongs to the open link.
        m_space = false;
        if (!m_page->runs.empty() && !AtLineStart())
            Push("\n", -1);
    }
    void SetLink(int link)
    {
        if (m_space && !AtLineStart())
            Add(" ");  // a blank before or after a link is not part of it
        m_space = false;
        m_link = link;
    }

private:
    bool AtLineStart() const { return m_page->runs.empty() || m_page->runs.back().text == "\n"; }
    void Add(const std::string& s)
    {
        // Text is never joined to a "\n" run, because AtLineStart and the users of the runs
        // recognise a break by that exact text.
        if (!m_page->runs.empty() && m_page->runs.back().link == m_link &&
            m_page->runs.back().text != "\n")
            m_page->runs.back().text += s;
        else
            Push(s, m_link);
    }
    void Push(const std::string& s, int link)
    {
        PlainRun r;
        r.text = s;
        r.link = link;
        m_page->runs.push_back(r);
    }

    PlainPage* m_page;
    int m_link;
    bool m_space;
};

std::string CharsetOf(const std::string& contentValue)
{
    // Takes the part behind "charset=" up to a separator: "text/html; charset=gb2312" gives
    // "gb2312". Empty when the value names no charset.
    std::string v = LowerText(contentValue);
    size_t at = v.find("charset=");
    if (at == std::string::npos)
        return std::string();
    size_t b = at + 8, e = b;
    while (e < v.size() && v[e] != ';' && v[e] != '"' && v[e] != '\'' &&
           !IsSpace((unsigned char)v[e]))
        ++e;
    return v.substr(b, e - b);
}

}  // namespace

PlainPage ParseHtmlPage(const char* data, size_t size)
{
    PlainPage page;
    if (!data)
        return page;
    const char* p = data;
    const char* end = data + size;
    // The page's encoding first, so that numeric entities are written in it.
    for (const char* m = FindNoCase(p, end, "<meta"); m; m = FindNoCase(m + 5, end, "<meta")) {
        // The tag's end bounds the attribute search, so a meta tag cut off by the end of the data
        // stops the loop.
        const char* close = (const char*)memchr(m, '>', size_t(end - m));
        if (!close)
            break;
        bool found;
        std::string cs = LowerText(Attribute(m + 5, close, "charset", &found));
        // The short charset attribute is preferred; the older form keeps the charset inside
        // content. A meta tag with neither leaves cs empty and the search goes on to the next one.
        if (!found)
            cs = CharsetOf(Attribute(m + 5, close, "content", &found));
        if (!cs.empty()) {
            page.charset = cs;
            break;
        }
    }
    bool utf8 = page.charset == "utf-8" || page.charset == "utf8";
    Builder out(&page);
    bool inTitle = false, inHead = false;
    std::string title;
    while (p < end) {
        if (*p != '<') {
            const char* t = p;
            while (p < end && *p != '<')
                ++p;
            std::string text = DecodeEntities(t, p, utf8);
            // Title text is gathered raw and has its blanks collapsed at the end. Other text in
            // the head is dropped.
            if (inTitle)
                title += text;
            else if (!inHead)
                out.Text(text);
            continue;
        }
        if (end - p >= 4 && memcmp(p, "<!--", 4) == 0) {
            const char* c = FindNoCase(p + 4, end, "-->");
            // The comment is skipped before any tag is looked for, since it may contain ">"
            // itself. An unclosed comment takes the rest of the page.
            p = c ? c + 3 : end;
            continue;
        }
        const char* close = (const char*)memchr(p, '>', size_t(end - p));
        // Without a ">" the tag reaches to the end of the data, so the bounds below hold for a
        // page cut off inside a tag.
        const char* tagEnd = close ? close : end;
        const char* n = p + 1;
        bool closing = n < tagEnd && *n == '/';
        if (closing)
            ++n;
        const char* ne = n;
        while (ne < tagEnd && !IsSpace((unsigned char)*ne) && *ne != '/' && *ne != '>')
            ++ne;
        std::string name = LowerText(std::string(n, ne));
        p = close ? close + 1 : end;
        if (name.empty() || name[0] == '!' || name[0] == '?')
            continue;
        if (!closing && (name == "script" || name == "style")) {
            const char* stop = FindNoCase(p, end, name == "script" ? "</script" : "</style");
            // Script and style bodies may contain "<" that starts no tag, so they are jumped over
            // as a whole. p stops at the closing tag, which the next round reads as an ordinary
            // tag with no effect. Without one, the rest of the page is dropped.
            p = stop ? stop : end;
            continue;
        }
        // Title, head and body must be handled before the inHead test below: the title normally
        // sits inside the head, and body has to end a head that was not closed.
        if (name == "title") {
            inTitle = !closing;
            continue;
        }
        if (name == "head") {
            inHead = !closing;
            continue;
        }
        if (name == "body") {
            inHead = false;
            continue;
        }
        if (inHead)
            continue;
        if (name == "a") {
            if (closing) {
                out.SetLink(-1);
                continue;
            }
            bool found;
            std::string href = Attribute(ne, tagEnd, "href", &found);
            // An anchor without href, such as a named target, leaves the current link as it is.
            // The index given to SetLink is that of the entry just added, so links must only grow
            // while runs refer to it.
            if (found) {
                std::string decoded = DecodeEntities(href.data(), href.data() + href.size(), utf8);
                page.links.push_back(decoded);
                out.SetLink(int(page.links.size() - 1));
            }
            continue;
        }
        // Opening and closing tags both ask for a break; Break merges the ones that follow each
        // other.
        if (IsBlockTag(name))
            out.Break();
    }
    // Breaks after the last text would only add empty height below the page.
    while (!page.runs.empty() && page.runs.back().text == "\n")
        page.runs.pop_back();
    // The title with its blanks collapsed.
    bool space = false;
    for (char c : title) {
        if (IsSpace((unsigned char)c)) {
            // A blank counts only once the title has text, and it is written only before a further
            // character, so blanks at both ends disappear.
            space = !page.title.empty();
            continue;
        }
        if (space)
            page.title += ' ';
        space = false;
        page.title += c;
    }
    return page;
}

// Splits at "\n" and drops a "\r" before it. An empty line adds only its break, so "a\r\n\r\nb"
// gives the runs a, break, break, b and, unlike in HTML, blank lines are kept. Text behind the
// last "\n" gets no break.
PlainPage ParseTextPage(const char* data, size_t size)
{
    PlainPage page;
    if (!data)
        return page;
    const char* p = data;
    const char* end = data + size;
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\n')
            ++e;
        const char* te = e;
        if (te > p && te[-1] == '\r')
            --te;
        if (te > p)
            page.runs.push_back(PlainRun{std::string(p, te), -1});
        if (e < end)
            page.runs.push_back(PlainRun{"\n", -1});
        p = e < end ? e + 1 : end;
    }
    return page;
}

// Any character outside the scheme's set before the first colon means there is no scheme, so
// "a/b:c" is relative.
std::string AddressScheme(const std::string& address)
{
    size_t i = 0;
    if (address.empty() ||
        !((address[0] >= 'a' && address[0] <= 'z') || (address[0] >= 'A' && address[0] <= 'Z')))
        return std::string();
    while (i < address.size() && address[i] != ':') {
        char c = address[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '+' || c == '-' || c == '.';
        if (!ok)
            return std::string();
        ++i;
    }
    // For "C:\x" the loop stops at i = 1, which is below 2, so the path is not mistaken for an
    // address with scheme "c".
    if (i == address.size() || i < 2)
        return std::string();  // no colon, or a drive letter
    return LowerText(address.substr(0, i));
}

std::string ResolveLink(const std::string& base, const std::string& link)
{
    // The absolute case comes first, since it needs nothing from base and must work even when base
    // has no scheme.
    if (!AddressScheme(link).empty())
        return link;
    if (link.empty() || link[0] == '#')
        return std::string();
    std::string scheme = AddressScheme(base);
    if (scheme.empty())
        return std::string();
    if (link.size() >= 2 && link[0] == '/' && link[1] == '/')
        return scheme + ":" + link;
    // The base's authority ends at the first "/" after "scheme://".
    size_t rest = scheme.size() + 1;
    size_t pathStart = base.size();
    if (base.compare(rest, 2, "//") == 0) {
        pathStart = base.find('/', rest + 2);
        if (pathStart == std::string::npos)
            pathStart = base.size();
    } else {
        pathStart = rest;
    }
    std::string origin = base.substr(0, pathStart);
    if (link[0] == '/')
        return origin + link;
    std::string path = base.substr(pathStart);
    // The query and fragment go before the last slash is looked for, because they may contain
    // slashes. The path /a/b.htm?q=1/2 with the link c.htm gives /a/c.htm; uncut, the search would
    // stop inside the query.
    size_t cut = path.find_first_of("?#");
    if (cut != std::string::npos)
        path.resize(cut);
    size_t slash = path.rfind('/');
    // A base without any path counts as the root, so host and link do not run together.
    path = slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
    return origin + path + link;
}
