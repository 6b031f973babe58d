#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace mzc {

// The per-user files that every running copy of the program shares (the recent
// list, the remembered cable, the window's geometry) are read, changed and written
// under a lock file beside them ("NAME.lock", QLockFile), so that two programs
// changing one at the same moment take turns and neither loses the other's change:
// each change is made to what is on disk at that moment. A lock left by a program
// that ended without removing it is taken over (the system tells that its process
// is gone, or it has been held for longer than any change takes).
namespace SharedFileLock {

// How long a change waits for another program's turn to end before it gives up.
inline constexpr int waitMilliseconds = 10000;
// A lock held longer than this is taken to be left behind.
inline constexpr int staleMilliseconds = 10000;

// The lock file of path.
QString lockPathOf(const QString& path);

// Runs change while holding the lock of path (creating its folder); the cause when
// the lock cannot be had, else what change returns.
std::optional<QString> changeUnderLock(const QString& path,
                                       const std::function<std::optional<QString>()>& change);

} // namespace SharedFileLock

} // namespace mzc
