// A rule program of the structural classifier, run by the interpreter on a small image. Rule files bring such programs
// from outside, and the shipped ones are all bound to native code, so nothing else runs the interpreter on code that
// nobody wrote.
//
// The first bytes choose the kind of rule, the operation library and the image; the rest are the code words. A byte
// below 0xF8 is a word of that value, as operations, variable indexes and counts are small; any other byte is followed
// by the four bytes of a whole word, for literals and offsets.

#include "classify/patterns/RecVariant.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "fuzz/FuzzInput.h"
#include "image/rle/RleBuilder.h"
#include "interpreter/InterpretedRule.h"
#include "platform/qel/Assembly.h"
#include "shape/RecognizerImage.h"

namespace {

using namespace Draveth;

constexpr uint8_t WholeWordMark = 0xF8;

/// An image of the given size with ink where the pattern puts it: none, all, a ring, a slant or a chequer.
CRLEImage ImageOf(int pattern, int width, int height) {
    CRLEBuilder builder(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool isRing = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const bool isInk[] = {false, true, isRing, x == y * width / height, (x + y) % 2 == 0};
            if (isInk[pattern % std::size(isInk)])
                builder.AddRun(x, x + 1);
        }
        builder.EndRow();
    }
    return builder.Build();
}

std::vector<uint32_t> CodeWords(std::span<const uint8_t> bytes) {
    std::vector<uint32_t> words;
    Fuzzing::CInputBytes input(bytes.data(), bytes.size());
    while (!input.Rest().empty()) {
        const auto first = input.Take<uint8_t>();
        words.push_back(first < WholeWordMark ? first : input.Take<uint32_t>());
    }
    return words;
}

void Run(const IRuleBody& rule, Qel::FunctionShape shape, CCalligraphAnalyzerContext& context) {
    switch (shape) {
        case Qel::FunctionShape::FirstLevel: {
            CStructFirstLevelDecision decision;
            rule.Decide(context, decision);
            break;
        }
        case Qel::FunctionShape::Differential: {
            CRecVariant first, second;
            first.grapheme = 'o';
            second.grapheme = 'c';
            CDiffFeaturesVector features(first, second, context);
            rule.Differentiate(features);
            break;
        }
        case Qel::FunctionShape::PairScore: {
            const Cvx::CPtr<CRecognizerImage> image = context.TouchImage();
            rule.ScorePair(context, image, image);
            break;
        }
        case Qel::FunctionShape::Predicate:
            rule.Test(context);
            break;
        default:
            rule.Measure(context);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::CInputBytes input(data, size);
    const auto shape = static_cast<Qel::FunctionShape>(input.UpTo(4));
    const auto library = input.UpTo(1) == 0 ? OperationLibraryId::First : OperationLibraryId::Second;
    const int pattern = input.UpTo(4), width = 1 + input.UpTo(39), height = 1 + input.UpTo(39);
    Qel::CQelFunction function = Qel::CQelFunction::OfShape(shape, u"rule");
    function.code = CodeWords(input.Rest());
    if (function.code.empty())
        return 0;
    // Counted, as a rule file's is: an error of the run holds on to its program.
    const auto assembly = Cvx::MakeObject<Qel::CQelAssembly>();
    Qel::CQelAssemblyData programs;
    // The program may call its own functions, as a rule file's programs call each other.
    programs.programs.push_back({u"fuzz", std::nullopt, {function}, {0}});
    if (!assembly->SetPrograms(std::move(programs)))
        return 0;
    const auto rule = Interp::InterpretRule(library, assembly->Code(0), 0);
    // A blank image stands for a piece whose ink is all gone: its place and measures, and no image.
    CMetricImage image;
    if (CRLEImage pixels = ImageOf(pattern, width, height); pixels.HasInk()) {
        image = CMetricImage(std::move(pixels), {0, 0, width, height}, height, 20, 1);
    } else {
        image.rect = {0, 0, width, height};
        image.baseLine = height;
        image.height = 20;
    }
    const CRasterPatterns noRaster(u"Normal");
    CCalligraphAnalyzerContext context(Cvx::MakeObject<CRecognizerImage>(image), u"Normal", {.raster = &noRaster});
    // The host drops what a failing rule said, whatever it raised: a rule's checks end its run with an assertion when
    // the image does not suit it. A fault here is what the sanitizers see, or a run without end.
    try {
        Run(*rule, shape, context);
    } catch (const Cvx::CException&) {
    }
    return 0;
}
