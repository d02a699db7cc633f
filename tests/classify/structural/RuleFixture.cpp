/*
 * Lets a test run structural rules whose bodies are its own lambdas. The constructor registers the
 * fake rules as compiled native code and fills the data of two rule files in memory, where
 * programs name the rules by module id and slot. Load writes both files to the temporary folder
 * and asks GetPatterns for the structural set, so a test changes the data first and loads
 * afterwards. The static helpers make images and readings and turn results into text.
 */
#include "RuleFixture.h"

#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/Settings.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {

using Qel::CQelProgram;
using Qel::FunctionShape;

namespace {

/// Has no patterns, but expects a "5" to be twice as high as the line's letters.
std::unique_ptr<CPatterns> OmnifontWithTallFive(std::u16string_view fontType) {
    auto patterns = std::make_unique<COmnifontPatterns>(fontType);
    // Only the lower limit of the height is set. On a line with letters 20 high it asks for 40, so
    // a "5" drawn as the default block of 20 is too low.
    CGraphemeGeometry tall;
    tall.height.min = 200;
    patterns->SetGraphemeGeometry(tall, "5"_grapheme);
    return patterns;
}

}  // namespace

CRuleFixture::CRuleFixture() {
    Qel::RegisterQelModule();
    Cvx::LoadModule("Qel");
    Qel::RegisterCompiledNativeCode(module);

    codeFile.assembly.compatibilityWord = diffFile.compatibilityWord = 1234;
    // The order matters, as the entries below pick their programs by index: 0 is "five" and 1 is
    // "digits". The three predicates share one slot, so a test that sets predicate.test sets it
    // for all of them.
    codeFile.assembly.programs = {
        CQelProgram::Native(u"five", {ModuleId, FirstLevelSlot}, FunctionShape::FirstLevel),
        CQelProgram::Native(u"digits", {ModuleId, DifferentialSlot}, FunctionShape::Differential),
        CQelProgram::Native(u"check_merge_5", {ModuleId, PredicateSlot}, FunctionShape::Predicate,
                            u"проверить_графему"),
        CQelProgram::Native(u"check_comma", {ModuleId, PredicateSlot}, FunctionShape::Predicate, u"красивая_запятая"),
        CQelProgram::Native(u"HelveticOne", {ModuleId, PredicateSlot}, FunctionShape::Predicate, u"красивая_единица"),
        CQelProgram::Native(u"letter_or_digit", {ModuleId, MeasureSlot}, FunctionShape::Measure, u"буква_или_цифра"),
        CQelProgram::Native(u"estimate_substitution_r_|_for_П", {ModuleId, PairScoreSlot}, FunctionShape::PairScore,
                            u"оценить_подстановку"),
    };
    codeFile.firstLevel = {{{"5"_grapheme}, true, 0}};
    // Each pair has the lower grapheme first and gets an entry in both files. "3" with "5" leads
    // the list, so models[0] is theirs.
    for (const CPatternIdPair ids :
         {CPatternIdPair{{"3"_grapheme}, {"5"_grapheme}}, CPatternIdPair{{"3"_grapheme}, {"8"_grapheme}},
          CPatternIdPair{{"5"_grapheme}, {"8"_grapheme}}}) {
        codeFile.differential.push_back({ids, 1});
        // The score is the one feature.
        diffFile.models.push_back({ids, {1}, {}, 0, 1024});
    }
}

CRuleFixture::~CRuleFixture() {
    // The code is unregistered while the member it refers to still exists, since members are
    // destroyed after this body.
    Qel::UnregisterCompiledNativeCode(module);
    Cvx::UnregisterModule("Qel");
    Cvx::ResetSettings();
}

// A kind that matches none of the names tested here gets raster patterns. The selection is passed
// on for the two structural kinds alone.
Cvx::CPtr<CPatternsProxy> CRuleFixture::GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                                    const CPatternList* selection) {
    std::unique_ptr<CPatterns> patterns;
    if (kind == PatternKinds::Structural)
        patterns = CreateStructPatternsSelection(fontType, folder.File("rules.str"), selection);
    else if (kind == PatternKinds::StructCode)
        patterns = CreateStructCode(fontType, folder.File("rules.spt"), selection);
    else if (kind == PatternKinds::Contour)
        patterns = std::make_unique<CContourPatterns>(fontType);
    else if (kind == PatternKinds::Omnifont)
        patterns = OmnifontWithTallFive(fontType);
    else
        patterns = std::make_unique<CRasterPatterns>(fontType);
    return Cvx::MakeObject<COwningProxy>(std::move(patterns));
}

CStructPatternsSelection& CRuleFixture::Load() {
    WriteStructCodeFile(folder.File("rules.spt"), codeFile);
    WriteStructDiffFile(folder.File("rules.str"), diffFile);
    // The member keeps the set alive for the returned reference. The next Load replaces it, so a
    // reference from an earlier call must not be used after that.
    loaded = GetPatterns(PatternKinds::Structural, u"Normal", nullptr);
    return loaded->As<CStructPatternsSelection>();
}

CMetricImage CRuleFixture::MetricOf(const CRLEImage& pixels) {
    return {pixels, {0, 0, pixels.Width(), pixels.Height()}, pixels.Height(), 20, 3};
}

Cvx::CPtr<CRecognizerImage> CRuleFixture::BlockImage(int width, int height) {
    return Cvx::MakeObject<CRecognizerImage>(MetricOf(ImageFromRects(width, height, {{0, 0, width, height}})));
}

CRecVariantList CRuleFixture::Readings(std::initializer_list<std::pair<Grapheme, int>> weights) {
    CRecVariantList list;
    for (const auto& [grapheme, weight] : weights)
        list.Append(grapheme).weight = static_cast<int16_t>(weight);
    return list;
}

std::string CRuleFixture::ToText(const CRecVariantList& list) {
    std::string text;
    for (const CRecVariant& variant : list)
        text += (text.empty() ? "" : " ") + GraphemeName(variant.grapheme) + ":" + std::to_string(variant.weight);
    return text;
}

}  // namespace Draveth::Testing
