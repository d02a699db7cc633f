#pragma once

#include <gtest/gtest.h>

#include "context/models/Model.h"
#include "grapheme/translation/GridMap.h"
#include "support/ExpressionClasses.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {

struct CCase {
    std::string_view text;
    /// The readings that are left, without small capitals and digit alternatives. A "!" marks a confirmed one, a "?"
    /// a penalized one.
    std::string_view readings;
};

/// Offers hand-built words to one model.
class ModelTest : public ::testing::Test {
protected:
    const CExpressionClasses expressionClasses;
    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};

    /// The variants that the model makes of the word's first-choice path.
    static void Finish(CModel& model, const CHandBuiltWord& word, CVariantList& finished, bool adjust = false) {
        model.BeginWord(word.Word());
        const CGridMap map(PrimaryGridMaps(0), model.LetterSets().Union(), true);
        const std::vector<CPathStep> path = word.FirstChoicePath();
        auto variant = std::make_unique<CContextVariant>(path, map);
        if (variant->StepStarts().size() == std::ssize(path) && model.CanMatch(*variant))
            model.GenerateVariants(std::move(variant));
        model.FinishVariants(finished);
        if (adjust)
            model.AdjustVariants(finished);
        model.EndWord();
    }

    static std::string Read(CModel& model, const CHandBuiltWord& word, bool adjust = false) {
        CVariantList finished;
        Finish(model, word, finished, adjust);

        std::string readings;
        for (const CContextVariant& reading : finished)
            if (!reading.flags.HasAny({VariantFlag::SmallCapitals, VariantFlag::DigitAlternative}))
                readings += (readings.empty() ? "" : " ") + Describe(reading) + (reading.IsConfirmed() ? "!" : "") +
                            (reading.flags.Has(VariantFlag::Penalized) ? "?" : "");
        return readings;
    }
    void Check(CModel&& model, std::initializer_list<CCase> cases) {
        ASSERT_TRUE(model.VerifyAndPrepare());
        for (const CCase& testCase : cases)
            EXPECT_EQ(Read(model, CHandBuiltWord(analizer, testCase.text)), testCase.readings) << testCase.text;
    }
};

}  // namespace Draveth::Testing
