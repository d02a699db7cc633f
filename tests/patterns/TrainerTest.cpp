#include "Trainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "context/compare/LinearDivisionExpert.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "platform/qel/AssemblyData.h"
#include "support/TemporaryFolder.h"
#include "training/FeatureModel.h"
#include "training/GeometryRanges.h"
#include "training/RasterModel.h"
#include "training/Readings.h"
#include "training/RuleBinding.h"

namespace Draveth::Patterns {

namespace {

constexpr const char* Manifest = DRAVETH_SOURCE_DIR "/data/training";

/// The ordinary characters in a few fonts that every build machine has.
CManifest SmallManifest() {
    CManifest manifest = CManifest::Read(DRAVETH_SOURCE_DIR "/data/training");
    std::erase_if(manifest.fonts, [](const CFontEntry& font) {
        return font.style == "bold" || !(font.family.starts_with("Liberation") || font.family == "Caladea");
    });
    std::erase_if(manifest.shapes, [](const CShapeEntry& shape) {
        return shape.text != "_" && (shape.samples < 24 || !shape.scripts.Has(Script::Latin));
    });
    return manifest;
}

}  // namespace

TEST(Trainer, WritesTheSameFilesTwiceAndTheyReadAnotherFont) {
    const CSampleMaker maker(SmallManifest(), 0.5f);
    const CFontType& normal = TrainedFontTypes().front();
    const Testing::CTemporaryFolder first, second;
    std::ostringstream ignored;
    CTrainer(maker, first.Path(), Manifest, ignored, ignored).Train(normal);
    CTrainer(maker, second.Path(), Manifest, ignored, ignored).Train(normal);
    for (const auto& file : std::filesystem::directory_iterator(first.Path()))
        EXPECT_TRUE(Cvx::ReadFile(file.path()) == Cvx::ReadFile(second.File(file.path().filename()))) << file.path();

    // The rule file holds the programs that callers ask for by name, apart from those that records run.
    const CStructCodeFile code = ReadStructCodeFile(first.File("Normal.spt"));
    std::vector<std::u16string> named;
    for (const int program : code.modules)
        named.push_back(code.assembly.programs[program].name);
    std::vector<std::u16string> listed;
    for (const CNamedProgram& program : ReadNamedPrograms(std::string(Manifest) + "/named-programs.txt"))
        listed.push_back(Cvx::ToUtf16(program.name));
    EXPECT_EQ(named, listed);

    const CCorpus corpus = maker.Make(normal);
    const auto readings = ReadSamples(corpus.heldOut, corpus.plans, first.Path(), "Normal", AllClassifiers());
    size_t right = 0;
    for (size_t i = 0; i < readings.size(); i++)
        right += !readings[i].variants.empty() && readings[i].variants[0].grapheme == corpus.heldOut[i].grapheme;
    EXPECT_GT(right, readings.size() * 85 / 100);
}

// A stored rule file that binds a pair to no rule of this build, which a type sharing Normal's rules fits again, is
// named as damaged: a program without a native rule, a module that the build does not have, a slot without a rule.
TEST(Trainer, NamesARuleFileThatBindsAPairToNoRule) {
    const CSampleMaker maker(SmallManifest(), 0.1f);
    const CFontType& normal = TrainedFontTypes().front();
    const CFontType& bold = *std::ranges::find(TrainedFontTypes(), std::string_view("Bold"), &CFontType::name);
    const Testing::CTemporaryFolder folder;
    std::ostringstream ignored;
    const CTrainer trainer(maker, folder.Path(), Manifest, ignored, ignored);
    trainer.Train(normal);
    const std::string codePath = folder.File("Normal.spt");
    const CStructCodeFile trained = ReadStructCodeFile(codePath);
    // A pair that Normal bound is one that Bold's samples confuse too, whose rule is then asked for.
    const CPatternIdPair ids = trained.differential.empty() ? CPatternIdPair{{"3"_grapheme}, {"8"_grapheme}}
                                                            : trained.differential.front().ids;
    const uint32_t module = RuleModules().front().module.Id();
    using Damage = std::function<void(Qel::CQelProgram&)>;
    for (const auto& [what, damage] : std::vector<std::pair<std::string, Damage>>{
             {"no native rule", [](Qel::CQelProgram& program) { program.binding.reset(); }},
             {"no such module", [](Qel::CQelProgram& program) { program.binding->moduleId = 0xFFFF'FFFF; }},
             {"no such slot", [](Qel::CQelProgram& program) { program.binding->entrySlot = 0xFFFF'FFFF; }}}) {
        SCOPED_TRACE(what);
        CStructCodeFile code = MakeStructCodeFile({}, {{ids, 453, module}});
        code.assembly.compatibilityWord = trained.assembly.compatibilityWord;
        damage(code.assembly.programs[code.differential.front().program]);
        WriteStructCodeFile(codePath, code);
        try {
            trainer.Train(bold);
            ADD_FAILURE() << "trained";
        } catch (const Cvx::CCheckException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(codePath));
        }
    }
}

// A stored rule file that the set holds as a link, or as a pipe, is not read through: it would hang the run, or fill
// memory from a device without end. It is named.
TEST(Trainer, ReadsNoStoredRuleFileButARegularOne) {
    const CSampleMaker maker(SmallManifest(), 0.5f);
    const CFontType& bold = *std::ranges::find(TrainedFontTypes(), std::string_view("Bold"), &CFontType::name);
    const Testing::CTemporaryFolder folder;
    std::ostringstream ignored;
    const CTrainer trainer(maker, folder.Path(), Manifest, ignored, ignored);
    const std::string codePath = folder.File("Normal.spt"), pipe = folder.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [what, make] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"a link to a pipe", [&] { std::filesystem::create_symlink(pipe, codePath); }},
             {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", codePath); }},
             {"a link to itself", [&] { std::filesystem::create_symlink("Normal.spt", codePath); }},
             {"a pipe", [&] { ASSERT_EQ(mkfifo(codePath.c_str(), 0600), 0); }}}) {
        SCOPED_TRACE(what);
        make();
        try {
            trainer.Unbind(bold);
            ADD_FAILURE() << "read";
        } catch (const Cvx::CCheckException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("\"" + codePath + "\""));
            EXPECT_EQ(error.Id(), "ERR_FILE");
        }
        std::filesystem::remove(codePath);
    }
}

// Each sample of a merge shows one side and bears the side's special grapheme; the held-out fonts stay apart.
TEST(Trainer, MakesNoFolderWhereTheNewSetIsGone) {
    const CSampleMaker maker(SmallManifest(), 0.5f);
    const Testing::CTemporaryFolder folder;
    const std::string gone = folder.File("set");
    std::ostringstream ignored;
    EXPECT_THROW(CTrainer(maker, gone, Manifest, ignored, ignored), Cvx::CException);
    EXPECT_FALSE(std::filesystem::exists(gone));
}

TEST(SampleMaker, PrintsBothSidesOfTheMergesInEachFont) {
    const CManifest manifest = SmallManifest();
    const CMergeCorpus merges = CSampleMaker(manifest, 0.5f).MakeMerges(TrainedFontTypes().front());
    ASSERT_EQ(merges.training.size(), merges.trainingSides.size());
    ASSERT_EQ(merges.heldOut.size(), merges.heldOutSides.size());
    std::set<CMergeSide> printed;
    for (const bool isHeldOut : {false, true}) {
        const CSamples& samples = isHeldOut ? merges.heldOut : merges.training;
        const std::vector<CMergeSide>& sides = isHeldOut ? merges.heldOutSides : merges.trainingSides;
        ASSERT_FALSE(samples.empty());
        for (size_t i = 0; i < samples.size(); i++) {
            EXPECT_EQ(manifest.fonts[samples[i].font].isHeldOut, isHeldOut);
            const bool isKnown = std::ranges::any_of(CStructLinearDivisionExpert::Merges(), [&](const CMerge& merge) {
                return sides[i] == CMergeSide{merge.whole}               ? samples[i].grapheme == merge.keys.whole
                       : sides[i] == CMergeSide{merge.left, merge.right} ? samples[i].grapheme == merge.keys.pair
                                                                         : false;
            });
            EXPECT_TRUE(isKnown) << NameOf(samples[i].grapheme);
            printed.insert(sides[i]);
        }
    }
    // A grapheme is a shape: a sans l is printed for the stick of "n|", a serif one for "nl".
    for (const CMergeSide side : {CMergeSide{"m"_grapheme},
                                  {"r"_grapheme, "n"_grapheme},
                                  {"n"_grapheme, "|"_grapheme},
                                  {"n"_grapheme, "l"_grapheme},
                                  {"u1"_grapheme},
                                  {"\\"_grapheme, "v"_grapheme}})
        EXPECT_TRUE(printed.contains(side)) << NameOf(side.left) << NameOf(side.right);
}

TEST(RasterModel, DropsPrototypesThatMatchJunkAsCloselyAsTheirOwnLetter) {
    const auto countPrototypes = [](const CManifest& manifest) {
        const CCorpus corpus = CSampleMaker(manifest, 0.5f).Make(TrainedFontTypes().front());
        const auto ranges = FindRasterRanges(corpus.training);
        CRasterModel model(ranges);
        model.Train(corpus);
        std::map<Grapheme, int> prototypes;
        for (const CRasterPattern& pattern : model.Patterns())
            prototypes[pattern.id.grapheme]++;
        return prototypes;
    };
    // Junk printed exactly as the o, twice over: the same text and label give the same seed.
    const CManifest plain = SmallManifest();
    CManifest withJunk = plain;
    const auto o = std::ranges::find(plain.shapes, "o", &CShapeEntry::text);
    ASSERT_NE(o, plain.shapes.end());
    CShapeEntry junk = *o;
    junk.isJunk = true;
    withJunk.shapes.insert(withJunk.shapes.end(), 2, junk);

    const auto before = countPrototypes(plain), after = countPrototypes(withJunk);
    EXPECT_LT(after.at("O"_grapheme), before.at("O"_grapheme));
    EXPECT_GE(after.at("O"_grapheme), 1);
    for (const Grapheme grapheme : {"a"_grapheme, "e"_grapheme, "n"_grapheme})
        EXPECT_EQ(after.at(grapheme), before.at(grapheme)) << NameOf(grapheme);
}

// Small letters are told by the engine's own letter tables, where no locale is installed as well: those with a case,
// the ligatures and signs that Unicode counts among them, and the Hebrew letters, which have no case.
TEST(Manifest, TellsSmallLettersByTheEnginesOwnTables) {
    const CManifest manifest = CManifest::Read(Manifest);
    const std::map<std::string, bool> expected = {{"a", true},  {"ß", true},  {"я", true},  {"ω", true},  {"ա", true},
                                                  {"א", true},  {"ﬃ", true},  {"º", true},  {"A", false}, {"Я", false},
                                                  {"Ω", false}, {"Ա", false}, {"1", false}, {"%", false}};
    std::map<std::string, bool> found;
    for (const CShapeEntry& shape : manifest.shapes) {
        if (expected.contains(shape.text) && !shape.isJunk)
            found[shape.text] = shape.isSmallLetter;
    }
    EXPECT_EQ(found, expected);
}

// A font made for one script may carry Latin letters and figures of its own, which must not join those of the Latin
// fonts; a face without an italic is leant to make one.
TEST(SampleMaker, PrintsOnlyTheScriptsOfAFontLimitedToThemAndLeansAnOblique) {
    const Testing::CTemporaryFolder folder;
    std::filesystem::copy_file(std::string(Manifest) + "/shapes.txt", folder.File("shapes.txt"));
    Cvx::WriteTextFile(folder.File("fonts.txt"),
                       "family fonts-freefont-otf GPL-3.0-with-font-exception train FreeSans\n"
                       "    italic fonts/opentype/freefont/FreeSansOblique.otf scripts=armenian,hebrew\n"
                       "family fonts-noto-core OFL-1.1 train Noto Serif Armenian\n"
                       "    italic fonts/truetype/noto/NotoSerifArmenian-Regular.ttf scripts=armenian slant=0.21\n");
    CManifest manifest = CManifest::Read(folder.Path());
    ASSERT_EQ(manifest.fonts.size(), 2U);
    EXPECT_EQ(manifest.fonts[0].slant, 0);
    EXPECT_EQ(manifest.fonts[0].scripts, (CScripts{Script::Armenian, Script::Hebrew}));
    EXPECT_FLOAT_EQ(manifest.fonts[1].slant, 0.21f);
    EXPECT_EQ(manifest.fonts[1].scripts, CScripts{Script::Armenian});
    EXPECT_TRUE(manifest.fonts[1].overrides.empty());
    std::erase_if(manifest.shapes, [](const CShapeEntry& shape) {
        return shape.isJunk || !std::set<std::string>{"a", "1", "ա", "א"}.contains(shape.text);
    });

    const CFontType& italic = *std::ranges::find(TrainedFontTypes(), "Italic", &CFontType::name);
    const auto printed = [&](const CManifest& fonts) {
        std::map<std::string, std::set<Grapheme>> graphemes;
        for (const CSample& sample : CSampleMaker(fonts, 0.5f).Make(italic).training)
            graphemes[fonts.fonts[sample.font].path].insert(sample.grapheme);
        return graphemes;
    };
    const auto graphemesOf = [](std::initializer_list<const char*> texts) {
        std::set<Grapheme> graphemes;
        for (const char* text : texts)
            graphemes.insert(GraphemeByName(text));
        return graphemes;
    };
    const std::string freeSans = "/usr/share/fonts/opentype/freefont/FreeSansOblique.otf";
    const std::string notoSerif = "/usr/share/fonts/truetype/noto/NotoSerifArmenian-Regular.ttf";
    // The mirrored figures of Hebrew lines are Hebrew shapes.
    EXPECT_EQ(printed(manifest)[freeSans], graphemesOf({"ա", "א", "1rev"}));
    EXPECT_EQ(printed(manifest)[notoSerif], graphemesOf({"ա"}));
    for (CFontEntry& font : manifest.fonts)
        font.scripts = {};
    EXPECT_EQ(printed(manifest)[freeSans], graphemesOf({"a", "1", "ա", "א", "1rev"}));

    const std::string forms = CSampleMaker(manifest, 0.5f).DescribeForms();
    EXPECT_NE(forms.find("Noto Serif Armenian italic: slant 0.21"), std::string::npos) << forms;

    // The dot-matrix type takes no font that is limited to a few scripts.
    for (CFontEntry& font : manifest.fonts) {
        font.style = "regular";
        font.scripts = Script::Armenian;
    }
    const CSampleMaker upright(manifest, 0.5f);
    EXPECT_FALSE(upright.Make(TrainedFontTypes().front()).training.empty());
    EXPECT_TRUE(upright.Make(*std::ranges::find(TrainedFontTypes(), "Printer", &CFontType::name)).training.empty());
}

// An Armenian face adds Armenian prototypes and nothing else: its letters that look like n and u are no samples of the
// Latin ones, and its other letters neither push the Latin prototypes that they come near (ռ and ր come near n, Զ
// near 2, Լ near L) nor count as their wins, which grade the raster patterns.
TEST(SampleMaker, KeepsTheSamplesOfALimitedFontToTheGraphemesOfItsScripts) {
    CManifest latin = SmallManifest();
    const CManifest all = CManifest::Read(Manifest);
    for (const char* text : {"ա", "դ", "ո", "ս", "ւ", "ռ", "ր", "Զ", "Լ", "Ն", "Կ"})
        latin.shapes.push_back(*std::ranges::find(all.shapes, std::string(text), &CShapeEntry::text));
    CManifest both = latin;
    both.fonts.push_back({.family = "Noto Serif Armenian",
                          .style = "regular",
                          .path = "/usr/share/fonts/truetype/noto/NotoSerifArmenian-Regular.ttf",
                          .file = "/usr/share/fonts/truetype/noto/NotoSerifArmenian-Regular.ttf",
                          .scripts = Script::Armenian});

    const CFontType& normal = TrainedFontTypes().front();
    const CCorpus without = CSampleMaker(latin, 0.5f).Make(normal), with = CSampleMaker(both, 0.5f).Make(normal);
    std::set<Grapheme> armenian;
    for (const CSample& sample : with.training) {
        if (sample.font == both.fonts.size() - 1)
            armenian.insert(sample.grapheme);
    }
    EXPECT_EQ(armenian, (std::set<Grapheme>{GraphemeByName("ա"), GraphemeByName("դ"), GraphemeByName("ռ"),
                                            GraphemeByName("ր"), GraphemeByName("Զ"), GraphemeByName("ar_L"),
                                            GraphemeByName("Ն"), GraphemeByName("Կ")}));
    EXPECT_TRUE(with.plans.at("n"_grapheme).CompetesIn(Script::Armenian));

    // The Latin patterns of both classifiers come out as they do without the face.
    const auto expectLatinUnchanged = [&](const auto& train) {
        auto before = train(without), after = train(with);
        const auto isLatin = [&](const auto& pattern) {
            return with.plans.at(pattern.id.grapheme).CompetesIn(Script::Latin);
        };
        EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& pattern) { return !isLatin(pattern); }));
        std::erase_if(after, [&](const auto& pattern) { return !isLatin(pattern); });
        EXPECT_TRUE(before == after);
    };
    expectLatinUnchanged([](const CCorpus& corpus) {
        const auto ranges = FindOmnifontRanges(corpus.training);
        CFeatureModel model(CFeatureModel::Kind::Omnifont, ranges);
        model.Train(corpus);
        return model.Patterns();
    });
    expectLatinUnchanged([](const CCorpus& corpus) {
        const auto ranges = FindRasterRanges(corpus.training);
        CRasterModel model(ranges);
        model.Train(corpus);
        return model.Patterns();
    });
}

// A face limited to Hebrew prints the pieces of its own letters as junk, which teach them to refuse such pieces, and
// none of the Latin junk; not limited, it prints both.
TEST(SampleMaker, PrintsThePiecesOfALimitedFontsOwnLettersAsJunk) {
    CManifest manifest = CManifest::Read(Manifest);
    std::erase_if(manifest.shapes, [](const CShapeEntry& shape) { return !shape.isJunk; });
    manifest.fonts = {{.family = "FreeSans",
                       .style = "regular",
                       .path = "/usr/share/fonts/opentype/freefont/FreeSans.otf",
                       .file = "/usr/share/fonts/opentype/freefont/FreeSans.otf",
                       .scripts = Script::Hebrew}};
    const auto scriptsOfJunk = [&] {
        std::set<Script> scripts;
        for (const CSample& sample : CSampleMaker(manifest, 0.5f).Make(TrainedFontTypes().front()).training) {
            EXPECT_EQ(sample.grapheme, Junk);
            scripts.insert(sample.script);
        }
        return scripts;
    };
    EXPECT_EQ(scriptsOfJunk(), std::set<Script>{Script::Hebrew});
    manifest.fonts[0].scripts = {};
    EXPECT_EQ(scriptsOfJunk(), (std::set<Script>{Script::Latin, Script::Armenian, Script::Hebrew}));
}

// Hebrew letters, and the pieces of them, in faces that are not limited, leave the prototypes of the figures and signs
// where they are in each model: those faces and the limited ones move their own prototypes, and the signs would move
// with them on Latin pages.
TEST(PrototypeModel, LeavesTheSharedSignsWhereTheyAreForHebrewLetters) {
    const CManifest latin = SmallManifest();
    const CManifest all = CManifest::Read(Manifest);
    CManifest both = latin;
    for (const CShapeEntry& shape : all.shapes) {
        if (shape.scripts == CScripts{Script::Hebrew})
            both.shapes.push_back(shape);
    }
    const CFontType& normal = TrainedFontTypes().front();
    const CCorpus without = CSampleMaker(latin, 0.5f).Make(normal), with = CSampleMaker(both, 0.5f).Make(normal);
    ASSERT_TRUE(std::ranges::any_of(with.training, [](const CSample& s) { return s.script == Script::Hebrew; }));

    const auto expectSignsUnchanged = [&](const auto& train) {
        auto before = train(without), after = train(with);
        const auto isSign = [&](const auto& pattern) { return with.plans.at(pattern.id.grapheme).IsOfAllScripts(); };
        std::erase_if(before, [&](const auto& pattern) { return !isSign(pattern); });
        std::erase_if(after, [&](const auto& pattern) { return !isSign(pattern); });
        EXPECT_FALSE(after.empty());
        EXPECT_TRUE(before == after);
    };
    for (const auto kind : {CFeatureModel::Kind::Omnifont, CFeatureModel::Kind::Contour}) {
        SCOPED_TRACE(kind == CFeatureModel::Kind::Omnifont ? "omnifont" : "contour");
        expectSignsUnchanged([&](const CCorpus& corpus) {
            const auto ranges = FindOmnifontRanges(corpus.training);
            CFeatureModel model(kind, ranges);
            model.Train(corpus);
            return model.Patterns();
        });
    }
    expectSignsUnchanged([](const CCorpus& corpus) {
        const auto ranges = FindRasterRanges(corpus.training);
        CRasterModel model(ranges);
        model.Train(corpus);
        return model.Patterns();
    });
}

TEST(StandardPatterns, TellMarksOfOneShapeApartByTheirPlace) {
    const CCorpus corpus = CSampleMaker(SmallManifest(), 1).Make(TrainedFontTypes().front());
    const auto readings =
        ReadSamples(corpus.heldOut, corpus.plans, DRAVETH_SOURCE_DIR "/data/patterns", "Normal", AllClassifiers());
    const std::map<Grapheme, Grapheme> twins = {{","_grapheme, "'"_grapheme},
                                                {"'"_grapheme, ","_grapheme},
                                                {"-"_grapheme, "_"_grapheme},
                                                {"_"_grapheme, "-"_grapheme}};
    for (size_t i = 0; i < readings.size(); i++) {
        if (const auto twin = twins.find(corpus.heldOut[i].grapheme); twin != twins.end()) {
            ASSERT_FALSE(readings[i].variants.empty());
            EXPECT_NE(readings[i].variants[0].grapheme, twin->second);
        }
    }
}

}  // namespace Draveth::Patterns
