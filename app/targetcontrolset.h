/*
 * Eight on/off marks held as a plain value, all off by default and compared as a whole.
 */
#pragma once
// Which target connection controls the target page enables for a direction.

struct TargetControlSet
{
    bool server = false;
    bool host = false;
    bool port = false;
    bool database = false;
    bool service = false;
    bool odbcAlias = false;
    bool trustedConnect = false;
    bool authentication = false;

    // A field added above must be added here too, or two sets that differ only in it compare
    // equal.
    bool operator==(const TargetControlSet& other) const
    {
        return server == other.server && host == other.host && port == other.port && database == other.database &&
               service == other.service && odbcAlias == other.odbcAlias && trustedConnect == other.trustedConnect &&
               authentication == other.authentication;
    }
    bool operator!=(const TargetControlSet& other) const { return !(*this == other); }
};
