/*
 * Reads XML text into a tree of XmlElement by recursive descent. Parse skips what may precede the
 * root, lets Cursor::Element read the root and, by calling itself, the nested elements, then
 * insists that nothing but skippable matter follows. The steps share one forward-moving position,
 * and errors leave through Fail as a ParseError, so a caller gets a complete tree or an exception.
 */
#include "data/legacy/XmlReader.h"

#include <cstdint>
#include <string>

#include "framework/StringExtension.h"

namespace Config {

namespace {

using KoExtension::ParseError;

// Holds a view, so the text must outlive the cursor. p_ never passes t_.size(), which keeps
// substr(p_) from throwing; code that advances p_ must preserve this.
class Cursor {
public:
    explicit Cursor(std::string_view t) : t_(t) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw ParseError("XML: " + what + " at offset " + std::to_string(p_));
    }
    bool AtEnd() const { return p_ >= t_.size(); }
    bool StartsWith(std::string_view s) const { return t_.substr(p_).starts_with(s); }
    // The '\0' at the end matches none of the characters the grammar expects, so Expect fails
    // there instead of stepping past the text.
    char Peek() const { return AtEnd() ? '\0' : t_[p_]; }
    void Skip(size_t n) { p_ = std::min(t_.size(), p_ + n); }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) ++p_;
    }
    void SkipPast(std::string_view end) {
        const size_t at = t_.find(end, p_);
        if (at == std::string_view::npos) Fail("missing '" + std::string(end) + "'");
        p_ = at + end.size();
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++p_;
    }
    // Comments, processing instructions, a document type and (outside the root) white space.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (StartsWith("<!--")) SkipPast("-->");
            else if (StartsWith("<?")) SkipPast("?>");
            else if (StartsWith("<!DOCTYPE")) SkipPast(">");
            else return;
        }
    }
    // Takes everything up to a delimiter without checking the characters against the XML name
    // rules; only an empty name is an error.
    std::string Name() {
        const size_t start = p_;
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' || c == '\'')
                break;
            ++p_;
        }
        if (p_ == start) Fail("expected a name");
        return std::string(t_.substr(start, p_ - start));
    }
    std::string Quoted() {
        const char q = Peek();
        if (q != '"' && q != '\'') Fail("expected a quoted value");
        ++p_;
        // The value ends at the same quote that opened it, so "it's" is one value. Entities are
        // decoded after this search, so &quot; cannot end the value early.
        const size_t end = t_.find(q, p_);
        if (end == std::string_view::npos) Fail("unterminated value");
        std::string raw(t_.substr(p_, end - p_));
        // Moved before decoding, so an entity error reports the offset just after the closing
        // quote.
        p_ = end + 1;
        return Decode(raw);
    }

    XmlElement Element(int depth) {
        // The root has depth 0, so with kMaxDepth at 64 an element at depth 64 is read and one at
        // 65 fails. This bounds the recursion below.
        if (depth > XmlReader::kMaxDepth) Fail("nesting too deep");
        Expect('<');
        XmlElement e;
        e.tag = Name();
        // Reads attributes until the tag closes: "/>" returns an element without children, while
        // '>' goes on to the content loop.
        for (;;) {
            SkipSpace();
            if (StartsWith("/>")) {
                Skip(2);
                return e;
            }
            if (Peek() == '>') {
                Skip(1);
                break;
            }
            if (AtEnd()) Fail("unterminated element <" + e.tag + ">");
            std::string name = Name();
            SkipSpace();
            Expect('=');
            SkipSpace();
            KoExtension::SetText(e.attributes, std::move(name), Quoted());
        }
        for (;;) {
            if (AtEnd()) Fail("missing </" + e.tag + ">");
            if (StartsWith("</")) {
                Skip(2);
                // The end tag must repeat the start tag exactly, including case; space is allowed
                // only after the name.
                if (Name() != e.tag) Fail("mismatched end tag for <" + e.tag + ">");
                SkipSpace();
                Expect('>');
                return e;
            }
            // These longer openings also begin with '<', so they must be tested before the child
            // element case. Skipping CDATA as a whole keeps markup inside it from being read as
            // children.
            if (StartsWith("<!--")) SkipPast("-->");
            else if (StartsWith("<![CDATA[")) SkipPast("]]>");
            else if (StartsWith("<?")) SkipPast("?>");
            else if (Peek() == '<') e.children.push_back(Element(depth + 1));
            else Skip(1); // text content is not used
        }
    }

private:
    std::string Decode(const std::string& raw) const {
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const size_t semi = raw.find(';', i);
            if (semi == std::string::npos) Fail("bad entity");
            // The name between '&' and ';'. For a numeric reference the size test below guarantees
            // at least one character after '#', which AppendCodePoint relies on when it reads
            // num[0].
            const std::string_view ent(raw.data() + i + 1, semi - i - 1);
            if (ent == "lt") out += '<';
            else if (ent == "gt") out += '>';
            else if (ent == "amp") out += '&';
            else if (ent == "quot") out += '"';
            else if (ent == "apos") out += '\'';
            else if (ent.size() > 1 && ent[0] == '#') AppendCodePoint(out, ent.substr(1));
            else Fail("unknown entity &" + std::string(ent) + ";");
            // Continues after the semicolon, so decoded output is not decoded again: "&amp;lt;"
            // gives the text "&lt;".
            i = semi;
        }
        return out;
    }
    void AppendCodePoint(std::string& out, std::string_view num) const {
        std::uint32_t cp = 0;
        const bool hex = num[0] == 'x' || num[0] == 'X';
        if (hex) num.remove_prefix(1);
        // Eight hex digits reach at most 0xFFFFFFFF, so cp cannot wrap around and the range check
        // after the loop sees the true value. Leading zeros count towards the eight.
        if (num.empty() || num.size() > 8) Fail("bad character reference");
        for (char c : num) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else Fail("bad character reference");
            cp = cp * (hex ? 16u : 10u) + static_cast<std::uint32_t>(d);
        }
        // Refuses zero, values above the Unicode range and surrogates, which have no valid UTF-8
        // form.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Fail("bad character reference");
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // Three-byte UTF-8, split into 4, 6 and 6 bits: &#x20AC; becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string_view t_;
    size_t p_ = 0;
};

} // namespace

XmlElement XmlReader::Parse(std::string_view text) {
    // Drops a UTF-8 byte order mark, which would otherwise stand where '<' is expected. Error
    // offsets then count from after it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Cursor c(text);
    c.SkipMisc();
    if (c.AtEnd()) c.Fail("no root element");
    XmlElement root = c.Element(0);
    c.SkipMisc();
    if (!c.AtEnd()) c.Fail("content after the root element");
    return root;
}

} // namespace Config
