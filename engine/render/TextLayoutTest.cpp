#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> RunTexts(const TextLine& line) {
    std::vector<std::string> out;
    for (const TextRun& r : line.runs) out.push_back(r.text);
    return out;
}

std::string LineText(const TextLine& line) {
    std::string s;
    for (const TextRun& r : line.runs) s += r.text;
    return s;
}

// Runs come out in visual order, left to right: an Arabic paragraph starts on the right, and
// digits and Latin words inside it keep their own reading order.
TEST(TextLayoutBidi, RunsStandInVisualOrder) {
    struct Case {
        const char* text;
        bool rtl;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"ذهب 123", true, {"123", "ذهب "}},
        {"كلمة abc حرف", true, {" حرف", "abc", "كلمة "}},
        {"Gold ذهب مال", false, {"Gold ", "ذهب مال"}},
        {"plain text", false, {"plain text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextBlock b = TextLayout::Layout(c.text, 20, Color::white, false, 0);
        ASSERT_EQ(b.lines.size(), 1u);
        EXPECT_EQ(b.rtl, c.rtl);
        const std::vector<std::string> got = RunTexts(b.lines[0]);
        EXPECT_EQ(got, c.runs);
        float x = 0.0f;
        for (const TextRun& r : b.lines[0].runs) {
            EXPECT_FLOAT_EQ(r.x, x);
            EXPECT_EQ(r.rtl, r.face == FontFace::Arabic);
            x += r.width;
        }
        EXPECT_FLOAT_EQ(b.lines[0].width, x);
    }
}

TEST(TextLayoutBidi, WrappingKeepsLogicalOrderAcrossLines) {
    const char* text = "واحد اثنان ثلاثة أربعة";
    float full = TextLayout::Layout(text, 20, Color::white, false, 0).width;
    TextBlock b = TextLayout::Layout(text, 20, Color::white, false, full * 0.6f);
    ASSERT_GE(b.lines.size(), 2u);
    EXPECT_TRUE(b.rtl);
    EXPECT_EQ(LineText(b.lines[0]).rfind("واحد", 0), 0u);  // the first words fill the first line
    EXPECT_EQ(LineText(b.lines.back()).find("أربعة"), LineText(b.lines.back()).size() - std::string("أربعة").size());
    for (const TextLine& l : b.lines) EXPECT_LE(l.width, full * 0.6f + 0.5f);
}

// Thai has no spaces between words: a line breaks only between dictionary words.
TEST(TextLayoutThai, BreaksAtWordBoundaries) {
    TextBlock b = TextLayout::Layout("สวัสดีครับ", 20, Color::white, false, 1.0f);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_EQ(LineText(b.lines[0]), "สวัสดี");
    EXPECT_EQ(LineText(b.lines[1]), "ครับ");
    EXPECT_EQ(b.lines[0].runs[0].face, FontFace::Thai);
    TextBlock unwrapped = TextLayout::Layout("สวัสดีครับ 5", 20, Color::white, false, 0);
    ASSERT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_EQ(LineText(unwrapped.lines[0]), "สวัสดีครับ 5");
}

TEST(TextLayoutShaping, ArabicLettersJoin) {
    if (!Fonts::available()) GTEST_SKIP() << "no fonts on this machine";
    // Joined (medial) forms of beh are narrower than three isolated letters.
    float joined = Fonts::MeasureWidth("ببب", 32, FontFace::Arabic, true);
    float single = Fonts::MeasureWidth("ب", 32, FontFace::Arabic, true);
    EXPECT_GT(joined, 0.0f);
    EXPECT_LT(joined, single * 3.0f - 1.0f);
}

}  // namespace
}  // namespace engine
