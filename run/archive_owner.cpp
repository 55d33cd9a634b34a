// The station an archive folder belongs to, recorded in it.
#include "run/archive_owner.h"

#include "output/output_files.h"
#include "platform/text_ops.h"

namespace {

// A record is the four characters and a line feed; anything longer is not one.
constexpr std::size_t kLongestRecord = 64;

}  // namespace

// The key is empty when `famiglia_stazione` is 0, and `claim_archive` then claims nothing.
std::string station_key(const Station& station) {
  return station.famiglia_stazione == 0 ? "" : Mid(station.first_line, 1, 4);
}

ArchiveClaim claim_archive(FileSystem& files, const Settings& settings, const std::string& key,
                           bool adopt, Diagnostics& diagnostics) {
  const std::string folder = archive_folder(settings.cartella_previsioni);
  const std::string record = archive_station_file(settings.cartella_previsioni);
  // An empty key or a missing folder returns the default claim, so the run may write.
  if (key.empty() || files.Kind(folder_named(folder)) == PathKind::missing) return {};
  std::string owner;
  std::string err;
  // With no record the archive is the run's whether or not the record gets written; it is written
  // only when `adopt` is set.
  if (files.Kind(record) == PathKind::missing) {
    const std::string text = key + "\n";
    if (adopt && !files.WriteFile(record, text.data(), text.size(), Durability::kFlushed, &err)) {
      diagnostics.Warning("cannot record station " + key + " in " + record + ": " + err);
    }
    return {};
  }
  // A record longer than `kLongestRecord` fails the read, and the run may not write.
  if (!files.ReadFile(record, kLongestRecord, &owner, &err)) {
    return {false, "cannot read " + record + ", the record of the archive's station: " + err};
  }
  // One trailing line feed is dropped, so "Rome\n" matches the key "Rome".
  if (!owner.empty() && owner.back() == '\n') owner.pop_back();
  if (owner == key) return {};
  return {false, "archive folder " + folder + " holds the archive of station " + owner +
                     ", not of this run's station " + key};
}
