#pragma once

#include <map>
#include <optional>

#include "samples/FontType.h"
#include "samples/Sample.h"

namespace Draveth::Patterns {

/// What the manifest asks for one grapheme, over all shapes that have it.
struct CGraphemePlan {
    CScripts scripts;
    int prototypes = 0;

    /// Whether the grapheme can stand in text of the script.
    bool CompetesIn(Script script) const {
        return scripts.Has(script) || (script == Script::Accented && scripts.Has(Script::Latin));
    }

    /// Whether every script has the grapheme, as it has the figures and signs.
    bool IsOfAllScripts() const {
        return scripts.HasAll(
            {Script::Latin, Script::Accented, Script::Cyrillic, Script::Greek, Script::Armenian, Script::Hebrew});
    }
};

using CPlans = std::map<Grapheme, CGraphemePlan>;

/// Whether a sample may teach or measure the grapheme: always, unless its font is limited to scripts that do not hold
/// all of the grapheme's.
inline bool SpeaksFor(const CSample& sample, Grapheme grapheme, const CPlans& plans) {
    if (sample.confinedTo.IsEmpty())
        return true;
    const auto plan = plans.find(grapheme);
    return plan != plans.end() && plan->second.scripts.Without(sample.confinedTo).IsEmpty();
}

/// The samples of one font type.
struct CCorpus {
    CSamples training;
    CSamples heldOut;
    CPlans plans;
};

/// One side of a merge as it is printed: a letter alone, or two letters that touch or nearly do.
struct CMergeSide {
    Grapheme left = 0;
    /// None for a letter alone.
    Grapheme right = 0;

    auto operator<=>(const CMergeSide&) const = default;
};

/// Samples of the merges that the linear-division expert knows, each labelled with the special grapheme of its side.
struct CMergeCorpus {
    CSamples training;
    CSamples heldOut;
    /// The side that each sample shows.
    std::vector<CMergeSide> trainingSides;
    std::vector<CMergeSide> heldOutSides;
};

/// Prints the manifest's shapes in its fonts. The same manifest always gives the same samples.
class CSampleMaker {
public:
    /// `effort` scales the number of samples.
    CSampleMaker(CManifest manifest, float effort);

    CCorpus Make(const CFontType& type) const;
    /// The letters of Latin text printed again as scanners wear print, each sample with one kind
    /// of wear; the kinds take turns by chance, each kind seeded apart from the ordinary samples.
    CCorpus MakeWorn(const CFontType& type) const;
    /// Both sides of every known merge in the type's fonts: the joined pair, as the engine would cut one piece over
    /// both, and the single letter.
    CMergeCorpus MakeMerges(const CFontType& type) const;
    /// The family of the font of a sample; the samples cut from printed lines are a family of their own.
    const std::string& FamilyOf(const CSample& sample) const;
    /// The grapheme of each text that the type's shapes print whole, for labelling letters of printed lines.
    std::map<std::u16string, Grapheme> LabelsByText(const CFontType& type) const;
    /// A line for each font with the forms that were found in it, for checking a new one.
    std::string DescribeForms() const;

private:
    CManifest manifest;
    float effort;
    /// One for each font of the manifest.
    std::vector<CTypeface> typefaces;

    /// Nothing when the font leaves the shape out.
    std::optional<Grapheme> LabelOf(const CShapeEntry& shape, size_t font) const;
    CCorpus MakeFromFont(const CFontType& type, const CFontType::CSource& source, size_t font) const;
    CCorpus MakeWornFromFont(const CFontType& type, const CFontType::CSource& source, size_t font) const;
    CMergeCorpus MakeMergesFromFont(const CFontType& type, const CFontType::CSource& source, size_t font) const;
};

}  // namespace Draveth::Patterns
