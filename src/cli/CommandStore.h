// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

// What every job of the command line shares: its output, and the store it
// works on, found and locked as the planner would.
namespace MainM {

void Print(FILE* stream, const QString& text);
// The run's status, or a failure with the reason on standard error when
// anything meant for standard output was lost (a full disk, a closed pipe).
int FinishOutput(int status);
// The error on standard error; returns the failure status, 1.
int Fail(const QString& error);

// No window may open: messages go to standard error, questions are no.
void AnswerWithoutWindows();

// The store the planner would use; false, with where it was looked for and
// how to make one printed, when there is none.
bool FindStore();

enum class StoreClaim {
    Ours,        // locked; unlocked when the command line ends
    PlannerRuns, // a planner on this computer has it: hand the job over
    Failed,      // why printed
};
// The found store's lock, waited for while another command line holds it.
StoreClaim ClaimStore();

} // namespace MainM
