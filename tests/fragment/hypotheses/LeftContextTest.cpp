#include "fragment/hypotheses/LeftContextChecks.h"

#include <gtest/gtest.h>

#include "context/analysis/ContextVariant.h"
#include "context/models/WordModel.h"
#include "context/search/ContextStack.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "grapheme/translation/GridMap.h"
#include "line/RecognitionState.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

class LeftContextTest : public ::testing::Test {
protected:
    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    CWordModel model{analizer, language->Item(), nullptr};
};

// The first recorded reading must not shut out the shapes that upright print is expected to have.
TEST_F(LeftContextTest, TheExpectedShapesSurviveTheFirstRecordedWord) {
    const CHandBuiltWord word(analizer, "x", {{0, 1, {{"x", 60}}}});
    CContextStack::Reset();
    CContextVariant variant(word.FirstChoicePath(), map);
    variant.model = &model;
    CRecognitionState state;
    UpdateLeftContext(state, variant);
    const CLeftContextTranslationsTable& shapes = *state.LeftContextTable(model.Pass());
    EXPECT_EQ(shapes.Get("_в"_letter), "в"_grapheme);
    EXPECT_EQ(shapes.Get("k"_letter), "k"_grapheme);
    EXPECT_NE(shapes.Get("x"_letter), Grapheme{0});
}

}  // namespace
}  // namespace Draveth::Testing
