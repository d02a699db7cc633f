#pragma once

#include <ostream>
#include <string>

#include "classify/structural/patterns/StructCodeFile.h"
#include "samples/PrintedLines.h"
#include "samples/SampleMaker.h"

namespace Draveth::Patterns {

/// Trains the standard pattern files into a folder. Each is saved in the place of a link there, never through it, as
/// the folder is a new set whose links were copied from the old one.
class CTrainer {
public:
    /// Progress goes to `log`, and the measurements to `report`. The `manifest` folder holds the file that binds
    /// first-level rules to graphemes, the rule programs that the engine asks for by name, and the confusions of the
    /// engine on worn pages.
    CTrainer(const CSampleMaker& maker, std::string folder, const std::string& manifest, std::ostream& log,
             std::ostream& report);

    /// The types that read printed lines train also on these letters cut from them.
    void TrainAlsoOn(std::vector<CCutLetter> letters) { cutLetters = std::move(letters); }

    /// Bold and Underline need the raster patterns of Normal in the folder, and the types that share Normal's rules
    /// need its rule file.
    void Train(const CFontType& type) const;
    /// Only the rule files, which are trained on the classifiers' files in the folder.
    void TrainRules(const CFontType& type) const;
    /// Rule files that bind nothing, for measuring what the bindings earn. Normal comes first.
    void Unbind(const CFontType& type) const;

private:
    const CSampleMaker& maker;
    std::string folder;
    std::string bindings;
    std::string namedPrograms;
    std::string confusions;
    std::ostream& log;
    std::ostream& report;
    std::vector<CCutLetter> cutLetters;

    /// The fonts' samples of the type and, where it reads printed lines, the letters cut from them.
    CCorpus MakeCorpus(const CFontType& type) const;

    /// Every rule file holds the programs that the engine asks for by name.
    void WriteCodeFile(const std::string& path, CStructCodeFile contents) const;
    void WriteEmptyCompanions(std::string_view fontType) const;
    void TrainRaster(const CCorpus& corpus, std::string_view fontType) const;
    void TrainOmnifontAndContour(const CCorpus& corpus, std::string_view fontType) const;
    void TrainItalicTests(const CCorpus& upright) const;
    void TrainRules(const CCorpus& corpus, const CFontType& type) const;
};

}  // namespace Draveth::Patterns
