#include "samples/SampleMaker.h"

#include <algorithm>

#include "Parallel.h"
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

Script FirstScript(CScripts scripts) {
    return *std::ranges::find_if(AllScripts, [&](Script script) { return scripts.Has(script); });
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

void Extend(CGraphemePlan& plan, const CGraphemePlan& more) {
    plan = {plan.scripts | more.scripts, std::max(plan.prototypes, more.prototypes)};
}

}  // namespace

CSampleMaker::CSampleMaker(CManifest source, float effort) : manifest(std::move(source)), effort(effort) {
    std::vector<std::string> glyphs;
    for (const CShapeEntry& shape : manifest.shapes)
        glyphs.insert(glyphs.end(), shape.glyphs.begin(), shape.glyphs.end());
    typefaces.resize(manifest.fonts.size());
    ForEachInParallel(typefaces.size(),
                      [&](size_t i) { typefaces[i] = CTypeface::FromFile(manifest.fonts[i].path, glyphs); });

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
    return GraphemeByName(label);
}

CCorpus CSampleMaker::MakeFromFont(const CFontType& type, const CFontType::CSource& source, size_t font) const {
    CCorpus corpus;
    const CFontEntry& entry = manifest.fonts[font];
    for (const CShapeEntry& shape : manifest.shapes) {
        const auto press =
            HasShape(type, shape) ? CPress::For(shape, typefaces[font], type.effect, source.extraInk) : std::nullopt;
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
                samples
                    .emplace_back(*grapheme, FirstScript(shape.scripts), std::move(*impression),
                                  shape.samples >= LeastSamplesForTerms)
                    .font = static_cast<uint16_t>(font);
            }
        }
    }
    return corpus;
}

CCorpus CSampleMaker::Make(const CFontType& type) const {
    std::vector<CCorpus> parts(manifest.fonts.size());
    ForEachInParallel(parts.size(), [&](size_t font) {
        const auto source = std::ranges::find(type.sources, manifest.fonts[font].style, &CFontType::CSource::style);
        if (source != type.sources.end())
            parts[font] = MakeFromFont(type, *source, font);
    });

    CCorpus corpus;
    for (CCorpus& part : parts) {
        std::ranges::move(std::exchange(part.training, {}), std::back_inserter(corpus.training));
        std::ranges::move(std::exchange(part.heldOut, {}), std::back_inserter(corpus.heldOut));
        for (const auto& [grapheme, plan] : part.plans)
            Extend(corpus.plans[grapheme], plan);
    }
    return corpus;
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
