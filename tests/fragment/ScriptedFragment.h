/*
 * Runs real fragments and splitters over a line while a callback, the script, decides what each
 * piece's rectangle reads as, so that a test fixes the readings and watches the cutting. The
 * fragment owns the script and wraps its first vertex; that vertex wraps its successors and
 * pieces, handing the script on by reference. Splitters and pieces can therefore be used only
 * while the fragment holding their script lives.
 */
#pragma once

#include <functional>

#include "fragment/pieces/RasterImageRecognizer.h"
#include "fragment/splitters/FirstPassSplitter.h"
#include "support/FragmentReading.h"
#include "support/LineSource.h"

// Fragments whose splitters and passes are the real ones, but whose pieces are read by a script.

namespace Draveth::Testing {

using Script = std::function<std::vector<CRecVariant>(const Cvx::CRect& piece)>;

inline CRecVariant Reading(std::string_view name, int weight) {
    return MakeReading(GraphemeByNameA(name), weight, RVF_Omnifont);
}

/// Reads a piece well when it covers the columns of a printed letter, and not at all otherwise.
inline Script LettersOf(const CRenderedLine& rendered, int tolerance = 1) {
    return [letters = rendered.letters, tolerance](const Cvx::CRect& piece) -> std::vector<CRecVariant> {
        for (const CRenderedLetter& letter : letters) {
            // The worse of the two edge errors counts and also lowers the weight: with a tolerance
            // of 3, a piece 1 column off on the left and 3 on the right reads at 54 - 3 = 51. The
            // first letter within tolerance wins.
            const int miss = std::max(std::abs(letter.box.left - piece.left), std::abs(letter.box.right - piece.right));
            if (miss <= tolerance)
                return {Reading(std::string(1, static_cast<char>(letter.character)), 54 - miss)};
        }
        return {};
    };
}

class CScriptedPiece : public CRasterImageRecognizer {
public:
    // Takes over the image, fragment and left cut of the real piece, but not its readings. The
    // cast is unchecked, so real must be a CRasterImageRecognizer.
    CScriptedPiece(const CImageRecognizer& real, const Script& script)
        : CRasterImageRecognizer(real.Piece(), real.Fragment(),
                                 static_cast<const CRasterImageRecognizer&>(real).LeftCut()),
          script(script) {}

    std::unique_ptr<CGLDArc> Clone() const override {
        // The constructor carries over neither readings nor flags, so both are set by hand;
        // without that a clone would lose what was already read.
        auto copy = std::make_unique<CScriptedPiece>(*this, script);
        copy->result = result;
        copy->flags = flags;
        return copy;
    }
    void Prerecognize(bool /*cleanCut*/) override {
        for (const CRecVariant& reading : script(Rect()))
            result.Add(reading);
    }
    void Recognize(RivalPieces) override {}
    void QuickRecognize() override { Prerecognize(true); }
    void UpdateAfterMerge() override {}

protected:
    const Script& Readings() const { return script; }

private:
    const Script& script;
};

template <class Splitter, class Piece = CScriptedPiece>
class CScriptedSplitter : public Splitter {
public:
    CScriptedSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment, const Script& script)
        : Splitter(bound, baseline, fragment), script(script) {}

    // Makes the same instantiation again, so the script and the Piece type carry on along the
    // whole graph.
    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override {
        return std::make_unique<CScriptedSplitter>(cut, this->Baseline(), this->Fragment(), script);
    }
    std::unique_ptr<CImageRecognizer> GetArcTo(const CImageSplitter& target, bool allowEmpty) override {
        // The real splitter decides whether there is a piece and what it covers; its null is
        // passed on, and its piece is dropped once the scripted one is built from it.
        const auto real = Splitter::GetArcTo(target, allowEmpty);
        return real ? std::make_unique<Piece>(*real, script) : nullptr;
    }
    std::unique_ptr<CImageRecognizer> MakeMergedArc(const CImageRecognizer& left,
                                                    const CImageRecognizer& right) override {
        const auto real = Splitter::MakeMergedArc(left, right);
        return real ? std::make_unique<Piece>(*real, script) : nullptr;
    }

private:
    const Script& script;
};

template <class Splitter, class Piece = CScriptedPiece>
class CScriptedFragment : public CRasterLineFragment {
public:
    CScriptedFragment(const CRecognitionState& state, const CQueuedInterval& entry, Script script,
                      FragmentFlags flags = {})
        : CRasterLineFragment(state, entry, flags, nullptr), script(std::move(script)) {}

private:
    Script script;

    std::unique_ptr<CImageSplitter> CreateFirstVertex() override {
        // The real vertex lends just its bound and baseline. Its own class, which depends on the
        // line type, is discarded in favour of the Splitter argument.
        const auto real = CRasterLineFragment::CreateFirstVertex();
        return std::make_unique<CScriptedSplitter<Splitter, Piece>>(real->Bound(), real->Baseline(), *this, script);
    }
};

/// The session of a test, in which every grapheme may be read.
struct CScriptedSession {
    CFakeFragmentServices services{ValidGraphemes()};
    CRecognitionState state;

    template <class Splitter = CFirstPassSplitter>
    std::unique_ptr<CLineFragment> Read(const Cvx::CPtr<CLine>& line, const Script& script, int interval = 0) const {
        // The fragment gets its own copy of the script, so the one passed in may be a temporary.
        auto fragment = std::make_unique<CScriptedFragment<Splitter>>(state, CQueuedInterval(line, interval), script);
        fragment->Recognize();
        return fragment;
    }

    /// The texts of all intervals, parted by blanks.
    template <class Splitter = CFirstPassSplitter>
    std::string ReadLine(const Cvx::CPtr<CLine>& line, const Script& script) const {
        std::string text;
        for (int i = 0; i < line->IntervalCount(); ++i)
            text += (i > 0 ? " " : "") + TextOf(*Read<Splitter>(line, script, i));
        return text;
    }
};

}  // namespace Draveth::Testing
