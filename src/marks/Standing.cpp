// SPDX-License-Identifier: GPL-3.0-or-later
#include "Standing.h"

namespace MainM {

Standing StandingOf(const std::vector<MarkedWork>& work, std::optional<Tenths> target)
{
    Standing standing;
    standing.target = target;
    double scored = 0; // Σ mark × weighting, in per cent × weighting
    qint64 done = 0;   // Σ weighting of the marked work
    for (const MarkedWork& piece : work) {
        const qint32 weighting = piece.weighting > 0 ? piece.weighting : 0;
        if (!piece.mark) {
            standing.open += weighting;
            continue;
        }
        if (piece.weighting <= 0) {
            // Unknown or none: there is no share to weigh it by. A marked
            // weighting of 0 is left out the same way, but is not counted.
            standing.unweightedMarks += piece.weighting < 0;
            continue;
        }
        scored += *piece.mark / 10.0 * weighting;
        done += weighting;
    }
    if (done > 0)
        standing.average = scored / double(done);
    if (!target)
        return standing;
    if (standing.open == 0) {
        standing.neededKind = NeededKind::NoWorkLeft;
        return standing;
    }
    standing.needed = (*target / 10.0 * double(done + standing.open) - scored) / standing.open;
    standing.neededKind = standing.needed <= 0    ? NeededKind::Reached
                          : standing.needed > 100 ? NeededKind::OutOfReach
                                                  : NeededKind::Mark;
    return standing;
}

} // namespace MainM
