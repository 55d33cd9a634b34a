// Whether a page may be written over the file in its place: only over a page this program
// wrote, so that a site's own index.html is never replaced.
#include "output/page_guard.h"

#include <memory>
#include <string_view>

namespace {

// How a page of this program writes its head, one element a line: the mark of every page,
// and the title and the start of the common style with which the station page and the archive
// page were written before they carried the mark.
constexpr std::string_view kMarkLine = "<meta name=\"generator\" content=\"kurvo_M3000F2 ";
constexpr std::string_view kTitleLines[] = {"<title>M(3000)F2, ", "<title>M(3000)F2 archive, "};
constexpr std::string_view kStyleLine =
    "<style>:root{color-scheme:light dark}body{margin:0 auto;max-width:62rem;padding:1rem;"
    "font-family:'Liberation Sans',Arial,Helvetica,sans-serif;";

// The head of a page of this program ends within its first lines.
constexpr int kHeadLines = 12;

bool title_line(const std::string& line) {
  for (const std::string_view title : kTitleLines) {
    if (line.starts_with(title)) return true;
  }
  return false;
}

bool program_head(TextFile& page) {
  bool title = false;
  std::string line;
  for (int lines = 0; lines < kHeadLines && page.ReadLine(&line); ++lines) {
    if (line.starts_with(kMarkLine)) return true;
    if (title_line(line)) title = true;
    if (title && line.starts_with(kStyleLine)) return true;
    if (line == "</head>") return false;
  }
  return false;
}

}  // namespace

std::string generator_mark() { return std::string("kurvo_M3000F2 ") + KURVO_VERSION; }

std::string page_not_ours(FileSystem& files, const std::string& path) {
  return place_not_ours(files, path, program_head);
}

std::string place_not_ours(FileSystem& files, const std::string& path,
                           const std::function<bool(TextFile&)>& ours) {
  switch (files.Kind(path)) {
    case PathKind::missing:
      return "";
    case PathKind::folder:
    case PathKind::writable_folder:
      return "a folder";
    case PathKind::file:
      break;
  }
  std::string err;
  const std::unique_ptr<TextFile> file = files.Open(path, &err);
  if (!file) return "cannot read it: " + err;
  return ours(*file) ? "" : "no mark of this program";
}
