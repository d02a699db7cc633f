#include "client/objects/LogicalOrder.h"

#include <gtest/gtest.h>

#include "platform/corvix/Text.h"

namespace Draveth::Client {
namespace {

/// Letters as the engine writes them, with whether they were read from the mirrored line.
struct CPart {
    std::u16string letters;
    bool isReadRightToLeft = true;
};

struct CWrittenWord {
    std::vector<CPart> parts;
    int confidence = 50;
    bool isBold = false;
};

struct CWrittenLine {
    std::vector<CWord> words;
    std::vector<CReadPart> parts;
};

/// Each letter's box is one column, numbered in the order written, so that a letter can be followed.
CWrittenLine Written(const std::vector<CWrittenWord>& line) {
    CWrittenLine written;
    int column = 0;
    for (const CWrittenWord& from : line) {
        CWord& word = written.words.emplace_back();
        word.confidence = from.confidence;
        word.isBold = from.isBold;
        for (const CPart& part : from.parts) {
            written.parts.push_back(
                {written.words.size() - 1, word.letters.size(), part.letters.size(), part.isReadRightToLeft});
            for (const char16_t letter : part.letters) {
                word.letters.push_back({Cvx::ToUtf8({&letter, 1}), {column, 0, column + 1, 10}});
                word.box = word.box.Union(word.letters.back().box);
                word.text += word.letters.back().text;
                column++;
            }
        }
    }
    return written;
}

std::string TextOf(const std::vector<CWord>& words) {
    std::string text;
    for (const CWord& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

TEST(LogicalOrder, PutsRunsOfDigitsAndLatinLettersLeftToRight) {
    struct CCase {
        std::vector<CWrittenWord> written;
        std::string typed;
    };
    const CPart Numbers{u"1933", false};  // read on the line as printed
    const std::vector<CCase> cases = {
        {{}, ""},
        {{{{{u"שלום"}}}, {{{u"עולם."}}}}, "שלום עולם."},
        {{{{{u")ישן(."}}}}, "(ישן)."},
        {{{{{u"ב־5441"}}}}, "ב־1445"},
        {{{{{u"ב־"}, {u"1445", false}}}}, "ב־1445"},
        {{{{{u"בשנת"}}}, {{Numbers}}, {{{u"עלו"}}}}, "בשנת 1933 עלו"},
        {{{{{u"000,1"}}}, {{{u"5.3"}}}, {{{u"03:21"}}}, {{{u"%05"}}}}, "1,000 3.5 12:30 50%"},
        {{{{{u"בשנת"}}}, {{{u"9102."}}}}, "בשנת 2019."},
        {{{{{u"ב-kroY"}}}, {{{u"weN"}}}}, "ב-New York"},
        {{{{{u"הגרסה"}}}, {{{u"01"}}}, {{{u"swodniW"}}}, {{{u"יצאה"}}}}, "הגרסה Windows 10 יצאה"},
        // The page shows ב-Windows 10 and ב-10 Windows alike; the number is taken to follow the Latin word.
        {{{{{u"זמין"}}}, {{{u"ב-01"}}}, {{{u"swodniW"}}}}, "זמין ב-Windows 10"},
        {{{{{u"מחיר"}}}, {{{u")5441("}}}}, "מחיר (1445)"},
        // A letter that could not be read stays where it was among the digits around it.
        {{{{{u"בשעה"}}}, {{{u"12\uFFFD30", false}}}, {{{u"01\uFFFD\uFFFD91"}}}, {{{u"00\uFFFD,1"}}}},
         "בשעה 12\uFFFD30 19\uFFFD\uFFFD10 1,\uFFFD00"},
        // A Latin line among Hebrew ones keeps its full stop at its end.
        {{{{{u"edition.", false}}}, {{{u"1999", false}}}, {{{u"world,", false}}}, {{{u"Hello", false}}}},
         "Hello world, 1999 edition."},
    };
    for (const CCase& test : cases) {
        const CWrittenLine line = Written(test.written);
        EXPECT_EQ(TextOf(InLogicalOrder(line.words, line.parts)), test.typed) << TextOf(line.words);
    }
}

TEST(LogicalOrder, LettersKeepTheirBoxesAndWordsTheirStyles) {
    // A prefix joined to a two-word Latin phrase takes the phrase's first word, which the engine read apart from it.
    const CWrittenLine line =
        Written({{{{u"ביקרנו"}}}, {{{u"ב-kroY"}}, 40}, {{{u"weN"}}, 60, true}, {{{u"אתמול"}}, 70}});
    const std::vector<CWord> typed = InLogicalOrder(line.words, line.parts);
    ASSERT_EQ(TextOf(typed), "ביקרנו ב-New York אתמול");

    // Written: ביקרנו in columns 0 to 5, ב-kroY in 6 to 11, weN in 12 to 14.
    const std::vector<int> columns = {6, 7, 14, 13, 12};
    for (size_t i = 0; i < columns.size(); i++)
        EXPECT_EQ(typed[1].letters[i].box.left, columns[i]) << typed[1].letters[i].text;
    EXPECT_EQ(typed[1].box, Cvx::CRect(6, 0, 15, 10));
    EXPECT_EQ(typed[1].confidence, (2 * 40 + 3 * 60) / 5);
    EXPECT_TRUE(typed[1].isBold);
    EXPECT_EQ(typed[2].box, Cvx::CRect(8, 0, 12, 10));
    EXPECT_EQ(typed[2].confidence, 40);
    EXPECT_FALSE(typed[2].isBold);
    for (size_t i : {0, 3}) {
        EXPECT_EQ(typed[i].box, line.words[i].box);
        EXPECT_EQ(typed[i].confidence, line.words[i].confidence);
    }
}

}  // namespace
}  // namespace Draveth::Client
