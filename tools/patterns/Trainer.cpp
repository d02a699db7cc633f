#include "Trainer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

#include "ReplacedFolder.h"
#include "Report.h"
#include "classify/contour/ContourFile.h"
#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/structural/patterns/StructCodeFile.h"
#include "classify/structural/patterns/StructDiffFile.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/File.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"
#include "platform/qel/Assembly.h"
#include "training/DiffTraining.h"
#include "training/FeatureModel.h"
#include "training/GeometryRanges.h"
#include "training/PairTraining.h"
#include "training/RasterModel.h"
#include "training/Reliability.h"

namespace Draveth::Patterns {

namespace {

/// False when another font type's file of the kind serves this one.
bool HasOwnFile(std::u16string_view kind, std::string_view fontType) {
    std::u16string served = Cvx::ToUtf16(fontType);
    return MapPatternFontType(kind, served) && served == Cvx::ToUtf16(fontType);
}

/// The rule library and the compiled rules, which reading a rule file needs.
class CRuleLibrary {
public:
    CRuleLibrary() {
        Qel::RegisterQelModule();
        Cvx::LoadModule("Qel");
        for (const CRuleModuleName& name : RuleModules())
            name.module.Register();
    }
    ~CRuleLibrary() {
        for (const CRuleModuleName& name : RuleModules())
            name.module.Unregister();
        Cvx::UnregisterModule("Qel");
    }
    CRuleLibrary(const CRuleLibrary&) = delete;
    CRuleLibrary& operator=(const CRuleLibrary&) = delete;
};

// A stored file of the set, read as it stands there. The set keeps links as links, and one where a rule file was
// could lead the read to a pipe that never ends, or to a device that never stops giving: only a regular file is read,
// and anything else is named.
Cvx::CArchive StoredFile(const std::string& path) {
    const std::string shown = Cvx::ForTerminal(path);
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ELOOP)
        Cvx::GenCheck(Cvx::ERR_FILE, shown, "read", "it is a link, which the run does not follow");
    if (file < 0)
        Cvx::GenCheckLastError(shown, "read");
    const Cvx::CScopeExit closer([&] { close(file); });
    struct stat status {};
    if (fstat(file, &status) != 0)
        Cvx::GenCheckLastError(shown, "read");
    if (!S_ISREG(status.st_mode))
        Cvx::GenCheck(Cvx::ERR_FILE, shown, "read",
                      "it is " + std::string(Cvx::KindOf(status.st_mode)) + ", not a file");
    std::vector<uint8_t> bytes;
    Cvx::ReadUpTo(file, shown, bytes, static_cast<size_t>(status.st_size));
    return Cvx::CArchive::FromBytes(std::move(bytes), path);
}

CStructCodeFile ReadStoredCodeFile(const std::string& path) {
    Cvx::CArchive archive = StoredFile(path);
    return ReadStructCodeFile(archive);
}

// The rules that the rule file binds to pairs. The file is the stored set's: a record whose program is no rule of a
// module that this build has is a damaged file, named as such.
std::vector<CDiffBinding> BoundRules(const std::string& codePath) {
    const CStructCodeFile code = ReadStoredCodeFile(codePath);
    std::vector<CDiffBinding> bound;
    for (const auto& record : code.differential) {
        const std::optional<Qel::CQelNativeBinding>& binding = code.assembly.programs[record.program].binding;
        const auto module = std::ranges::find_if(RuleModules(), [&](const CRuleModuleName& name) {
            return binding && name.module.Id() == binding->moduleId;
        });
        Cvx::CheckOrThrow(module != RuleModules().end() && binding->entrySlot <= INT_MAX &&
                              module->module.FindDifferential(static_cast<int>(binding->entrySlot)) != nullptr,
                          ERR_DV_PATTERNS_FILE_CORRUPTED, codePath);
        bound.push_back({record.ids, static_cast<int>(binding->entrySlot), binding->moduleId});
    }
    return bound;
}

}  // namespace

CTrainer::CTrainer(const CSampleMaker& maker, std::string folder, const std::string& manifest, std::ostream& log,
                   std::ostream& report)
    : maker(maker),
      folder(std::move(folder)),
      bindings(manifest + "/first-level-rules.txt"),
      namedPrograms(manifest + "/named-programs.txt"),
      confusions(manifest + "/confusions.txt"),
      log(log),
      report(report) {
    // The folder is the new set, made and held by the set's replacement: one that is gone by now is not made again
    // by its path, which could lead anywhere.
    std::error_code error;
    if (!std::filesystem::is_directory(this->folder, error))
        Cvx::GenCheck(Cvx::ERR_FILE, this->folder, "find the folder",
                      error ? error.message() : std::string("not a folder"));
}

CCorpus CTrainer::MakeCorpus(const CFontType& type) const {
    CCorpus corpus = maker.Make(type);
    if (type.printedLines && !cutLetters.empty()) {
        CSamples cut = SamplesOfCutLetters(cutLetters, type, corpus, maker.LabelsByText(type), report);
        log << " and " << cut.size() << " cut from lines" << std::flush;
        std::ranges::move(cut, std::back_inserter(corpus.training));
    }
    return corpus;
}

void CTrainer::Train(const CFontType& type) const {
    log << type.name << ": printing" << std::flush;
    const CCorpus corpus = MakeCorpus(type);
    log << " " << corpus.training.size() << " samples" << std::flush;
    WriteEmptyCompanions(type.name);
    if (HasOwnFile(PatternKinds::Raster, type.name))
        TrainRaster(corpus, type.name);
    TrainOmnifontAndContour(corpus, type.name);
    TrainRules(corpus, type);
    log << std::endl;
    report << ReportOn(corpus, folder, type.name) << std::flush;
    if (type.name == "Normal")
        TrainItalicTests(corpus);
}

// A type trained on letters cut from lines fits its rules on them too, as its whole training does.
void CTrainer::TrainRules(const CFontType& type) const {
    log << type.name << ": printing" << std::flush;
    const CCorpus corpus = MakeCorpus(type);
    log << " " << corpus.training.size() << " samples" << std::flush;
    TrainRules(corpus, type);
    log << std::endl;
}

// The engine opens these whether it needs them or not. No differential term asks for the patterns of character parts,
// blackletter has no italics, and the structural files are filled when rules are bound.
void CTrainer::Unbind(const CFontType& type) const {
    std::u16string served = Cvx::ToUtf16(type.name);
    if (!MapPatternFontType(PatternKinds::StructCode, served) || served != u"Normal")
        return;
    const std::string codePath = PatternPath(folder, "Normal", "spt");
    if (type.name == "Normal")
        WriteCodeFile(codePath, {});
    WriteStructDiffFile(Unlinked(PatternPath(folder, type.name, "str")),
                        {ReadStoredCodeFile(codePath).assembly.compatibilityWord, {}});
}

void CTrainer::WriteCodeFile(const std::string& path, CStructCodeFile contents) const {
    AddNamedPrograms(contents, ReadNamedPrograms(namedPrograms));
    WriteStructCodeFile(Unlinked(path), contents);
}

void CTrainer::WriteEmptyCompanions(std::string_view fontType) const {
    WriteOmnifontFile(Unlinked(PatternPath(folder, "Part", "pat")), {});
    WriteRasterFile(Unlinked(PatternPath(folder, "Part", "pts")), {RasterGrid});
    if (HasOwnFile(PatternKinds::DiffItalic, fontType))
        WriteItalicDiffFile(Unlinked(PatternPath(folder, fontType, "pdi")), {});
    if (HasOwnFile(PatternKinds::StructCode, fontType))
        WriteCodeFile(PatternPath(folder, fontType, "spt"), {});
    WriteStructDiffFile(Unlinked(PatternPath(folder, fontType, "str")), {});
}

void CTrainer::TrainRaster(const CCorpus& corpus, std::string_view fontType) const {
    log << ", raster" << std::flush;
    CRasterFile file{RasterGrid};
    file.graphemeGeometry = FindRasterRanges(corpus.training);
    CRasterModel model(file.graphemeGeometry);
    model.Train(corpus);
    file.patterns = model.Patterns();
    WriteRasterFile(Unlinked(PatternPath(folder, fontType, "pts")), file);
}

void CTrainer::TrainOmnifontAndContour(const CCorpus& corpus, std::string_view fontType) const {
    COmnifontFile omnifont;
    omnifont.graphemeGeometry = FindOmnifontRanges(corpus.training);
    const auto train = [&](CFeatureModel::Kind kind, const char* name) {
        log << ", " << name << std::flush;
        CFeatureModel model(kind, omnifont.graphemeGeometry);
        model.Train(corpus);
        return model.Patterns();
    };
    CContourFile contour;
    contour.patterns = train(CFeatureModel::Kind::Contour, "contour");
    WriteContourFile(Unlinked(PatternPath(folder, fontType, "ptc")), contour);
    omnifont.patterns = train(CFeatureModel::Kind::Omnifont, "omnifont");
    WriteOmnifontFile(Unlinked(PatternPath(folder, fontType, "pat")), omnifont);

    // What is left to learn depends on how the engine reads the samples with the files so far.
    log << ", pairs" << std::flush;
    const auto readings = ReadSamples(corpus.training, corpus.plans, folder, fontType,
                                      AllClassifiers().Without(CharOption::DiffPatterns));
    omnifont.diffPatterns = TrainDiffPatterns(corpus.training, readings);
    omnifont.pairModel = TrainPairModel(corpus.training, readings);
    omnifont.distanceLimits = FindDistanceLimits(corpus.training, readings, corpus.plans);
    WriteOmnifontFile(Unlinked(PatternPath(folder, fontType, "pat")), omnifont);
    if (fontType == "Normal")
        Cvx::WriteTextFile(Unlinked(Cvx::FileSystem::Merge(folder, "weight-classes.txt")),
                           DescribeWeightClasses(corpus.training, readings, corpus.plans));
}

// The rules are bound for the types that share Normal's rule file; the others have no rules yet.
void CTrainer::TrainRules(const CCorpus& corpus, const CFontType& type) const {
    const std::string_view fontType = type.name;
    std::u16string served = Cvx::ToUtf16(fontType);
    if (!MapPatternFontType(PatternKinds::StructCode, served) || served != u"Normal")
        return;
    const std::string codePath = PatternPath(folder, "Normal", "spt");
    if (fontType == "Normal") {
        // The choice of rules is made on rules that are not yet bound.
        WriteCodeFile(codePath, {});
        WriteStructDiffFile(Unlinked(PatternPath(folder, fontType, "str")), {});
    }
    log << ", rules" << std::flush;
    const CRuleLibrary library;
    // A type that shares Normal's rules fits again the rules that the stored file binds, which is read before any
    // sample is.
    const std::vector<CDiffBinding> bound = fontType == "Normal" ? std::vector<CDiffBinding>{} : BoundRules(codePath);
    const auto readings = ReadSamples(corpus.training, corpus.plans, folder, fontType, AllClassifiers());
    const auto heldOut = ReadSamples(corpus.heldOut, corpus.plans, folder, fontType, AllClassifiers());
    const CMergeCorpus merges = maker.MakeMerges(type);
    log << ", " << merges.training.size() << " of merges" << std::flush;
    const auto mergeReadings = ReadSamples(merges.training, corpus.plans, folder, fontType, AllClassifiers());
    const auto mergesHeldOut = ReadSamples(merges.heldOut, corpus.plans, folder, fontType, AllClassifiers());
    const CCorpus worn = maker.MakeWorn(type);
    log << ", " << worn.training.size() + worn.heldOut.size() << " worn" << std::flush;
    const auto wornReadings = ReadSamples(worn.training, corpus.plans, folder, fontType, AllClassifiers());
    const auto wornHeldOut = ReadSamples(worn.heldOut, corpus.plans, folder, fontType, AllClassifiers());
    const CReadCorpus read{corpus,   readings,     heldOut,       folder,
                           fontType, &merges,      mergeReadings, mergesHeldOut,
                           &worn,    wornReadings, wornHeldOut,   ReadEngineConfusions(confusions)};

    CDiffTraining differential;
    CStructCodeFile code;
    if (fontType == "Normal") {
        const std::vector<CFirstLevelBinding> firstLevel = ReadFirstLevelBindings(bindings);
        report << FirstLevelMatrix(corpus.training, firstLevel, maker) << std::flush;
        differential = ChooseDiffRules(read, maker);
        code = MakeStructCodeFile(firstLevel, differential.bindings);
        report << DescribeBoundSlots(firstLevel, differential.bindings) << std::flush;
        WriteCodeFile(codePath, code);
        // The models of the other types that share the file belonged to the rules it held before.
        for (const CFontType& other : TrainedFontTypes()) {
            std::u16string sharer = Cvx::ToUtf16(other.name);
            const std::string path = PatternPath(folder, other.name, "str");
            if (other.name == fontType || !MapPatternFontType(PatternKinds::StructCode, sharer) || sharer != u"Normal")
                continue;
            std::error_code error;
            const bool isStored = std::filesystem::exists(path, error);
            if (error)
                Cvx::GenCheck(Cvx::ERR_FILE, Cvx::ForTerminal(path), "read", error.message());
            Cvx::CArchive stored = isStored ? StoredFile(path) : Cvx::CArchive::FromBytes({});
            if (!isStored || ReadStructDiffFile(stored).compatibilityWord != code.assembly.compatibilityWord)
                WriteStructDiffFile(Unlinked(path), {code.assembly.compatibilityWord, {}});
        }
    } else {
        code = ReadStoredCodeFile(codePath);
        differential = FitDiffRules(read, maker, bound);
    }
    WriteStructDiffFile(Unlinked(PatternPath(folder, fontType, "str")),
                        {code.assembly.compatibilityWord, differential.models});
    if (differential.seconds > 0)
        log << Cvx::Format(" (choosing them %.0f s)", differential.seconds) << std::flush;
    report << differential.report << std::flush;
}

void CTrainer::TrainItalicTests(const CCorpus& upright) const {
    const CCorpus italic = maker.Make(PrintedItalics());
    const CItalicDiffFile tests = TrainItalicPatterns(upright.training, italic.training);
    WriteItalicDiffFile(Unlinked(PatternPath(folder, "Normal", "pdi")), tests);
    report << Cvx::Format("  italic tests for %zu graphemes: %.1f%% right\n", tests.patterns.size(),
                          100 * ItalicAccuracy(tests, upright.heldOut, italic.heldOut));
}

}  // namespace Draveth::Patterns
