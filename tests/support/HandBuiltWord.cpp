/*
 * Builds the graph of cuts, pieces and words that context analysis runs on, with readings dictated
 * by the test instead of found by a classifier. The printed line gives the gaps between the cuts
 * and the images of the pieces, while a fragment over a separate backdrop line holds the cuts. The
 * constructor makes the cuts first, then the pieces that join them, then a context fragment for
 * each word, and Recognize runs those fragments. What the pieces are offered to learn collects in
 * two vectors kept beside the graph.
 */
#include "support/HandBuiltWord.h"

#include <algorithm>
#include <optional>

#include "fragment/RasterLineFragment.h"
#include "fragment/splitters/FirstPassSplitter.h"
#include "platform/corvix/Text.h"
#include "support/LineSource.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

/// A piece that no classifier looks at.
class CDictatedPiece final : public CImageRecognizer {
public:
    // Fills in the readings at once: a user shape goes into `second` as a cache reading, and the
    // dictated ones go into `result` in the order given. The two vectors are held by reference and
    // shared by the pieces of one word, so they must outlive any call of UserPatternHook.
    CDictatedPiece(CMetricImage image, CLineFragment& fragment, const CHandPiece& piece, std::vector<Grapheme>& taught,
                   std::vector<PositionMark>& taughtMarks)
        : CImageRecognizer(std::move(image), fragment), taught(taught), taughtMarks(taughtMarks) {
        if (!piece.userShape.empty()) {
            second.grapheme = GraphemeByName(piece.userShape);
            second.flags = {RVF_Cache};
            second.weight = second.cache.weight = static_cast<int16_t>(piece.userWeight);
            second.cache.pattern = piece.userPattern;
        }
        for (const CHandReading& given : piece.readings) {
            CRecVariantEntry reading;
            reading.grapheme = GraphemeByName(given.grapheme);
            reading.weight = reading.omnifont.weight = static_cast<int16_t>(given.weight);
            reading.omnifont.distance = static_cast<int16_t>(given.distance);
            reading.flags = RVF_Omnifont;
            // With `bothMarks`, a superscript reading gets both flags; without it, `position`
            // alone decides, and Normal sets neither.
            reading.flags.Set(RVF_Subscript, given.position == ScriptPosition::Subscript || given.bothMarks);
            reading.flags.Set(RVF_Superscript, given.position == ScriptPosition::Superscript);
            reading.flags.Set(RVF_Merge, given.merged);
            result.Add(reading);
        }
    }

    std::unique_ptr<CGLDArc> Clone() const override { CVX_FAIL(); }
    CutOrder CompareLeftCut(const CImageSplitter&) const override { CVX_FAIL(); }
    int CountInnerGaps() const override { return 0; }
    CutLocation LeftBoundaryKind() const override { return CutLocation::Clean; }
    CutLocation RightBoundaryKind() const override { return CutLocation::Clean; }
    CExtentDifference CompareExtents(const CImageRecognizer&) const override { return {}; }
    bool IsBaselinePiece() const override { return true; }
    // This and Recognize do nothing, so the readings stay as the constructor filled them in.
    void Prerecognize(bool /*cleanCut*/) override {}
    void Recognize(RivalPieces) override {}
    // Records the offer instead of learning from it. Each call adds one entry to both vectors, so
    // entries with the same index belong together.
    void UserPatternHook(Grapheme grapheme, WordReliability, PositionMark marks, int) override {
        taught.push_back(grapheme);
        taughtMarks.push_back(marks);
    }

private:
    std::vector<Grapheme>& taught;
    std::vector<PositionMark>& taughtMarks;
};

/// A cut whose limit on the width of the pieces from it, and whose test for halves of one letter, a test may change.
class CHandCut final : public CFirstPassSplitter {
public:
    using CFirstPassSplitter::CFirstPassSplitter;
    void SetAspectLimit(Cvx::rational aspect) { maxAspect = aspect; }
    void SetThroughInk(bool value) { isThroughInk = value; }
    // Once SetThroughInk has been called, the answer is 0 for a cut through ink and 1 for any
    // other; until then the base class decides.
    int TargetTest() const override {
        return isThroughInk ? (*isThroughInk ? 0 : 1) : CFirstPassSplitter::TargetTest();
    }

private:
    std::optional<bool> isThroughInk;
};

// Holds cuts that are inserted from outside; it has no way to make a first vertex itself.
struct CIdleFragment final : CRasterLineFragment {
    CIdleFragment(const CRecognitionState& state, const CQueuedInterval& entry, FragmentFlags flags)
        : CRasterLineFragment(state, entry, flags, nullptr) {}
    std::unique_ptr<CImageSplitter> CreateFirstVertex() override { CVX_FAIL(); }
};

// A word boundary that generates no arcs, so the words from it are the ones that the constructor
// of CHandBuiltWord adds.
struct CIdleWordVertex final : CWordVertex {
    explicit CIdleWordVertex(int position) : CWordVertex(position) {
        wordFlags = {WordVertexFlag::AtSpace, WordVertexFlag::BelowLineLimit};
    }
    void GenerateArcs() override {}
    bool AcceptArc(CGLDArc&) override { return false; }
};

/// Makes an analyser the current one for as long as it lives, and then puts back the one before.
class CCurrentAnalyser {
public:
    explicit CCurrentAnalyser(CContextAnalizer& analizer) : previous(CContextAnalizer::SetCurrent(&analizer)) {}
    ~CCurrentAnalyser() { CContextAnalizer::SetCurrent(previous); }
    CCurrentAnalyser(const CCurrentAnalyser&) = delete;
    CCurrentAnalyser& operator=(const CCurrentAnalyser&) = delete;

private:
    CContextAnalizer* const previous;
};

/// A session without patterns.
struct CBareServices final : IFragmentServices {
    CContextAnalizer& analizer;
    // Members are set up in this order, so the services become current first and the analyser
    // second. At the end the destructor's body puts the former services back, and after it the
    // destruction of `current` puts back the former analyser.
    IFragmentServices* const previous = SetCurrent(this);
    const CCurrentAnalyser current;

    explicit CBareServices(CContextAnalizer& analizer) : analizer(analizer), current(analizer) {}
    ~CBareServices() { SetCurrent(previous); }

    const IAnalyserView& Analyser() override { return analizer; }
    const IAnalyserView& ParamsContext() override { return analizer; }
    CCharPatternSets GetPatternSets(CLineTypeFlags) override {
        return {.raster = &NoRasterPatterns(), .omnifont = &NoOmnifontPatterns(), .structural = &NoStructuralRules()};
    }
    CCache* GetUserPatternCache(bool) override { return nullptr; }
    bool IsTraining() const override { return false; }
    void TrainFragment(CTrainingResult&, std::span<CImageRecognizer* const>, int, bool) override {}
    bool FindDropCapital(const CLine&, CMetricImage&, CRecResult&) override { return false; }
    std::unique_ptr<CRasterImageSplitter> CreateTeachSplitter(const CGraphicBounds&, int, CLineFragment&) override {
        CVX_FAIL();
    }
};

constexpr char16_t HairSpace = u'\u200a';

// Layout marks get neither a piece nor a number, so indices of pieces and cuts count the other
// characters alone.
bool IsLayoutMark(char16_t character) {
    return character == ' ' || character == HairSpace || character == '^' || character == '`';
}

// Gives the text to draw: "ab^c`d" becomes "abc d". Blanks and hair spaces stay, since they are
// printed as white.
std::string WithoutMarks(std::string_view text) {
    std::string printed(text);
    std::erase(printed, '^');
    std::ranges::replace(printed, '`', ' ');
    return printed;
}

// Takes the full height of the line from the left edge of letter `from` to the right edge of
// letter `to - 1`, so 1 and 3 give letters 1 and 2. `to` must be greater than `from`. Indices
// refer to letters that left ink, so a printed character without ink that is no layout mark would
// shift those after it.
CMetricImage CutOut(const CRenderedLine& line, int from, int to) {
    const Cvx::CRect rect{line.letters.at(from).box.left, 0, line.letters.at(to - 1).box.right, line.image.Height()};
    return {line.image.CutRect(rect),   rect, line.baseLine, line.xHeight, 3, CMetricImage::AnyTopCut,
            CMetricImage::AnyBottomCut, false};
}

}  // namespace

// `services` is declared first, so it is current before the fragment and the graph are built and
// stays so until both are destroyed.
struct CHandBuiltWord::CParts {
    CBareServices services;
    CRecognitionState state;
    std::unique_ptr<CLineFragment> fragment;
    CWordGraph graph;
    // The same cuts as in `graph.cuts`, kept under their own type so that the setters for tests
    // can reach them.
    std::vector<CHandCut*> cuts;
    std::vector<Grapheme> taught;
    std::vector<PositionMark> taughtMarks;

    explicit CParts(CContextAnalizer& analizer) : services(analizer) {}

    // Makes one cut more than there are letters, so that the piece [from, to) runs from cut `from`
    // to cut `to`. "cow" has cuts 0 to 3, and a piece from 1 to 3 covers "ow".
    void AddCuts(const CRenderedLine& line) {
        const int count = static_cast<int>(line.letters.size());
        for (int i = 0; i <= count; i++) {
            // Every cut is made with the same start bound, so the index and the gap set below are
            // what tell them apart.
            CHandCut& cut =
                fragment->Insert(std::make_unique<CHandCut>(fragment->Line().StartBound(), line.baseLine, *fragment));
            cuts.push_back(&cut);
            cut.index = i;
            // The two outer cuts have a letter on one side at most and take the x-height as their
            // gap. Between letters it is the white from box to box: a right edge at 40 and a left
            // edge at 43 give 3, and overlapping boxes give a negative gap.
            cut.gapWidth =
                i == 0 || i == count ? line.xHeight : line.letters[i].box.left - line.letters[i - 1].box.right;
            graph.cuts.push_back(&cut);
        }
        // FirstChoicePath walks until it meets this end mark.
        graph.cuts.back()->MakeEnd();
    }
};

std::vector<CHandPiece> PiecesOf(std::string_view text) {
    std::vector<CHandPiece> pieces;
    for (char16_t character : Cvx::ToUtf16(text)) {
        // The number of pieces so far serves as the index, which skips layout marks: "a b" gives
        // [0, 1) and [1, 2).
        const int index = static_cast<int>(pieces.size());
        if (!IsLayoutMark(character))
            pieces.push_back({index, index + 1, {{Cvx::ToUtf8({&character, 1})}}});
    }
    return pieces;
}

CHandBuiltWord::CHandBuiltWord(CContextAnalizer& analizer, std::string_view printed,
                               const std::vector<CHandPiece>& pieces, CLineTypeFlags lineType, const CTypeStyle& style,
                               FragmentFlags fragmentFlags, CLineFlags lineFlags, TextType textType)
    : parts(std::make_unique<CParts>(analizer)) {
    const CRenderedLine line = RenderLine(WithoutMarks(printed), style);
    // The line is only a backdrop, so it is made of something that is sure to pass for text.
    static const CRenderedLine Backdrop = RenderLine("backdrop");
    // The backdrop is rendered once and shared, so the flags and text type of this word are set on
    // its own source.
    CLineSource backdrop = LineSourceOf(Backdrop);
    backdrop.description.flags |= lineFlags;
    backdrop.options.textType = textType;
    parts->fragment = std::make_unique<CIdleFragment>(parts->state, CQueuedInterval(CreateLine(std::move(backdrop)), 0),
                                                      fragmentFlags);
    // The position comes from the fragment, so this has to follow its creation; the caller's line
    // type then replaces the one that came with it.
    parts->state.position = parts->fragment->Position();
    parts->state.position.lineType = lineType;

    parts->AddCuts(line);
    const auto& cuts = parts->graph.cuts;
    for (const CHandPiece& piece : pieces) {
        // CutOut looks up both ends with `at` and throws when one is out of range, which also
        // guards the unchecked indexing of the cuts below.
        auto arc = std::make_unique<CDictatedPiece>(CutOut(line, piece.from, piece.to), *parts->fragment, piece,
                                                    parts->taught, parts->taughtMarks);
        cuts[piece.from]->AddArc(std::move(arc), *cuts[piece.to]).FinishResult();
    }

    const CLeftContext context{.height = line.xHeight};
    CWordVertex* start = &parts->graph.Insert(std::make_unique<CIdleWordVertex>(0));
    int position = 0;
    // The added blank closes the last word. `position` counts characters that are no marks and so
    // equals the index of the next cut: "ab c" gives words from 0 to 2 and from 2 to 3. Two
    // parting marks in a row would make an empty word.
    for (char16_t character : Cvx::ToUtf16(printed) + u' ') {
        if (!IsLayoutMark(character)) {
            position++;
        } else if (character == '`') {
            // The word goes on: "a`b" is one word with a space mark on cut 1.
            cuts[position]->flags.Set(SplitterFlag::SpaceMark);
        } else {
            CWordVertex& end = parts->graph.Insert(std::make_unique<CIdleWordVertex>(position));
            // Overrides the flag that the vertex starts with, so it is cleared only where "^"
            // parts the words.
            end.wordFlags.Set(WordVertexFlag::BelowLineLimit, character == ' ' || character == HairSpace);
            words.push_back(&start->AddArc(
                std::make_unique<CContextFragment>(parts->state, parts->state, &context, start->position, position),
                end));
            start = &end;
        }
    }
    // After the loop `start` is the vertex that ends the last word.
    start->MakeEnd();
}

// Defined here because destroying `parts` needs the complete CParts.
CHandBuiltWord::~CHandBuiltWord() = default;

CContextVariant& CHandBuiltWord::Recognize() {
    for (CContextFragment* word : words)
        word->Recognize();
    return Word().Best();
}

// Goes from cut 0 to wherever the first piece of each cut leads, so every cut met before the end
// must have a piece.
std::vector<CPathStep> CHandBuiltWord::FirstChoicePath() const {
    std::vector<CPathStep> path;
    for (const CImageSplitter* cut = parts->graph.cuts[0]; !cut->IsEnd(); cut = &cut->PieceAt(0).To())
        path.push_back({&cut->PieceAt(0), cut->PieceAt(0).BestGrapheme(), 0});
    return path;
}

void CHandBuiltWord::SetThroughInk(int cut, bool isThroughInk) {
    parts->cuts.at(static_cast<size_t>(cut))->SetThroughInk(isThroughInk);
}

void CHandBuiltWord::SetStrongSpace(int cut) {
    parts->cuts.at(static_cast<size_t>(cut))->SetStrongSpaceMark(false);
}

void CHandBuiltWord::SetAspectLimit(Cvx::rational aspect) {
    for (CHandCut* cut : parts->cuts)
        cut->SetAspectLimit(aspect);
}

void CHandBuiltWord::SetPass(int pass) {
    parts->graph.processorPass = pass;
}

const std::vector<Grapheme>& CHandBuiltWord::Taught() const {
    return parts->taught;
}

const std::vector<PositionMark>& CHandBuiltWord::TaughtMarks() const {
    return parts->taughtMarks;
}

// Sorting makes the text independent of the order in which the candidates come. `bodyEnd` is
// exclusive: a body from 1 to 4 in "(cow" gives "(|cow|". A position without candidates shows as
// "{}".
std::string Describe(const CContextVariant& variant) {
    std::u16string text;
    for (int i = 0; i < variant.LetterCount(); i++) {
        std::u16string candidates = CLetterString(variant.GetLetters(i)).GetUnicodeText();
        std::ranges::sort(candidates);
        text += i == variant.bodyStart ? u"|" : u"";
        text += candidates.size() == 1 ? candidates : u"{" + candidates + u"}";
        text += i == variant.bodyEnd - 1 ? u"|" : u"";
    }
    return Cvx::ToUtf8(text);
}

}  // namespace Draveth::Testing
