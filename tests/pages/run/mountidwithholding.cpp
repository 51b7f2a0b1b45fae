/*
 * Passes each statx call to the real one first, then strips the mount id from a successful result
 * while an atomic flag is set.
 */
#include "mountidwithholding.h"

#include <atomic>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::atomic<bool> withholding{false};

} // namespace

void HolliskTest::withholdStatxMountIds(bool withheld)
{
    withholding = withheld;
}

// Takes the place of the C library's for this program.
extern "C" int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info) noexcept
{
    using Call = int (*)(int, const char*, int, unsigned int, struct statx*);
    // RTLD_NEXT skips this definition; calling statx by name here would recurse.
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "statx"));
    const int result = real(folder, path, flags, mask, info);
    if (result == 0 && withholding) {
        // The mask tells callers which fields were filled in, so zeroing the id alone would still
        // report it as present.
        info->stx_mask &= ~unsigned(STATX_MNT_ID);
        info->stx_mnt_id = 0;
    }
    return result;
}
