// The network page of a host's stations (--network), written from their status files alone.
#include "run/network.h"

#include "output/network_page.h"
#include "output/output_files.h"
#include "output/page_guard.h"
#include "output/run_status.h"
#include "run/settings.h"

namespace {

// A status file is about a kilobyte; anything far larger is no status file, and the buffer
// read into is as large as this.
constexpr std::size_t kStatusLimit = 16 * 1024;

// "/srv/m3000f2/rome/" and "rome" are both the folder named "rome".
std::string folder_name(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  const std::size_t slash = folder.rfind('/');
  return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

// The station's publication folder: a relative folder of its settings is taken inside the
// station folder, where its runs start.
std::string publication_folder(const std::string& station_folder, const Settings& settings) {
  if (settings.cartella_gif.starts_with('/')) return settings.cartella_gif;
  return station_folder + "/" + settings.cartella_gif;
}

NetworkStation station_of(FileSystem& files, Diagnostics& diagnostics, const std::string& folder) {
  NetworkStation station{folder_name(folder), std::nullopt, ""};
  const Settings settings = read_settings(folder, files, diagnostics);
  const std::string path = status_file(publication_folder(folder, settings));
  if (files.Kind(path) == PathKind::missing) return station;
  std::string document;
  std::string err;
  if (files.ReadFile(path, kStatusLimit, &document, &err)) {
    station.status = parse_status(document, &err);
  }
  if (!station.status) {
    station.status_problem = err;
    diagnostics.Warning("cannot read status file " + path + ": " + err);
  }
  return station;
}

}  // namespace

bool write_network_page(FileSystem& files, Clock& clock, Diagnostics& diagnostics,
                        const std::string& page, const std::vector<std::string>& folders) {
  std::vector<NetworkStation> stations;
  for (const std::string& folder : folders) {
    Settings probe;
    probe.cartella_programma = folder.ends_with('/') ? folder : folder + "/";
    if (files.Kind(settings_file(probe)) == PathKind::missing) continue;
    stations.push_back(station_of(files, diagnostics, folder));
  }
  const std::string why = page_not_ours(files, page);
  if (!why.empty()) {
    diagnostics.Error(page + " is not a page this program wrote (" + why +
                      "); it is left as it is");
    return false;
  }
  const std::string html = network_page(stations, clock.Now());
  std::string err;
  if (!files.WriteFile(page, html.data(), html.size(), Durability::kFlushed, &err)) {
    diagnostics.Error("cannot write " + page + ": " + err);
    return false;
  }
  return true;
}
