#pragma once
// The step of the clean-up of `Export` at which an entry stayed, as the user
// is told it: the entry could not be looked at (its type and identity, or
// its place checked before a removal in it), opened, read (a folder's
// listing) or removed. Only a removal refused is told as one.

enum class CleanupStep
{
    LookedAt,
    Opened,
    Read,
    Removed,
};
