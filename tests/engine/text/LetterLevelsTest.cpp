#include <gtest/gtest.h>

#include "context/search/ContextStack.h"
#include "engine/text/TextWriter.h"
#include "grapheme/translation/GridMap.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

// A letter at an open end of its part is the less doubtful only among letters: beyond each end of the part that it
// stands at, whichever end is open.
TEST(PartEndLevel, NeedsLettersBeyondEachEndOfThePartThatTheLetterStandsAt) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    const CHandBuiltWord word(analizer, "a.bcd");
    CContextStack::Reset();
    const CContextVariant variant(word.FirstChoicePath(), map);

    struct CCase {
        int index, from, to, level;
    };
    for (const CCase& c : {CCase{2, 2, 3, 3},   // alone, a sign before it and a letter after
                           CCase{3, 3, 4, 2},   // alone, among letters
                           CCase{2, 2, 4, 3},   // first of its part, after a sign
                           CCase{3, 2, 4, 2},   // last of its part, before a letter
                           CCase{4, 3, 5, 2},   // the word's last letter
                           CCase{0, 0, 1, 3},   // the word's first letter, alone before a sign
                           CCase{1, 1, 2, 3}})  // a sign itself
        EXPECT_EQ(PartEndLevel(variant, c.index, c.from, c.to), c.level) << c.index << " in " << c.from << ".." << c.to;
}

}  // namespace
}  // namespace Draveth::Testing
