/*
 * Forgets in two steps: ForgetIdentity for a bound description, and ForgetRun, which adds the
 * character tests.
 */
#include "naming/RememberedAnswers.h"

void RememberedAnswers::ForgetIdentity()
{
    comparisonKeys.Clear();
    preparedNames.Clear();
    convertedParts.Clear();
    lastSplitParent.Empty();
    lastSplitParentParts.clear();
    lastParent.known = false;
}

void RememberedAnswers::ForgetRun()
{
    ForgetIdentity();
    characterRules.Clear();
}
