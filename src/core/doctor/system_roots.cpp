/*
 * Fills a DoctorUser from the running process on Unix: its uid and name, the groups this session
 * holds now, and the groups the user database lists. The last two differ when a user was added to
 * a group after logging in. Elsewhere only isThisProcess is set.
 */
#include "core/doctor/system_roots.h"

#ifdef Q_OS_UNIX
#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace mzc {

DoctorUser DoctorUser::current() {
    DoctorUser user;
    user.isThisProcess = true;
#ifdef Q_OS_UNIX
    user.uid = ::getuid();
    // getgroups with size 0 only counts. If the list changes before the second call, that call
    // fails and no supplementary groups are kept.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count) {
        for (const gid_t g : groups) {
            user.sessionGroups.append(g);
        }
    }
    // The effective group is always added, since getgroups may leave it out; it can then appear
    // twice.
    user.sessionGroups.append(::getegid());
    if (const passwd* entry = ::getpwuid(user.uid)) {
        user.name = QString::fromLocal8Bit(entry->pw_name);
        int size = 64;
        std::vector<gid_t> configured(static_cast<size_t>(size));
        // getgrouplist returns -1 when 64 slots are too few and sets size to the count needed, and
        // the retry uses that size.
        if (::getgrouplist(entry->pw_name, entry->pw_gid, configured.data(), &size) < 0 && size > 0) {
            configured.resize(static_cast<size_t>(size));
            ::getgrouplist(entry->pw_name, entry->pw_gid, configured.data(), &size);
        }
        // The loop is bounded by both the reported count and the buffer, whichever is smaller.
        for (int i = 0; i < size && i < static_cast<int>(configured.size()); ++i) {
            user.configuredGroups.append(configured[static_cast<size_t>(i)]);
        }
    }
#endif
    return user;
}

} // namespace mzc
