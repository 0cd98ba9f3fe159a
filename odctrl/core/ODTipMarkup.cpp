// The tooltip mark-up's reader and its two layout passes (grammar in ODTipMarkup.h).
#include "ODTipMarkup.h"

#include <stdlib.h>
#include <string.h>
#include <ctype.h>

int TipMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = (long long)a * b;
    bool negative = (p < 0) != (c < 0);
    long long ap = p < 0 ? -p : p;
    long long ac = c < 0 ? -(long long)c : c;
    long long q = (ap + ac / 2) / ac;
    return (int)(negative ? -q : q);
}

namespace {

struct Tag
{
    std::string name;  // lower case, without the closing "/"
    bool closing;
    bool hasValue;
    std::string value;
    std::vector<std::pair<std::string, std::string> > attrs;  // names lower case
};

bool IsTagBlank(char c)
{
    return c == ' ';
}

bool SkippedInTag(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

unsigned long Number(const std::string& s, unsigned long fallback)
{
    if (s.empty())
        return fallback;
    return strtoul(s.c_str(), NULL, 0);
}

// Repeat counts of br and t, a rule's width in pixels, and its percent (also the total of one
// line): larger values are cut to these, "-1" and other huge numbers among them (read unsigned).
const unsigned long kMaxCount = 1000;
const unsigned long kMaxRulePixels = 32767;
const unsigned long kMaxRulePercent = 1000;
// Pen positions stay within this many pixels of 0 whatever the text's length, so that the
// line records and the percent widths added to them fit an int.
const long long kMaxCoord = 1 << 24;

unsigned long Bounded(const std::string& s, unsigned long fallback, unsigned long most)
{
    unsigned long v = Number(s, fallback);
    return v > most ? most : v;
}

int Advance(int v, long long by, long long most = kMaxCoord)
{
    long long r = (long long)v + by;
    return (int)(r > most ? most : r < -most ? -most : r);
}

class Reader
{
public:
    explicit Reader(const std::string& t) : text(t), pos(0) {}

    // Reads a word of a tag that ends at a blank, "=" or ">"; tabs and line ends inside are dropped.
    std::string Word()
    {
        std::string w;
        while (pos < text.size()) {
            char c = text[pos];
            if (IsTagBlank(c) || c == '=' || c == '>')
                break;
            pos++;
            if (!SkippedInTag(c))
                w += c;
        }
        return w;
    }

    void SkipBlanks()
    {
        while (pos < text.size() && (IsTagBlank(text[pos]) || SkippedInTag(text[pos])))
            pos++;
    }

    // "=value" after a name; false without "=".
    bool Value(std::string* v)
    {
        size_t save = pos;
        SkipBlanks();
        if (pos >= text.size() || text[pos] != '=') {
            pos = save;
            return false;
        }
        pos++;
        SkipBlanks();
        v->clear();
        while (pos < text.size() && !IsTagBlank(text[pos]) && text[pos] != '>') {
            if (!SkippedInTag(text[pos]))
                *v += text[pos];
            pos++;
        }
        return true;
    }

    // At "<" with a tag after it.
    void ReadTag(Tag* tag, int maxAttrs)
    {
        pos++;  // "<"
        std::string name = Word();
        tag->closing = !name.empty() && name[0] == '/';
        if (tag->closing)
            name.erase(0, 1);
        for (size_t i = 0; i < name.size(); i++)
            name[i] = (char)tolower((unsigned char)name[i]);
        tag->name = name;
        tag->hasValue = Value(&tag->value);
        if (maxAttrs < 0)
            maxAttrs = AttrCount(name);
        for (int n = 0; n < maxAttrs; n++) {
            SkipBlanks();
            if (pos >= text.size() || text[pos] == '>')
                break;
            std::string an = Word();
            if (an.empty())
                break;
            for (size_t i = 0; i < an.size(); i++)
                an[i] = (char)tolower((unsigned char)an[i]);
            std::string av;
            Value(&av);
            tag->attrs.push_back(std::make_pair(an, av));
        }
        // The rest up to ">" goes; a tab or line feed ends the tag and is read as text.
        while (pos < text.size()) {
            char c = text[pos];
            if (c == '\t' || c == '\n')
                break;
            pos++;
            if (c == '>')
                break;
        }
    }

    static int AttrCount(const std::string& name)
    {
        if (name == "img" || name == "icon")
            return 2;
        if (name == "bmp")
            return 3;
        return 0;
    }

    const std::string& text;
    size_t pos;
};

class Pass
{
public:
    Pass(ODTipCanvas* c, RECT a, BOOL m, std::vector<UINT>* w, std::vector<UINT>* h, const COLORREF* col)
        : canvas(c), area(a), measuring(m), widths(w), heights(h), colors(col)
    {
    }

    void Run(const std::string& text, SIZE* out)
    {
        canvas->GetBaseMetrics(&tmHeight, &aveWidth, &baseWeight);
        style.weight = baseWeight;
        style.italic = style.underline = style.strikeOut = FALSE;
        canvas->SelectFont(style);
        x = area.left;
        y = area.top;
        line = 0;
        widest = 0;
        percents.assign(1, 0);
        lineStarted = false;
        align = 0;
        lineHeight = measuring ? tmHeight : RecordedHeight(0);

        Reader r(text);
        std::string run;
        while (r.pos < text.size()) {
            char c = text[r.pos];
            if (c == '<' && r.pos + 1 < text.size()) {
                if (text[r.pos + 1] == '<') {
                    run += '<';
                    r.pos += 2;
                    continue;
                }
                Flush(&run);
                Tag tag;
                r.ReadTag(&tag, -1);
                Apply(tag);
                continue;
            }
            if (c == '\t' || c == '\n') {
                Flush(&run);
                if (c == '\t')
                    Tab(1);
                else
                    Break(1);
                r.pos++;
                continue;
            }
            if (c != '\r')
                run += c;
            r.pos++;
        }
        Flush(&run);
        Break(1);
        canvas->RestoreFont();
        if (measuring) {
            for (size_t i = 0; i < percents.size() && i < widths->size(); i++) {
                if (percents[i] != 0)
                    (*widths)[i] += (UINT)TipMulDiv(percents[i], widest, 100);  // about 10 x kMaxCoord at most
            }
        }
        out->cx = widest;
        out->cy = y - area.top;
    }

private:
    int RecordedHeight(int n) const
    {
        return n >= 0 && (size_t)n < heights->size() ? (int)(*heights)[n] : tmHeight;
    }

    int RecordedWidth(int n) const
    {
        return n >= 0 && (size_t)n < widths->size() ? (int)(*widths)[n] : 0;
    }

    // Alignment acts before the first run or image of a line.
    void StartLine()
    {
        if (lineStarted)
            return;
        lineStarted = true;
        if (measuring)
            return;
        int w = RecordedWidth(line);
        if (align == 1)
            x = area.left + (area.right - area.left - w) / 2;
        else if (align == 2)
            x = area.right - w;
    }

    void Flush(std::string* run)
    {
        if (run->empty())
            return;
        StartLine();
        SIZE ext = canvas->TextExtent(run->data(), (int)run->size());
        if (measuring) {
            if (ext.cy > lineHeight)
                lineHeight = ext.cy;
        } else {
            canvas->DrawText(x, y + lineHeight - tmHeight, run->data(), (int)run->size());
        }
        x = Advance(x, ext.cx);
        run->clear();
    }

    void Break(int n)
    {
        if (measuring) {
            widths->push_back((UINT)(x - area.left));
            if (x - area.left > widest)
                widest = x - area.left;
            heights->push_back((UINT)lineHeight);
        } else if (x - area.left > widest) {
            widest = x - area.left;
        }
        y = Advance(y, (long long)lineHeight * n);
        line++;
        percents.push_back(0);
        x = area.left;
        lineStarted = false;
        lineHeight = measuring ? tmHeight : RecordedHeight(line);
    }

    void Tab(int n)
    {
        int stop = 4 * aveWidth;
        if (stop <= 0)
            return;
        int rel = x - area.left;
        int m = rel % stop;
        if (m != 0) {
            x += (m > 0 ? stop - m : -m);
            n--;
        }
        x = Advance(x, (long long)n * stop);
    }

    void Rule(const Tag& tag)
    {
        bool percent = tag.hasValue && !tag.value.empty() && tag.value[tag.value.size() - 1] == '%';
        int width = (int)Bounded(tag.value, 100, percent ? kMaxRulePercent : kMaxRulePixels);
        if (percent) {
            // Both passes count the line's percents to the same bound, so that the drawn rules
            // end where the measured line does.
            const int before = percents[line];
            percents[line] = Advance(percents[line], width, kMaxRulePercent);
            if (measuring)
                return;
            width = TipMulDiv(area.right - area.left, percents[line] - before, 100);
        }
        if (!measuring)
            canvas->DrawRule(x, x + width, y + lineHeight / 2);
        x = Advance(x, width);
    }

    void Image(const Tag& tag, int kind)
    {
        ODTipImageRef img;
        img.kind = kind;
        img.id = 0;
        img.cx = img.cy = 0;
        img.mask = FALSE;
        img.maskColor = 0xFF00FF;
        if (kind == ODTIP_IMG)
            img.name = tag.value;
        else
            img.id = (UINT)Number(tag.value, 0);
        for (size_t i = 0; i < tag.attrs.size(); i++) {
            const std::string& n = tag.attrs[i].first;
            if (n == "cx")
                img.cx = (int)Number(tag.attrs[i].second, 0);
            else if (n == "cy")
                img.cy = (int)Number(tag.attrs[i].second, 0);
            else if (n == "mask" && kind == ODTIP_BMP) {
                img.mask = TRUE;
                img.maskColor = (COLORREF)Number(tag.attrs[i].second, 0xFF00FF);
            }
        }
        if ((kind == ODTIP_IMG && img.name.empty()) || ((kind == ODTIP_ICON || kind == ODTIP_BMP) && img.id == 0))
            return;
        SIZE size = canvas->ImageSize(img);
        if (size.cx <= 0 || size.cy <= 0)
            return;
        StartLine();
        if (measuring) {
            if (size.cy > lineHeight)
                lineHeight = size.cy;
        } else {
            int top = kind == ODTIP_ILST ? y : y + lineHeight - size.cy;
            canvas->DrawImage(img, x, top, size);
        }
        x = Advance(x, size.cx);
    }

    void Apply(const Tag& tag)
    {
        const std::string& n = tag.name;
        bool on = !tag.closing;
        unsigned long v = 0;
        if (n == "b") {
            LONG w = 2 * baseWeight;
            style.weight = on ? (w > 900 ? 900 : w) : baseWeight;
            canvas->SelectFont(style);
        } else if (n == "i" || n == "u" || n == "s") {
            BOOL* sw = n == "i" ? &style.italic : n == "u" ? &style.underline : &style.strikeOut;
            *sw = on;
            canvas->SelectFont(style);
        } else if (n == "br" || n == "t") {
            v = Bounded(tag.value, 1, kMaxCount);
            int count = v == 0 ? 1 : (int)v;
            if (n == "br")
                Break(count);
            else
                Tab(count);
        } else if (n == "ct") {
            canvas->SetTextColor(on && !tag.value.empty() ? (COLORREF)Number(tag.value, 0) : colors[16]);
        } else if (n == "cti") {
            v = on ? Number(tag.value, 16) : 16;
            if (v < ODTIP_COLORS)
                canvas->SetTextColor(colors[v]);
        } else if (n == "cb") {
            if (on)
                canvas->SetBackground(TRUE, !tag.value.empty() ? (COLORREF)Number(tag.value, 0) : colors[17]);
            else
                canvas->SetBackground(FALSE, colors[17]);
        } else if (n == "cbi") {
            v = on ? Number(tag.value, 17) : 17;
            if (v < ODTIP_COLORS)
                canvas->SetBackground(on ? TRUE : FALSE, colors[v]);
        } else if (n == "al" || n == "al_l") {
            align = 0;
        } else if (n == "al_c") {
            align = 1;
        } else if (n == "al_r") {
            align = 2;
        } else if (n == "hr") {
            Rule(tag);
        } else if (n == "img") {
            Image(tag, ODTIP_IMG);
        } else if (n == "ilst") {
            Image(tag, ODTIP_ILST);
        } else if (n == "icon") {
            Image(tag, ODTIP_ICON);
        } else if (n == "bmp") {
            Image(tag, ODTIP_BMP);
        }
    }

    ODTipCanvas* canvas;
    RECT area;
    BOOL measuring;
    std::vector<UINT>* widths;
    std::vector<UINT>* heights;
    const COLORREF* colors;
    ODTipFontStyle style;
    int tmHeight, aveWidth;
    LONG baseWeight;
    int x, y, line, widest, lineHeight, align;
    bool lineStarted;
    std::vector<int> percents;  // rule percents per line
};

}  // namespace

void LayoutTipMarkup(SIZE* out, ODTipCanvas* canvas, RECT area, const std::string& text, BOOL measureOnly,
                     std::vector<UINT>* widths, std::vector<UINT>* heights, const COLORREF colors[ODTIP_COLORS])
{
    out->cx = out->cy = 0;
    if (measureOnly) {
        widths->clear();
        heights->clear();
    }
    if (text.empty())
        return;
    Pass pass(canvas, area, measureOnly, widths, heights, colors);
    pass.Run(text, out);
}
