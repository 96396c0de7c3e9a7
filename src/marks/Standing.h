// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// Where a subject stands: the weighted average of the marks so far, the
// share of the weighting still open, and what the rest needs for a target.
// Pure arithmetic on the subject's projects, open and delivered.
namespace MainM {

// A mark in tenths of a per cent: 785 is 78.5 %.
using Tenths = qint16;

struct MarkedWork
{
    qint32 weighting = 0;       // a percentage, or unknown (-1) or none (-2)
    std::optional<Tenths> mark; // nothing before it is marked
};

enum class NeededKind {
    NoTarget,
    Mark,       // `needed` on average over the open work
    Reached,    // the target is met whatever the rest scores
    OutOfReach, // more than 100 % would be needed
    NoWorkLeft, // nothing weighted is left to score
};

struct Standing
{
    std::optional<double> average; // per cent; nothing before a weighted mark
    int unweightedMarks = 0;       // marks of work whose weighting is unknown or none
    qint32 open = 0;               // the weightings of the work not marked yet
    std::optional<Tenths> target;
    NeededKind neededKind = NeededKind::NoTarget;
    double needed = 0; // per cent, for NeededKind::Mark
};

// Weightings need not sum to 100: the average is over what is marked, the
// need over what is open.
Standing StandingOf(const std::vector<MarkedWork>& work, std::optional<Tenths> target);

} // namespace MainM
