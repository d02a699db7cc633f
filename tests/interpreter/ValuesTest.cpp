#include <gmock/gmock.h>

#include "Codes.h"
#include "InterpreterFixture.h"
#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleVariableList.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using namespace Codes;
using Qel::Type;

template <class V>
std::u16string WrapperText(V value, bool assigned = true) {
    const Interp::CVariable<V> variable = assigned ? Interp::CVariable<V>(value) : Interp::CVariable<V>();
    return variable.MakeWrapper()->ValueText();
}

using ValuesTest = CInterpreterFixture;

TEST_F(ValuesTest, WrappersShowTheValueTheyCopied) {
    EXPECT_EQ(WrapperText<int32_t>(42, false), u"???");
    EXPECT_EQ(WrapperText<int32_t>(42), u"42");
    EXPECT_EQ(WrapperText(1536_fx), u"1.500");
    EXPECT_EQ(WrapperText(CFixedNumber::FromRaw(INT32_MAX)), u"+inf");
    EXPECT_EQ(WrapperText(CImagePoint::Make(3, -4)), u"(3, -4)");
    EXPECT_EQ(WrapperText(CImageSegment::FromPoints(CImagePoint::Make(1, 2), CImagePoint::Make(3, 4))),
              u"(1, 2) - (3, 4)");
    EXPECT_EQ(WrapperText(CImageLine::Make(CImagePoint::Make(5, 6), 90)), u"{ (5, 6), 90 }");
    EXPECT_EQ(WrapperText(CImageVector{70000, -1}), u"(4464, -1)");
    EXPECT_EQ(WrapperText(CImageRect::Make(1, 2, 3, 4)), u"(1, 2) - (3, 4)");
    EXPECT_EQ(WrapperText(CContourPixel()), u"Undefined");
    EXPECT_EQ(WrapperText(Cvx::CPtr<CConnectedContour>()), u"Null");
    EXPECT_EQ(WrapperText(Cvx::MakeObject<CConnectedContour>()), u"Undefined");
    EXPECT_EQ(WrapperText(image), u"(0, 0) - (13, 19)");
    EXPECT_EQ(WrapperText(&context), u"Normal");
    // A font type that has no text is a mistake of the engine, not a name to show.
    for (const auto& [fontType, text] :
         {std::pair(u"OCR_B", u"OCR-B"), {u"Underline", u"Underline"}, {u"Gothic", u""}}) {
        CCalligraphAnalyzerContext other(image, fontType, {});
        if (*text == u'\0')
            EXPECT_THROW(WrapperText(&other), Cvx::CAssertionFailure);
        else
            EXPECT_EQ(WrapperText(&other), text);
    }
    EXPECT_EQ(WrapperText(CImageArc()), u"Undefined");
    EXPECT_EQ(WrapperText(CImageStick()), u"Undefined");
    EXPECT_EQ(WrapperText(std::make_shared<CStickExtractionParams>(
                  CStickExtractionParams{.direction = 90, .startPoint = CImagePoint::Make(10, 20)})),
              u"(10, 20):90, SIDE");
    CStructPatternsProbableGraphemes graphemes;
    EXPECT_EQ(WrapperText(&graphemes), u"");
    // The weighted entries in the order they were added; a grapheme added without a weight has no entry.
    graphemes.Add("5"_grapheme, 0.5);
    graphemes.Add("3"_grapheme, 0.5);
    graphemes.Add("7"_grapheme, 0.0);
    EXPECT_EQ(WrapperText(&graphemes), u"5 3 ");
}

// A wrapper shares the caller's decision and feature pair, as it shares the context: what the rule does to them after
// the wrapper was made shows when its text is asked for. The list keeps the texts as they stood when it was filled.
TEST_F(ValuesTest, WrappersReadTheRecordsTheyShareWhenAsked) {
    CRecVariant first;
    CRecVariant second;
    first.grapheme = "3"_grapheme;
    second.grapheme = "5"_grapheme;
    CStructFirstLevelDecision decision;
    CDiffFeaturesVector features(first, second, context);
    Qel::CQelProgramState state;
    Start(state, {});
    Interp::PushVariable(state.variables, &decision);
    Interp::PushVariable(state.variables, &features);
    CRuleVariableList log;
    log.Fill(state);
    const std::u16string pairBefore = Interp::ValueText(&features);
    const auto graphemes =
        Interp::CVariable<CStructPatternsProbableGraphemes*>(&decision.probableGraphemes).MakeWrapper();
    EXPECT_EQ(graphemes->ValueText(), u"");

    // The rule goes on after the wrappers were made.
    decision.Approve();
    decision.probableGraphemes.Add("3"_grapheme, 0.5);
    first.grapheme = "8"_grapheme;
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].valueText, u"Don't know");
    EXPECT_EQ(log[1].value->ValueText(), u"Approved");
    EXPECT_EQ(log[2].valueText, pairBefore);
    EXPECT_EQ(log[2].value->ValueText(), Interp::ValueText(&features));
    EXPECT_NE(log[2].value->ValueText(), pairBefore);
    EXPECT_EQ(graphemes->ValueText(), u"3 ");

    // A record the host did not hand over has no text: no rule can give a variable one.
    EXPECT_THROW(WrapperText<CStructFirstLevelDecision*>(nullptr), Cvx::CAssertionFailure);
    EXPECT_THROW(WrapperText<CDiffFeaturesVector*>(nullptr), Cvx::CAssertionFailure);
    EXPECT_THROW(WrapperText<CStructPatternsProbableGraphemes*>(nullptr), Cvx::CAssertionFailure);
    EXPECT_EQ(WrapperText<CStructFirstLevelDecision*>(nullptr, false), u"???");
}

TEST_F(ValuesTest, StatementsChangeTheHostsRecords) {
    CRecVariant first;
    CRecVariant second;
    CDiffFeaturesVector features(first, second, context);
    CStructFirstLevelDecision decision;
    Qel::CQelCodeBuilder code;
    code << Statement::PushInteger << 1 << 2 << Integer::Literal << 3;
    code << Statement::PushBoolean << 1 << 2 << Boolean::True;
    code << Statement::PushAngle << 1 << 2 << 0 << Integer::Literal << 45;
    code << Statement::PushAngle << 1 << 2 << 0 << Integer::Literal << static_cast<uint32_t>(-30);
    code << Statement::PushUndefined << 1 << 2;
    code << Statement::SelectContext << Context::Read << 0 << Statement::SelectContext << Context::Read << 0;
    code << Statement::AddProbableGrapheme << ProbableGraphemes::OfDecision << Decision::Read << 3 << String::Literal;
    code.String(u"5");
    code << Number::Literal;
    code.Number(0.5);
    code << Statement::TraceInteger << Integer::Literal << 7 << Statement::TraceZero << Statement::TraceString
         << String::Literal;
    code.String(u"!");
    Qel::CQelProgramState state;
    Start(state, code.Words());
    Interp::PushVariable(state.variables, &features);
    Interp::PushVariable(state.variables, &features);
    Interp::PushVariable(state.variables, &decision);
    Qel::Run(state);
    EXPECT_THAT(features.Features(), testing::ElementsAre(3072_fx, 1024_fx, CFixedNumber::FromRaw(131072),
                                                          CFixedNumber::FromRaw(-87381), UndefinedFeature));
    EXPECT_EQ(context.ContextStrings().size(), 2u);
    EXPECT_EQ(decision.probableGraphemes.Weight("5"_grapheme), 0.5);
    EXPECT_EQ(tracer.reports, u"70!");
    EXPECT_EQ(tracer.silenceAsked, 3) << "a tracer is asked once for each report";

    // Only a grapheme can be weighed: an unknown name, which only a rule file brings, ends the run by name and is not
    // noted either.
    Qel::CQelCodeBuilder unknown;
    unknown << Statement::AddProbableGrapheme << ProbableGraphemes::OfDecision << Decision::Read << 1
            << String::Literal;
    unknown.String(u"no such grapheme");
    unknown << Number::Literal;
    unknown.Number(0.5);
    Qel::CQelProgramState failing;
    Start(failing, unknown.Words());
    Interp::PushVariable(failing.variables, &decision);
    EXPECT_EQ(RaisedError([&] { Qel::Run(failing); }), "ERR_DV_RULE_UNKNOWN_GRAPHEME");
    EXPECT_FALSE(decision.probableGraphemes.HasName(u"no such grapheme"));
}

TEST_F(ValuesTest, AProgramGoesOnThroughAnEditThatLeavesTheContextsImageAloneAndEndsByNameAtOneThatWouldChangeIt) {
    // The context's own image is protected, so that rules edit only copies. The image checks for itself, once an edit
    // has found something to change; a slant refuses it at once.
    constexpr uint32_t DrawSegment = 114, EraseRect = 115, Slant = 122;
    constexpr uint32_t ContextsImage = 3, ReadSegment = 14, ReadLength = 33, ReadRectangle = 21, ReadAngle = 17;
    const CImageSegment point{image->Rect().TopLeft(), image->Rect().TopLeft()};
    const CTextArt before = ArtFromImage(image->Descriptor().image);
    const struct {
        std::vector<uint32_t> operands;
        std::string error;
    } cases[] = {
        {{DrawSegment, ReadSegment, 1, ReadLength, 2}, ""},  // a band of no width
        {{EraseRect, ReadRectangle, 3}, ""},                 // an undefined rectangle
        {{EraseRect, ReadRectangle, 4}, "ERR_DV_RULE_EDITS_PROTECTED_IMAGE"},
        {{DrawSegment, ReadSegment, 5, ReadLength, 6}, "ERR_DV_RULE_EDITS_PROTECTED_IMAGE"},
        {{Slant, ReadAngle, 7}, "ERR_DV_RULE_EDITS_PROTECTED_IMAGE"},
    };
    for (const auto& [operands, error] : cases) {
        std::vector<uint32_t> words = {operands[0], ContextsImage, Context::Read, 0};
        words.insert(words.end(), operands.begin() + 1, operands.end());
        Qel::CQelProgramState state;
        Start(state, words);
        Interp::PushVariable(state.variables, point);
        Interp::PushVariable(state.variables, CFixedNumber());
        Interp::PushVariable(state.variables, CImageRect::Make(32767, 0, 5, 5));
        Interp::PushVariable(state.variables, image->Rect().LeftHalf());
        Interp::PushVariable(state.variables, CImageSegment{image->Rect().TopLeft(), image->Rect().Center()});
        Interp::PushVariable(state.variables, 1024_fx);
        Interp::PushVariable(state.variables, int32_t{0});
        EXPECT_EQ(RaisedError([&] { Qel::Run(state); }), error) << operands[0];
        if (error.empty()) {
            EXPECT_EQ(state.codeOffset, words.size() * 4) << "the run went on to the end";
        }
        EXPECT_TRUE(image->IsLocked());
        EXPECT_EQ(ArtFromImage(image->Descriptor().image), before);
    }
}

}  // namespace
}  // namespace Draveth::Testing
