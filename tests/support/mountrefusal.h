#pragma once
// The steps of making mounts refused in this program with a chosen error,
// as a machine refuses them (no right to mount, a chroot, no tmpfs), for the
// tests of the rules by which a test skips or fails: making a mount
// namespace (unshare), making its mounts private, and mounting a tmpfs (the
// covers of PassablePaths, FullTmpfs). A child forked from here, as the one
// that reruns a check as "nobody", meets the same refusals.

namespace HolliskTest {

// 0 ends the refusal.
void refuseMountNamespaces(int error);
void refusePrivateMounts(int error);
void refuseTmpfsMounts(int error);

} // namespace HolliskTest
