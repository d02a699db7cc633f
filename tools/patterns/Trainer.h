#pragma once

#include <ostream>
#include <string>

#include "samples/SampleMaker.h"

namespace Draveth::Patterns {

/// Trains the standard pattern files into a folder.
class CTrainer {
public:
    /// Progress goes to `log`, and the measurements to `report`.
    CTrainer(const CSampleMaker& maker, std::string folder, std::ostream& log, std::ostream& report);

    /// Bold and Underline need the raster patterns of Normal in the folder.
    void Train(const CFontType& type) const;

private:
    const CSampleMaker& maker;
    std::string folder;
    std::ostream& log;
    std::ostream& report;

    void WriteEmptyCompanions(std::string_view fontType) const;
    void TrainRaster(const CCorpus& corpus, std::string_view fontType) const;
    void TrainOmnifontAndContour(const CCorpus& corpus, std::string_view fontType) const;
    void TrainItalicTests(const CCorpus& upright) const;
};

}  // namespace Draveth::Patterns
