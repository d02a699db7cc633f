#include "context/compare/StructSubstitutions.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "classify/structural/ProbableGraphemesMapping.h"
#include "context/compare/VariantTerms.h"
#include "fragment/LineFragment.h"
#include "fragment/accents/DiacriticTable.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/NumberRanges.h"
#include "platform/corvix/Text.h"

namespace Draveth {
namespace {

constinit const Cvx::CSetup<std::string> NoStructSubstitutionPenaltyArcs{"Draveth\\Structural",
                                                                         "NoStructSubstitutionPenaltyArcs", ""};

/// With the figures, the shapes whose structural rules are trusted enough.
constexpr CGridSet JudgedGraphemes =
    "UNKNOWN ! \" # $ % & &1 ' ( ) * + , - . / O1 1 2 3 4 5 6 7 8 9 : ; < = > ? @ A B C D E F G H I J K L "
    "M N O P Q R S T U V W X Y Z [ \\ ] _ a a1 b d e f g g1 h i j k l m n q r y t { | } ~ TM (c) << (R) dg "
    "+- >> Г П д2 $1 pm l1 k1 ff fl fi ffl ffi fr ft tt tf го fo || ||| fe fc fa1 ri rf te ta1 to rt ге "
    "то тс от ст \"1 га га1 NewLine -- ti Pnd Yen rn rc u1 fy ty Euro"_graphemes;

/// When a listed price does not hold. "D" may be read as "O" only on a piece that a graph proposed, and "Q" as "O" only
/// on one whose clipping took much of its ink away.
enum class Situation : uint8_t {
    Tall = 0x01,  ///< or on a line of unknown height
    FirstInBody = 0x02,
    NotAdded = 0x04,
    NotMuchCropped = 0x08,
    Upright = 0x10,
    NotTypewritten = 0x20,
};

struct CPricedSubstitution {
    Grapheme approved;
    Grapheme chosen;
    int price;
    Cvx::CFlags<Situation> unless = {};
};

constexpr CPricedSubstitution Substitutions[] = {
#include "context/compare/StructSubstitutions.inc"
};

constexpr int UnlistedPrice = -50;

constexpr Cvx::CError ERR_DV_BAD_EXEMPT_ARCS{"ERR_DV_BAD_EXEMPT_ARCS"};

constinit std::vector<Cvx::CNumberRange> exemptArcs;

bool IsJudged(Grapheme grapheme) {
    return JudgedGraphemes.Has(grapheme) || FigureGraphemes.Has(grapheme);
}

Cvx::CFlags<Situation> SituationOf(const CContextVariant& variant, int index, int letterHeight) {
    const CContextLetter& letter = variant[index];
    Cvx::CFlags<Situation> situation;
    situation.Set(Situation::Tall, letterHeight == 0 || 4 * letter.arc->LetterHeight() > 5 * letterHeight);
    situation.Set(Situation::FirstInBody, index == variant.bodyStart);
    situation.Set(Situation::NotAdded, !letter.arc->flags.Has(PieceFlag::Added));
    situation.Set(Situation::NotMuchCropped, !letter.arc->flags.Has(PieceFlag::MuchInkCropped));
    situation.Set(Situation::Upright, !letter.arc->LineKinds().Has(LineType::Italic));
    situation.Set(Situation::NotTypewritten, !letter.arc->LineKinds().Has(LineType::Typewriter));
    return situation;
}

int ListedPrice(Grapheme approved, Grapheme chosen, Cvx::CFlags<Situation> situation) {
    int price = UnlistedPrice;
    for (const CPricedSubstitution& row : Substitutions)
        if (row.approved == approved && row.chosen == chosen && !row.unless.HasAny(situation))
            price = std::max(price, row.price);
    return price;
}

/// The price of passing over the piece's reading number `better` for number `chosen`.
int PriceOfPassingOver(CImageRecognizer& arc, int better, int chosen, Cvx::CFlags<Situation> situation) {
    const CRecVariant& passed = arc.result[better];
    const Grapheme taken = arc.result[chosen].grapheme;
    if (passed.weight < GoodWeight || passed.grapheme == taken || !IsJudged(passed.grapheme) || !IsJudged(taken))
        return 0;
    // Erasing an underline may have taken a mark off with it, and in training the user is there to settle the shape.
    const bool isShapeInDoubt =
        arc.LineKinds().Has(LineType::Underlined) || arc.Fragment().Flags().Has(FragmentFlag::Training);
    if (isShapeInDoubt && GetDiacriticTable().IsPairAllowed(taken, passed.grapheme))
        return 0;
    // The decisions come last, since asking for one may run its rule.
    const int price = ListedPrice(passed.grapheme, taken, situation);
    if (price == 0 || arc.GetDecisionOf(better) != StructDecision::Approved ||
        arc.GetDecisionOf(chosen) == StructDecision::Approved)
        return 0;
    return std::max(price, CProbableGraphemesMapping::GetPrice(passed.grapheme, taken, passed.probableClasses));
}

}  // namespace

int CStructSubstitutions::Evaluate(const CContextVariant& variant, int index, int letterHeight) {
    const CContextLetter& letter = variant[index];
    if (letter.variantIndex == 0)
        return 0;
    // The reading taken must be one of its piece's whether or not the piece is exempt: a number beyond them is a fault
    // of ours, not a reason to let the letter pass.
    CVX_ASSERT(letter.variantIndex > 0 && letter.variantIndex < letter.arc->result.Count());
    if (IsExemptArc(letter.arc->Serial()))
        return 0;
    const Cvx::CFlags<Situation> situation = SituationOf(variant, index, letterHeight);
    int penalty = 0;
    for (int better = 0; better < letter.variantIndex; better++)
        penalty = std::min(penalty, PriceOfPassingOver(*letter.arc, better, letter.variantIndex, situation));
    CVX_ASSERT(penalty <= 0);
    return penalty;
}

bool CStructSubstitutions::IsExemptArc(uint32_t serial) {
    return std::ranges::any_of(exemptArcs,
                               [=](Cvx::CNumberRange range) { return range.first <= serial && serial <= range.last; });
}

void CStructSubstitutions::LoadExemptArcs() {
    const std::string setting = NoStructSubstitutionPenaltyArcs.Get();
    std::optional<std::vector<Cvx::CNumberRange>> ranges = Cvx::ParseNumberRanges(setting);
    // A setting is the user's input, so a malformed one is refused by name rather than asserted; the set is kept.
    if (!ranges)
        Cvx::GenCheck(ERR_DV_BAD_EXEMPT_ARCS, setting);
    exemptArcs = std::move(*ranges);
}

}  // namespace Draveth
