#pragma once

// An index of lines by the rows that each can reach.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Draveth::Client {

/// The lines listed by the rows that each can reach, so that a blob is weighed against the few lines near it and not
/// against every line of the page: on a page of specks, those are both many, and their product grew far faster than
/// the page.
class CLinesByRow {
public:
    /// The line, by its place among the lines, reaches from row `top` to row `bottom`.
    void Add(size_t line, double top, double bottom) {
        const auto [first, last] = Bands(top, bottom);
        if (last >= bands.size())
            bands.resize(last + 1);
        for (size_t band = first; band <= last; band++)
            bands[band].push_back(line);
    }

    /// The places of the lines that may reach a row from `top` to `bottom`, in order; some may not.
    std::vector<size_t> Near(double top, double bottom) const {
        std::vector<size_t> near;
        const auto [first, last] = Bands(top, bottom);
        for (size_t band = first; band <= last && band < bands.size(); band++)
            near.insert(near.end(), bands[band].begin(), bands[band].end());
        std::ranges::sort(near);
        near.erase(std::ranges::unique(near).begin(), near.end());
        return near;
    }

private:
    static constexpr double BandRows = 32;
    /// Far more than a page has rows, so that a band's number always fits.
    static constexpr double LastBand = 1 << 16;
    std::vector<std::vector<size_t>> bands;

    static std::pair<size_t, size_t> Bands(double top, double bottom) {
        const auto band = [](double row) {
            return static_cast<size_t>(std::clamp(std::floor(row / BandRows), 0.0, LastBand));
        };
        return {band(top), band(bottom)};
    }
};

}  // namespace Draveth::Client
