#include "samples/SampleMaker.h"

#include <algorithm>
#include <set>
#include <span>

#include "Parallel.h"
#include "context/compare/LinearDivisionExpert.h"
#include "grapheme/Grapheme.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Text.h"
#include "samples/GlyphForms.h"

namespace Draveth::Patterns {

namespace {

/// Differential terms need many samples to be chosen well, and cost more than all the other features together.
constexpr int LeastSamplesForTerms = 14;

bool HasShape(const CFontType& type, const CShapeEntry& shape) {
    if (!shape.onlyFor.empty())
        return shape.onlyFor == type.name;
    switch (type.sharedShapes) {
        case SharedShapes::All:
            return true;
        case SharedShapes::Latin:
            return shape.scripts.HasAny({Script::Latin, Script::Accented});
        case SharedShapes::Signs:
            return shape.scripts.HasAll({Script::Latin, Script::Hebrew});
        default:
            return false;
    }
}

/// Whether a font prints a shape at all, as fonts.txt limits it to its scripts.
bool Prints(const CFontEntry& font, const CShapeEntry& shape) {
    return font.scripts.IsEmpty() || shape.scripts.Without(font.scripts).IsEmpty();
}

Script FirstScript(CScripts scripts) {
    return *std::ranges::find_if(AllScripts, [&](Script script) { return scripts.Has(script); });
}

/// The characters among which the letters of merges are sought, by the grapheme that each font makes of them.
constexpr std::u16string_view MergeAlphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ|/\\ü";
/// Each side of a merge is printed this many times in each font, shared among the ways the font has of printing it.
constexpr int MergeSamples = 20;
/// Joined letters are set just touching, or this far apart, in small-letter heights, where ink and blur may or may not
/// close the gap.
constexpr float NearlyTouching = 0.04f;

/// The worn samples of a shape, as a share of its ordinary ones.
constexpr double WornShare = 0.4;

/// Of the merges' characters, only the ü takes more than one byte.
bool IsSmallLetter(std::string_view glyph) {
    return glyph.size() > 1 || (glyph[0] >= 'a' && glyph[0] <= 'z');
}

/// Every side of every known merge, once.
std::vector<CMergeSide> MergeSides() {
    std::set<CMergeSide> sides;
    for (const CMerge& merge : CStructLinearDivisionExpert::Merges()) {
        sides.insert({merge.whole});
        sides.insert({merge.left, merge.right});
    }
    return {sides.begin(), sides.end()};
}

/// The special grapheme that stands for a side in the patterns.
Grapheme KeyOf(const CMergeSide& side) {
    for (const CMerge& merge : CStructLinearDivisionExpert::Merges()) {
        if (side.right == 0 && merge.whole == side.left)
            return merge.keys.whole;
        if (side == CMergeSide{merge.left, merge.right})
            return merge.keys.pair;
    }
    CVX_ASSERT(false);
    return Junk;
}

/// Seeds follow from names, so that adding a font or a shape leaves all other samples as they were.
uint64_t SeedOf(std::initializer_list<std::string_view> names) {
    uint64_t hash = 0xCBF29CE484222325;
    for (std::string_view name : names) {
        for (char c : name)
            hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3;
    }
    return hash;
}

/// What `make` gives for each font of one of the type's styles, in parallel; nothing for the other fonts.
template <class Part, class Make>
std::vector<Part> ByFont(const CFontType& type, const std::vector<CFontEntry>& fonts, Make make) {
    std::vector<Part> parts(fonts.size());
    ForEachInParallel(parts.size(), [&](size_t font) {
        const auto source = std::ranges::find(type.sources, fonts[font].style, &CFontType::CSource::style);
        if (source != type.sources.end() && (type.takesLimitedFonts || fonts[font].scripts.IsEmpty()))
            parts[font] = make(*source, font);
    });
    return parts;
}

void Extend(CGraphemePlan& plan, const CGraphemePlan& more) {
    plan = {plan.scripts | more.scripts, std::max(plan.prototypes, more.prototypes)};
}

}  // namespace

CSampleMaker::CSampleMaker(CManifest source, float effort) : manifest(std::move(source)), effort(effort) {
    std::vector<std::string> glyphs;
    for (const CShapeEntry& shape : manifest.shapes)
        glyphs.insert(glyphs.end(), shape.glyphs.begin(), shape.glyphs.end());
    for (const char16_t character : MergeAlphabet)
        glyphs.push_back(Cvx::ToUtf8({&character, 1}));
    typefaces.resize(manifest.fonts.size());
    ForEachInParallel(typefaces.size(), [&](size_t i) {
        typefaces[i] = CTypeface::FromFile(manifest.fonts[i].file, glyphs, manifest.fonts[i].slant);
    });
    for (size_t i = 0; i < typefaces.size(); i++) {
        if (manifest.fonts[i].style == "gothic")
            typefaces[i].AddLongS();
    }

    manifest.fonts.push_back({.family = "E-13B", .style = "e13b"});
    typefaces.push_back(CTypeface::E13B());
}

std::optional<Grapheme> CSampleMaker::LabelOf(const CShapeEntry& shape, size_t font) const {
    if (shape.isJunk)
        return Junk;
    // A part of a letter keeps the label that the shapes give it.
    const auto& overrides = manifest.fonts[font].overrides;
    const bool isWhole = shape.keepFrom == 0 && shape.keepTo == 1;
    const auto found = isWhole ? overrides.find(shape.text) : overrides.end();
    const std::string label = found != overrides.end() ? found->second : LabelInTypeface(shape, typefaces[font]);
    if (label.empty())
        return std::nullopt;
    if (!IsGraphemeName(label))
        throw Cvx::CException("The training manifest names \"" + label + "\", which is no grapheme.");
    // The manifest is UTF-8 text, whose labels may be names that code page 1251 cannot write: the wide lookup.
    return GraphemeByName(label);
}

CCorpus CSampleMaker::MakeFromFont(const CFontType& type, const CFontType::CSource& source, size_t font) const {
    CCorpus corpus;
    const CFontEntry& entry = manifest.fonts[font];
    for (const CShapeEntry& shape : manifest.shapes) {
        const auto press = HasShape(type, shape) && Prints(entry, shape)
                               ? CPress::For(shape, typefaces[font], type.effect, source.extraInk)
                               : std::nullopt;
        const auto grapheme = press ? LabelOf(shape, font) : std::nullopt;
        if (!grapheme)
            continue;
        if (*grapheme != Junk && !entry.isHeldOut)
            Extend(corpus.plans[*grapheme], {shape.scripts, shape.prototypes});

        Cvx::CRandom random(SeedOf({type.name, entry.path, shape.text, shape.label}) +
                            static_cast<int>(100 * shape.keepFrom + shape.keepTo));
        const int count = static_cast<int>(shape.samples * source.share * effort + random.Uniform());
        CSamples& samples = entry.isHeldOut ? corpus.heldOut : corpus.training;
        for (int i = 0; i < count; i++) {
            if (auto impression = press->Print(random)) {
                CSample& sample = samples.emplace_back(*grapheme, FirstScript(shape.scripts), std::move(*impression),
                                                       shape.samples >= LeastSamplesForTerms);
                sample.font = static_cast<uint16_t>(font);
                sample.confinedTo = entry.scripts;
            }
        }
    }
    return corpus;
}

CCorpus CSampleMaker::MakeWornFromFont(const CFontType& type, const CFontType::CSource& source, size_t font) const {
    CCorpus corpus;
    const CFontEntry& entry = manifest.fonts[font];
    for (const CShapeEntry& shape : manifest.shapes) {
        // Signs and figures, which every script shares, wear only in the ways that keep them what they are: a
        // scratch or a fleck as large as a full stop turns one into another sign, a colon or a comma, and the sample
        // would bear the wrong label. Worn pages wear their commas and full stops too, so they are not left out.
        const bool isSharedSign = shape.scripts.HasAll({Script::Latin, Script::Hebrew});
        const bool isWornLikeText = !shape.isJunk && !shape.isMark && shape.keepFrom == 0 && shape.keepTo == 1 &&
                                    shape.scripts.HasAny({Script::Latin, Script::Accented});
        const auto press = isWornLikeText && HasShape(type, shape) && Prints(entry, shape)
                               ? CPress::For(shape, typefaces[font], type.effect, source.extraInk)
                               : std::nullopt;
        const auto grapheme = press ? LabelOf(shape, font) : std::nullopt;
        if (!grapheme)
            continue;
        Cvx::CRandom random(SeedOf({type.name, entry.path, shape.text, shape.label, "worn"}));
        const int count = static_cast<int>(shape.samples * source.share * effort * WornShare + random.Uniform());
        CSamples& samples = entry.isHeldOut ? corpus.heldOut : corpus.training;
        // Worn print is mostly old print, whose letters compete with the accented ones of the languages it is read in.
        const Script script =
            FirstScript(shape.scripts) == Script::Latin ? Script::Accented : FirstScript(shape.scripts);
        for (int i = 0; i < count; i++) {
            const std::span<const Wear> kinds = isSharedSign ? std::span<const Wear>(SignWornKinds) : WornKinds;
            const Wear wear = kinds[static_cast<size_t>(random.Uniform(0, kinds.size())) % kinds.size()];
            if (auto impression = press->Print(random, wear)) {
                CSample& sample = samples.emplace_back(*grapheme, script, std::move(*impression),
                                                       shape.samples >= LeastSamplesForTerms);
                sample.font = static_cast<uint16_t>(font);
                sample.confinedTo = entry.scripts;
            }
        }
    }
    return corpus;
}

namespace {

CCorpus Gather(std::vector<CCorpus>& parts) {
    CCorpus corpus;
    for (CCorpus& part : parts) {
        std::ranges::move(std::exchange(part.training, {}), std::back_inserter(corpus.training));
        std::ranges::move(std::exchange(part.heldOut, {}), std::back_inserter(corpus.heldOut));
        for (const auto& [grapheme, plan] : part.plans)
            Extend(corpus.plans[grapheme], plan);
    }
    // A font limited to one script prints a letter that another script's grapheme stands for too, such as an Armenian
    // letter that looks like a Latin n, as that grapheme; its samples of it would move the other script's prototypes.
    // Its junk is kept: only the pieces of its own script's letters are printed, and they push away only the
    // prototypes that it speaks for.
    const auto isForeign = [&](const CSample& sample) {
        return sample.grapheme != Junk && !SpeaksFor(sample, sample.grapheme, corpus.plans);
    };
    std::erase_if(corpus.training, isForeign);
    std::erase_if(corpus.heldOut, isForeign);
    return corpus;
}

}  // namespace

CCorpus CSampleMaker::Make(const CFontType& type) const {
    std::vector<CCorpus> parts = ByFont<CCorpus>(
        type, manifest.fonts,
        [&](const CFontType::CSource& source, size_t font) { return MakeFromFont(type, source, font); });
    return Gather(parts);
}

CCorpus CSampleMaker::MakeWorn(const CFontType& type) const {
    std::vector<CCorpus> parts = ByFont<CCorpus>(
        type, manifest.fonts,
        [&](const CFontType::CSource& source, size_t font) { return MakeWornFromFont(type, source, font); });
    return Gather(parts);
}

CMergeCorpus CSampleMaker::MakeMergesFromFont(const CFontType& type, const CFontType::CSource& source,
                                              size_t font) const {
    CMergeCorpus corpus;
    const CFontEntry& entry = manifest.fonts[font];
    if (const CShapeEntry latin{.scripts = Script::Latin}; !HasShape(type, latin) || !Prints(entry, latin))
        return corpus;
    // A grapheme is a shape: in a sans font the l and the I are both sticks.
    std::map<Grapheme, std::vector<std::string>> texts;
    for (const char16_t character : MergeAlphabet) {
        CShapeEntry letter;
        letter.text = letter.label = Cvx::ToUtf8({&character, 1});
        letter.glyphs = {letter.text};
        const auto grapheme = typefaces[font].Find(letter.text) ? LabelOf(letter, font) : std::nullopt;
        if (grapheme)
            texts[*grapheme].push_back(letter.text);
    }

    CSamples& samples = entry.isHeldOut ? corpus.heldOut : corpus.training;
    std::vector<CMergeSide>& sides = entry.isHeldOut ? corpus.heldOutSides : corpus.trainingSides;
    for (const CMergeSide& side : MergeSides()) {
        std::vector<std::vector<std::string>> ways;
        for (const std::string& left : texts[side.left]) {
            if (side.right == 0) {
                ways.push_back({left});
                continue;
            }
            for (const std::string& right : texts[side.right])
                ways.push_back({left, right});
        }
        const std::vector<float> spacings = side.right == 0 ? std::vector{0.f} : std::vector{0.f, NearlyTouching};
        const Grapheme key = KeyOf(side);
        for (const std::vector<std::string>& glyphs : ways) {
            for (const float spacing : spacings) {
                CShapeEntry shape{.glyphs = glyphs, .label = GraphemeName(key), .spacing = spacing};
                for (const std::string& glyph : glyphs)
                    shape.text += glyph;
                shape.scripts = Script::Latin;
                shape.isSmallLetter = std::ranges::any_of(glyphs, IsSmallLetter);
                const auto press = CPress::For(shape, typefaces[font], type.effect, source.extraInk);
                if (!press)
                    continue;
                Cvx::CRandom random(SeedOf({type.name, entry.path, shape.text, "merge"}) +
                                    static_cast<int>(100 * spacing));
                const double share = source.share * effort / static_cast<double>(ways.size() * spacings.size());
                const int count = static_cast<int>(MergeSamples * share + random.Uniform());
                for (int i = 0; i < count; i++) {
                    if (auto impression = press->Print(random)) {
                        samples.emplace_back(key, Script::Latin, std::move(*impression), false).font =
                            static_cast<uint16_t>(font);
                        sides.push_back(side);
                    }
                }
            }
        }
    }
    return corpus;
}

CMergeCorpus CSampleMaker::MakeMerges(const CFontType& type) const {
    std::vector<CMergeCorpus> parts = ByFont<CMergeCorpus>(
        type, manifest.fonts,
        [&](const CFontType::CSource& source, size_t font) { return MakeMergesFromFont(type, source, font); });
    CMergeCorpus corpus;
    for (CMergeCorpus& part : parts) {
        std::ranges::move(part.training, std::back_inserter(corpus.training));
        std::ranges::move(part.heldOut, std::back_inserter(corpus.heldOut));
        std::ranges::copy(part.trainingSides, std::back_inserter(corpus.trainingSides));
        std::ranges::copy(part.heldOutSides, std::back_inserter(corpus.heldOutSides));
    }
    return corpus;
}

const std::string& CSampleMaker::FamilyOf(const CSample& sample) const {
    static const std::string printedLines = "printed lines";
    return sample.font == PrintedLinesFont ? printedLines : manifest.fonts[sample.font].family;
}

std::map<std::u16string, Grapheme> CSampleMaker::LabelsByText(const CFontType& type) const {
    std::map<std::u16string, Grapheme> labels;
    for (const CShapeEntry& shape : manifest.shapes) {
        if (shape.isJunk || shape.isMark || shape.keepFrom != 0 || shape.keepTo != 1 || !HasShape(type, shape) ||
            !IsGraphemeName(shape.label))
            continue;
        labels.emplace(Cvx::ToUtf16(shape.text), GraphemeByName(shape.label));
    }
    return labels;
}

std::string CSampleMaker::DescribeForms() const {
    std::string text;
    for (size_t font = 0; font < typefaces.size(); font++) {
        const CTypeface& typeface = typefaces[font];
        text += Cvx::Format("%s %s: slant %.2f, stem %.2f,", manifest.fonts[font].family.c_str(),
                            manifest.fonts[font].style.c_str(), typeface.Slant(), typeface.StemWidth());
        for (const CShapeEntry& shape : manifest.shapes) {
            const std::string label = LabelInTypeface(shape, typeface);
            if (label != shape.label && shape.samples >= LeastSamplesForTerms && shape.onlyFor.empty())
                text += " " + shape.text + "→" + label;
        }
        text += "\n";
    }
    return text;
}

}  // namespace Draveth::Patterns
