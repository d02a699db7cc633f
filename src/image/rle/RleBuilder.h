#pragma once

#include "image/rle/RleImage.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Draveth {

/// Writes an image run by run, when the number of runs is not known beforehand.
class CRLEBuilder {
public:
    explicit CRLEBuilder(int imageWidth, int expectedWords = 0) : width(imageWidth) {
        words.reserve(static_cast<size_t>(expectedWords) + 1);
        words.push_back(RowEnd);
    }

    /// Runs come in the order of their starts. An empty run is skipped; one that meets the last is joined to it.
    void AddRun(int start, int end) {
        if (start >= end)
            return;
        CVX_ASSERT(start >= 0 && end <= width);
        CRun& last = words.back();
        if (start > last.end)
            words.emplace_back(start, end);
        else if (end > last.end)
            last.end = static_cast<int16_t>(end);
    }

    void EndRow() {
        words.push_back(RowEnd);
        ++height;
    }

    /// Appends complete rows; returns the position after them in the source.
    const CRun* AddRows(const CRun* rows, int count) {
        const CRun* end = SkipRleLines(rows, count);
        words.insert(words.end(), rows, end);
        height += count;
        return end;
    }

    int Height() const { return height; }
    /// The words of the rows ended so far and of the one being written.
    int WordCount() const { return static_cast<int>(words.size()) - 1; }

    /// The rows ended so far; no image when there are none.
    CRLEImage Build() const {
        return height == 0 ? CRLEImage() : CRLEImage(width, height, std::span(words).subspan(1));
    }

    /// As Build, in a body with room for `capacity` words.
    CRLEImage Build(int capacity) const {
        if (height == 0)
            return {};
        CVX_ASSERT(capacity >= WordCount());
        auto body = CRLEImageData::Create(width, height, capacity);
        std::ranges::copy(std::span(words).subspan(1), body->Rows());
        return body;
    }

private:
    std::vector<CRun> words;
    int width;
    int height = 0;
};

}  // namespace Draveth
