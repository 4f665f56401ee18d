// What the listeners leave free of the process's file descriptors.
#pragma once

/// Whether the process can take one more link and still leave some descriptors free (24, or under a low limit half
/// of what the process's own files leave, so that as many stay free as links are taken, but never fewer than 2, what a
/// pipe takes): the files that the requests of the links it holds read, the database's journals and the tools that it
/// may run under need them. When it cannot, a caller waits in the listener's queue, as when the process is out of
/// files, and the log says so, at most once a minute.
///
/// Links are only ever given the lowest free descriptor, and only below the spare ones, so the spare ones stay free
/// however links come and go. Costs a few system calls.
bool HasRoomForALink();

/// Whether the limit of files leaves the full spare ones (by the rule above) beside `count` more that the process would
/// hold for good: not so under a low limit, where every descriptor held is one fewer for a link or a file that a
/// request reads.
bool HasFilesToKeep(int count);
