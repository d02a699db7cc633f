#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "client/layout/Blob.h"

namespace Draveth::Client {

/// The ink of one printed line, with the gently curving line that its letters stand on.
class CTextLine {
public:
    /// The blobs that the line is measured on.
    std::vector<const CBlob*> letters;
    /// Dots, accents, punctuation, underlines and parts of broken letters.
    std::vector<const CBlob*> marks;

    /// Fits the base line and the letter height to the letters. `slope` is that of the page. Without small letters,
    /// both are those of the letters of full height. On a typed line, a thick underline that letters touch is no part
    /// of them.
    void Measure(double slope, bool hasSmallLetters = true, bool isTyped = false);

    /// Sets the base line and the letter height of a line that holds nothing but dashes, measured as it was, from
    /// the dashes alone, given by their boxes: a dash is about as long as a small letter is tall and stands halfway up
    /// its body.
    void MeasureAsDashes(std::span<const Cvx::CRect> dashes);

    /// Sets the base line and the letter height of a line that holds nothing but a row of typed full stops, from the
    /// stops alone: each stands on the base line, and one stop follows another a letter's width on, which is about
    /// as much as a small letter is tall.
    void MeasureAsStops();

    /// Sets the base line and the letter height of a measured line whose signs show neither, as a row of underscores
    /// or tildes does: the base line keeps its slope and runs through row `base` at column `x`.
    void MeasureAsSigns(double x, double base, double height);

    /// The box around the letters.
    const Cvx::CRect& Box() const { return box; }
    /// The first row below the letters' bodies. Beyond its ends the line runs on straight.
    double BaseAt(double x) const;
    /// The highest and the lowest row that `BaseAt` gives in the columns from `left` to `right`.
    std::pair<double, double> BaseRows(double left, double right) const;
    /// The height of small letters, or of capitals on a line that has nothing else.
    double LetterHeight() const { return letterHeight; }
    /// The share of the letters that stand on the base line.
    double Alignment() const { return alignment; }
    /// As `Measure` was told.
    bool HasSmallLetters() const { return hasSmallLetters; }

    /// On a typed line, the blob without the thick underline that `Measure` left out of its letters, but for the
    /// strokes of descenders that cross it; nothing when it has none.
    std::optional<CBlob> WithoutUnderline(const CBlob& blob) const;

    /// How far the blob's centre lies above the base line, in letter heights.
    double Elevation(const CBlob& blob) const { return (BaseAt(blob.CentreX()) - blob.CentreY()) / letterHeight; }

private:
    Cvx::CRect box;
    double slope = 0;
    double letterHeight = 1;
    double alignment = 0;
    bool hasSmallLetters = true;
    bool isTyped = false;
    /// The median height of the letters' blobs at the last `Measure`.
    int blobSize = 1;
    /// The base line at even steps from the left end.
    std::vector<double> knots;
    double knotPitch = 1;

    void FitStraight(const std::vector<Cvx::CRect>& cells, double size);
    void FollowCurve(const std::vector<Cvx::CRect>& cells, double size);
    void FindLetterHeight(const std::vector<Cvx::CRect>& cells, double size, bool hasSmallLetters);
};

/// The middle value; the upper of two.
template <class Value>
Value Median(std::vector<Value> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

}  // namespace Draveth::Client
