// A new station folder, written ready for its data: --new-station.
#include "run/new_station.h"

#include <algorithm>
#include <vector>

#include "output/archive_page.h"
#include "output/output_files.h"
#include "platform/file_system.h"
#include "run/station_folder.h"

namespace {

// The sample station's free lines, 1, 3 and 5, before the folders they describe.
constexpr const char* kForecastLabel =
    "forecast folder (monthly forecast files, archive of the published pictures):";
constexpr const char* kMeasurementLabel =
    "measurement folder (one file per automatically scaled measurement):";
constexpr const char* kPublicationLabel = "publication folder (plotM1.gif to plotM6.gif):";
// The settings file's name, written at the top of the station folder next to forecast/, data/ and
// www/.
constexpr const char* kSettingsFile = "kurvo_M3000F2.ini";

// `folder` made absolute by its text, without its final separators.
std::string absolute_folder(const std::string& folder) {
  std::string path = folder;
  // A relative folder is joined to the current directory: "rome" run from "/srv/m3000f2" becomes
  // "/srv/m3000f2/rome", and from "/" it becomes "/rome" rather than "//rome". When the current
  // directory cannot be read, the path stays relative.
  if (path.front() != '/') {
    std::string base;
    std::string unnamed;
    if (current_directory(&base, &unnamed)) path = (base == "/" ? "" : base) + "/" + path;
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// What has been made so far, undone in reverse when a later step fails, so that a failed
// --new-station leaves nothing behind.
class Made {
 public:
  void Add(const std::string& path) { made_.push_back(path); }
  // Entries are removed newest first, so each one goes before the folder that holds it.
  void Undo() {
    std::for_each(made_.rbegin(), made_.rend(),
                  [](const std::string& path) { remove_entry(path); });
  }

 private:
  std::vector<std::string> made_;
};

// Three label lines, each followed by its absolute folder with a final "/": for
// "/srv/m3000f2/rome", the second line is "/srv/m3000f2/rome/forecast/".
std::string settings_text(const std::string& station) {
  return std::string(kForecastLabel) + "\n" + station + "/forecast/\n" + kMeasurementLabel + "\n" +
         station + "/data/\n" + kPublicationLabel + "\n" + station + "/www/\n";
}

// Folder or link, each made where nothing was.
bool make_tree(const std::string& station, Made* made, std::string* failed, std::string* err) {
  const std::string forecast = station + "/forecast/";
  // The archive folder lies in forecast/, so it comes after it in this list.
  for (const std::string& folder :
       {forecast, archive_folder(forecast), station + "/data/", station + "/www/"}) {
    *failed = folder_named(folder);
    if (!make_folder(*failed, err)) return false;
    // An entry is recorded only once it has been made, so Undo never removes something that was
    // there before.
    made->Add(*failed);
  }
  *failed = station + "/www/" + kArchiveInPublication;
  // A relative target resolves from www/ into forecast/, so the link still holds if the whole
  // station folder is moved.
  if (!make_link("../forecast/" + folder_named(archive_folder("")), *failed, err)) return false;
  made->Add(*failed);
  *failed = station + "/" + kSettingsFile;
  const std::string text = settings_text(station);
  // This function has no FileSystem passed in, so it writes through a PosixFileSystem of its own.
  PosixFileSystem files;
  if (!files.WriteFile(*failed, text.data(), text.size(), Durability::kFlushed, err)) return false;
  made->Add(*failed);
  return true;
}

void tell_next_steps(const std::string& station, std::ostream& out) {
  out << "Station folder " << station << " written. Next:\n"
      << "  1. Put the station's monthly forecast files (MMYYYY.txt) in " << station
      << "/forecast/.\n"
      << "  2. Have the station deliver its measurement files into " << station << "/data/.\n"
      << "  3. For a station folder under /srv/m3000f2, start its runs every quarter hour:\n"
      << "       sudo systemctl enable --now kurvo-m3000f2@" << station_name(station) << ".timer\n";
}

}  // namespace

bool station_name_kept_by_systemd(const std::string& folder) {
  const std::string name = station_name(folder);
  // An empty name or a leading "." is refused, and any other character, such as "-" in "rome-2",
  // refuses the name.
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == ':';
  });
}

int write_new_station(const std::string& folder, std::ostream& out, Diagnostics& diagnostics) {
  const std::string station = absolute_folder(folder);
  Made made;
  std::string err;
  bool empty = false;
  // When the emptiness check succeeds, the folder exists. It is used only when empty and is not
  // recorded, so a later failure leaves it as it was found.
  if (folder_empty(station, &empty, &err)) {
    if (!empty) {
      diagnostics.Error(station + " is not empty; nothing is written");
      return 1;
    }
  } else if (!make_folder(station, &err)) {
    diagnostics.Error("cannot create folder " + station + ": " + err + "; nothing is written");
    return 1;
  } else {
    // Recorded only when made here, so Undo removes the station folder only if this call created
    // it.
    made.Add(station);
  }
  std::string failed;
  if (!make_tree(station, &made, &failed, &err)) {
    made.Undo();
    diagnostics.Error("cannot create " + failed + ": " + err + "; nothing is written");
    return 1;
  }
  tell_next_steps(station, out);
  return 0;
}
