// How many processors the process may run on, and how many charts it draws at once at most.
#pragma once

/// The processors the process may use (its CPU affinity), at least 1.
int processors_available();

/// The most charts drawn at once: each drawer of an archive redraw has a bitmap of its own.
inline constexpr int kMostDrawers = 64;
