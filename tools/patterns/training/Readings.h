#pragma once

#include <string>

#include "classify/character/RecognitionOptions.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/patterns/RecVariant.h"
#include "samples/SampleMaker.h"

namespace Draveth::Patterns {

/// Serves the files of one folder, so that patterns can be tried before they are installed.
class CFolderPatternsManager : public CPatternsManager {
public:
    explicit CFolderPatternsManager(std::string folder);

    Cvx::CPtr<CPatternsProxy> GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                          const CPatternList* selection) override;

private:
    struct CHolder : CPatternsProxy {
        std::unique_ptr<CPatterns> patterns;

        explicit CHolder(std::unique_ptr<CPatterns> patterns) : patterns(std::move(patterns)) {}
        CPatterns& GetPatterns() const override { return *patterns; }
    };

    std::string folder;
    std::map<std::string, Cvx::CPtr<CPatternsProxy>> loaded;
};

/// What the engine made of one sample.
struct CReading {
    /// Best first, each with its omnifont and raster blocks filled.
    std::vector<CRecVariant> variants;

    /// Null when the grapheme is not among the variants.
    const CRecVariant* Find(Grapheme grapheme) const;
};

/// The classifiers that a piece of a line meets, without the page's own patterns and the structural rules.
CCharOptions AllClassifiers();

/// Runs the engine's character recogniser, with the files in the folder, on each sample among the shapes of its script.
std::vector<CReading> ReadSamples(const CSamples& samples, const CPlans& plans, const std::string& folder,
                                  std::string_view fontType, CCharOptions options);

/// The path of a standard pattern file.
std::string PatternPath(const std::string& folder, std::string_view fontType, std::string_view suffix);

}  // namespace Draveth::Patterns
