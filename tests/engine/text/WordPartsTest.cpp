#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/search/ContextStack.h"
#include "engine/text/TextWriter.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

/// Each part as "from-to", followed by "e" when it ends the word, "n" when the word goes on in the next line and "g"
/// when it is glued to the rest only to show where a graph was given up.
std::string Describe(const Cvx::CFastArray<CWordSpan, 4>& parts) {
    std::string text;
    for (const CWordSpan& part : parts) {
        text += (text.empty() ? "" : " ") + std::to_string(part.from) + "-" + std::to_string(part.to);
        text += std::string(part.endsWord ? "e" : "") + (part.continuesOnNextLine ? "n" : "") +
                (part.isGluedToNext ? "g" : "");
    }
    return text;
}

class WordParts : public testing::Test {
protected:
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    const CHandBuiltWord word{analizer, "abcdef"};

    /// The parts of "abcdef" with, by letter: "s" a space before it, "n" a line change, "b" both, "c" a graph given
    /// up after it.
    std::string PartsOf(std::string_view marks) {
        CContextStack::Reset();
        CContextVariant variant(word.FirstChoicePath(), map);
        std::vector<int> cutShort;
        for (int i = 0; i < static_cast<int>(marks.size()); i++) {
            if (marks[i] == 's' || marks[i] == 'b')
                variant[i].flags.Set(ContextLetterFlag::SpaceBefore);
            if (marks[i] == 'n' || marks[i] == 'b')
                variant.SetLetterChar(i, LetterNewLine);
            if (marks[i] == 'c')
                cutShort.push_back(i);
        }
        return Describe(PartsOfWord(variant, cutShort));
    }
};

// A space parts the word before its letter; a line change parts it at its own letter, which neither part holds. Each
// does so on its own, whichever comes first.
TEST_F(WordParts, ArePartedBeforeASpaceAndAtALineChange) {
    struct CCase {
        std::string_view marks, parts;
    };
    for (const CCase& c :
         {CCase{"", "0-6e"}, CCase{"..s", "0-2 2-6e"}, CCase{"..n", "0-2n 3-6e"}, CCase{".....n", "0-5e"},
          CCase{".s.n", "0-1 1-3n 4-6e"}, CCase{".n.s", "0-1n 2-3 3-6e"}, CCase{".n.s.n", "0-1n 2-3 3-5e"},
          CCase{".c", "0-2g 2-6e"}, CCase{".cs", "0-2 2-6e"}, CCase{".cn", "0-2n 3-6e"}, CCase{".....c", "0-6e"}})
        EXPECT_EQ(PartsOf(c.marks), c.parts) << c.marks;
}

// A line change after a space would leave nothing between the two for a part, and a space before the first letter
// nothing before it; space correction sets neither, so the word is not written.
TEST_F(WordParts, AnEmptyPartIsTheProgramsOwnMistake) {
    EXPECT_THROW(PartsOf("..b"), Cvx::CAssertionFailure);
    EXPECT_THROW(PartsOf("s"), Cvx::CAssertionFailure);
}

}  // namespace
}  // namespace Draveth::Testing
