/*
 * Checks which tips the generator sends to the client's callback for a page and for the way its
 * reading goes. The helper Tips checks the page first, then the reading, and returns the texts in
 * the order in which the callback received them. The expectations name the whole list, so a tip
 * too many fails as surely as a missing one.
 */
#include <gmock/gmock.h>

#include "PageFixture.h"
#include "engine/params/RecognizerParamsPool.h"
#include "engine/tips/RecognizerTipsGenerator.h"
#include "engine/training/TrainingManager.h"
#include "platform/corvix/Settings.h"

namespace Draveth::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The tips for a page whose reading is checked twice, as after two lines.
std::vector<std::string> Tips(const std::vector<CPageBlock>& blocks, const CReadingStatistics& reading = {}) {
    // The callback and the training manager are declared before the objects built on them and so
    // outlive them. The second check of the same reading must add nothing, since the tests below
    // expect its tip once.
    CFakeCallback callback;
    const CTrainingManager training;
    const CRecognizerParamsPool pool(training);
    CRecognizerTipsGenerator tips(&callback);
    tips.CheckPage(blocks, pool);
    tips.CheckReading(reading);
    tips.CheckReading(reading);
    return callback.tips;
}

// The references in the returned block stay good because they lead to the fake objects that its
// handles own, not into the local block.
CTestBlock BlockAt(int resolution, const std::vector<int>& heights = {25}) {
    CTestBlock block(heights);
    block.fake.image.resolution = resolution;
    return block;
}

TEST(Tips, OneTipOnResolutionAtMost) {
    EXPECT_THAT(Tips({BlockAt(300), BlockAt(600)}), IsEmpty());
    // Both blocks are outside the range, but only the first one's fault is reported.
    EXPECT_THAT(Tips({BlockAt(1200), BlockAt(150)}), ElementsAre(HasSubstr("600 dpi or less")));
    // The third of five lines decides between two tips: with heights 14, 14, 15 the advice is a
    // higher resolution, with 14, 14, 14 it is that the print is very small.
    EXPECT_THAT(Tips({BlockAt(200, {14, 14, 15, 20, 20})}), ElementsAre(HasSubstr("300 dpi or more")));
    const CTestBlock tiny = BlockAt(200, {14, 14, 14, 20, 20});
    EXPECT_THAT(Tips({tiny}), ElementsAre(HasSubstr("very small")));
    tiny.fake.image.flags = BlockImageFlag::FixedResolution;
    EXPECT_THAT(Tips({tiny}), IsEmpty());
}

TEST(Tips, ParametersThatDoNotSuitThePage) {
    const CTestBlock block({21, 45, 30, 20, 46});
    block.fakeParams.language->languages.items.resize(5);
    EXPECT_THAT(Tips({block}), IsEmpty());
    // The sixth language and the typewriter type bring one tip each, in this order. With five
    // languages and the type left alone, the same line heights bring none.
    block.fakeParams.language->languages.items.resize(6);
    block.fakeParams.textType = TextType::Typewriter;
    EXPECT_THAT(Tips({block}), ElementsAre(HasSubstr("More than 5 languages"), HasSubstr("typewritten")));
}

TEST(Tips, APoorReadingGetsItsLikeliestExplanation) {
    const CTestBlock block({25});
    CReadingStatistics reading{.linesSeen = 20,
                               .lastLineScore = 45,
                               .fragmentCount = 100,
                               .strokeRatioSum = 15,
                               .dictionaryWords = 40,
                               .confirmedWords = 19,
                               .lettersSeen = 300,
                               .changedLetters = 10,
                               .flaggedPieces = 150};
    EXPECT_THAT(Tips({block}, reading), ElementsAre(HasSubstr("language")));
    block.fakeParams.textType = TextType::Matrix;
    EXPECT_THAT(Tips({block}, reading), ElementsAre(HasSubstr("dot-matrix")));
    // A second block without the Matrix type is enough to bring back the tip on the language.
    EXPECT_THAT(Tips({block, CTestBlock({25})}, reading), ElementsAre(HasSubstr("language")));

    // 150 flagged pieces on 100 fragments still leave the tip on the language, for which 19 of 40
    // words confirmed is a poor share. One piece more moves the tip to brightness, and if gray is
    // available no other tip takes its place.
    reading.flaggedPieces++;
    EXPECT_THAT(Tips({block}, reading), ElementsAre(HasSubstr("lighter")));
    block.fake.image.flags = BlockImageFlag::GrayAvailable;
    EXPECT_THAT(Tips({block}, reading), IsEmpty());
}

TEST(Tips, TheSettingThatTurnsThemOffIsReadOnce) {
    const auto turnOff = [] { Cvx::SetSetting("Draveth\\Control", "DisableRecognizerTips", "true"); };
    Cvx::ResetSettings();
    EXPECT_THAT(Tips({BlockAt(1200)}), ElementsAre(HasSubstr("600 dpi or less")));
    // The first call to Tips has already read the setting, so this change goes unnoticed until the
    // settings are reset.
    turnOff();
    EXPECT_THAT(Tips({BlockAt(1200)}), ElementsAre(HasSubstr("600 dpi or less")));
    Cvx::ResetSettings();
    turnOff();
    EXPECT_THAT(Tips({BlockAt(1200)}), IsEmpty());
    // Leaves the tips turned on for whatever test runs next.
    Cvx::ResetSettings();
}

// The line count and the score are those of the poor reading above, but the other figures keep
// their defaults, and a low score alone brings no tip.
TEST(Tips, LinesWithoutFragmentsSayNothingOfBrightness) {
    EXPECT_THAT(Tips({CTestBlock({25})}, {.linesSeen = 20, .lastLineScore = 45}), IsEmpty());
}

}  // namespace
}  // namespace Draveth::Testing
