// What a run draws on, converts with, reads from, takes its day from and reports to.
#pragma once

#include <vector>

#include "chart/surface.h"
#include "output/converter.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/file_system.h"

/// What draws charts: a surface and the converter of its pictures.
struct Drawer {
  Surface& surface;
  Converter& converter;
};

/// What a run draws on, converts with, reads from, takes its day from and reports to.
struct Platform {
  /// One drawer or more: a pass draws on all of them at once.
  std::vector<Drawer> drawers;
  FileSystem& files;
  Clock& clock;
  Diagnostics& diagnostics;
};
