/*
 * Tests salva_figura with the real GifConverter and either the POSIX file system or an in-memory
 * one. The Export fixture draws a red line on a RasterSurface and exports chart 3 of 14 July 2009
 * into a temporary folder: the bitmap fc/grafico3.bmp, the publication picture www/plotM3.gif and
 * the archive picture fc/previous_M3000F2_plots/2009195.gif (year, then day of year 195). Two
 * doubles drive the failure paths: a converter that loads nothing and a file system whose delete
 * always fails. Each test checks the report's unwritten list and bitmap_left, and which files are
 * left in each folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "chart/geometria.h"
#include "chart/raster_surface.h"
#include "output/gif_converter.h"
#include "output/output_files.h"
#include "output/salva_figura.h"
#include "testsupport/gif_reader.h"
#include "testsupport/memory_file_system.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::July;

// A converter that cannot read bitmaps.
class BlindConverter : public Converter {
 public:
  // Failing the load sends salva_figura down its not-loaded branch, where neither salva_gif nor
  // rilascia_immagine is reached; their bodies only complete the interface.
  bool carica_bitmap(FileSystem&, const std::string&, std::string* err) override {
    *err = "not a readable bitmap";
    return false;
  }
  bool salva_gif(FileSystem&, const std::string&, std::string* err) override {
    *err = "no picture loaded";
    return false;
  }
  void rilascia_immagine() override {}
};

// The real file system, except that the bitmap is already gone when it is to be deleted.
class BitmapGoneFileSystem : public PosixFileSystem {
 public:
  // The first call deletes the bitmap and the second finds it gone, so the result and err are
  // those of a delete of a missing file: false and "No such file or directory".
  bool Kill(const std::string& path, std::string* err) override {
    PosixFileSystem::Kill(path, err);
    return PosixFileSystem::Kill(path, err);
  }
};

// Chart 3 of a run on 17 July 2009: 14 July, day 195, in a station folder with the forecast
// folder, its archive subfolder and the publication folder.
class Export : public ::testing::Test {
 protected:
  // The fixture's folders exist before each test, so a test can take one away to make a single
  // write fail.
  Export() {
    dir.make_folder("fc/previous_M3000F2_plots");
    dir.make_folder("www");
  }

  // The line runs from x 0 to 100 at y 300 in red, so both pictures can be checked for the same
  // pixels after conversion.
  ExportReport export_chart(Converter& converter, FileSystem& files) {
    impostazioni_dimensioni_e_scala_del_form(surface);
    surface.Line(0, 300, 100, 300, RGB(255, 0, 0));
    return salva_figura(surface, converter, files,
                        run_chart_files(dir / "fc/", dir / "www/", 3,
                                        {"195", "072009", "14/07/2009", 2009y / July / 14d}));
  }
  ExportReport export_chart() { return export_chart(converter, files); }

  // dir is declared first, so it is built before the constructor body makes folders in it and is
  // destroyed after the other members.
  TempDir dir;
  RasterSurface surface;
  GifConverter converter;
  PosixFileSystem files;
};

using Names = std::vector<std::string>;

TEST_F(Export, WritesBothPicturesAndDeletesTheBitmap) {
  const ExportReport report = export_chart();
  EXPECT_TRUE(report.unwritten.empty());
  EXPECT_EQ(report.bitmap_left, "");
  EXPECT_EQ(dir.list("www"), Names{"plotM3.gif"});
  EXPECT_EQ(dir.list("fc/previous_M3000F2_plots"), Names{"2009195.gif"});
  // The forecast folder holds only the archive subfolder, which shows that the bitmap was deleted
  // after both conversions.
  EXPECT_EQ(dir.list("fc"), Names{"previous_M3000F2_plots"});

  for (const std::string name : {"www/plotM3.gif", "fc/previous_M3000F2_plots/2009195.gif"}) {
    const DecodedGif gif = read_gif(dir / name);
    EXPECT_EQ(gif.width, 286);
    EXPECT_EQ(gif.height, 231);
    EXPECT_EQ(gif.at(35, 149), RGB(255, 0, 0)) << name;  // on the drawn line, y = 300
    EXPECT_EQ(gif.at(135, 149), RGB(0, 0, 0)) << name;   // its end point, left unset
  }
}

// Both pictures must reach the disk before they replace the old ones, so that a crash leaves
// a whole picture under each name; the bitmap, read back and deleted at once, need not.
TEST_F(Export, BothPicturesAreWrittenFlushedAndTheBitmapAsATemporaryFile) {
  // Only the three folders are given as existing, and the memory system records how durably each
  // path was written.
  MemoryFileSystem memory;
  memory.folders = {
      {dir / "fc", true}, {dir / "fc/previous_M3000F2_plots", true}, {dir / "www", true}};
  EXPECT_TRUE(export_chart(converter, memory).unwritten.empty());
  EXPECT_EQ(memory.durability,
            (std::map<std::string, Durability>{
                {dir / "fc/grafico3.bmp", Durability::kTemporary},
                {dir / "fc/previous_M3000F2_plots/2009195.gif", Durability::kFlushed},
                {dir / "www/plotM3.gif", Durability::kFlushed},
            }));
  // Three paths were written but only two files remain: the bitmap was deleted, while its
  // durability entry stays recorded.
  EXPECT_EQ(memory.files.size(), 2u);
}

TEST_F(Export, AnArchiveExportWritesTheArchivePictureAloneThroughABitmapOfItsOwn) {
  const ChartFiles percorsi =
      archive_chart_files(dir / "fc/", {"195", "072009", "14/07/2009", 2009y / July / 14d}, 1);
  // Archive exports numbered 1 and 2 get the bitmaps grafico0.bmp and grafico0-2.bmp, so the two
  // never share one.
  EXPECT_EQ(percorsi.bitmap, dir / "fc/grafico0.bmp");
  EXPECT_EQ(archive_chart_files(dir / "fc/", {"195", "072009", "14/07/2009", 2009y / July / 14d}, 2)
                .bitmap,
            dir / "fc/grafico0-2.bmp");
  EXPECT_EQ(percorsi.publication, "");
  // With an empty publication path, salva_figura neither writes nor reports that picture, and the
  // publication folder stays empty.
  EXPECT_TRUE(salva_figura(surface, converter, files, percorsi).unwritten.empty());
  EXPECT_EQ(dir.list("www"), Names{});
  EXPECT_EQ(dir.list("fc"), Names{"previous_M3000F2_plots"});
  EXPECT_EQ(dir.list("fc/previous_M3000F2_plots"), Names{"2009195.gif"});

  std::filesystem::remove_all(dir / "fc/previous_M3000F2_plots");
  const ExportReport report = salva_figura(surface, converter, files, percorsi);
  // Only the archive picture is listed as unwritten, because an empty publication path is never
  // added to the report.
  ASSERT_EQ(report.unwritten.size(), 1u);
  EXPECT_EQ(report.unwritten[0].path, dir / "fc/previous_M3000F2_plots/2009195.gif");
}

TEST_F(Export, MissingForecastFolderLeavesNothing) {
  // Without fc the bitmap cannot be written, so both pictures are listed, publication first and
  // then archive, with the same reason.
  std::filesystem::remove_all(dir / "fc");
  const ExportReport report = export_chart();
  ASSERT_EQ(report.unwritten.size(), 2u);
  EXPECT_EQ(report.unwritten[0].path, dir / "www/plotM3.gif");
  EXPECT_EQ(report.unwritten[1].path, dir / "fc/previous_M3000F2_plots/2009195.gif");
  EXPECT_EQ(report.unwritten[0].reason, "temporary bitmap " + (dir / "fc/grafico3.bmp") +
                                            " not written: No such file or directory");
  EXPECT_EQ(dir.list("www"), Names{});
}

// The bitmap is written but cannot be loaded; both pictures are reported with the load error, and
// fc still ends up holding only the subfolder.
TEST_F(Export, AnUnreadableBitmapIsDeletedAndNoPictureIsWritten) {
  BlindConverter blind;
  const ExportReport report = export_chart(blind, files);
  ASSERT_EQ(report.unwritten.size(), 2u);
  EXPECT_EQ(report.unwritten[1].reason,
            "temporary bitmap " + (dir / "fc/grafico3.bmp") + " not loaded: not a readable bitmap");
  EXPECT_EQ(dir.list("fc"), Names{"previous_M3000F2_plots"});
  EXPECT_EQ(dir.list("www"), Names{});
}

TEST_F(Export, AMissingPublicationFolderStillGetsTheArchivePictureWritten) {
  std::filesystem::remove_all(dir / "www");
  const ExportReport report = export_chart();
  ASSERT_EQ(report.unwritten.size(), 1u);
  EXPECT_EQ(report.unwritten[0].path, dir / "www/plotM3.gif");
  // The reason is the system's own error text, because the failure comes from writing the picture
  // and not from the bitmap step.
  EXPECT_EQ(report.unwritten[0].reason, "No such file or directory");
  EXPECT_EQ(report.bitmap_left, "");
  EXPECT_EQ(dir.list("fc"), Names{"previous_M3000F2_plots"});
  EXPECT_EQ(dir.list("fc/previous_M3000F2_plots"), Names{"2009195.gif"});
}

TEST_F(Export, AMissingArchiveFolderKeepsThePublicationPictureAndDeletesTheBitmap) {
  std::filesystem::remove_all(dir / "fc/previous_M3000F2_plots");
  const ExportReport report = export_chart();
  ASSERT_EQ(report.unwritten.size(), 1u);
  EXPECT_EQ(report.unwritten[0].path, dir / "fc/previous_M3000F2_plots/2009195.gif");
  EXPECT_EQ(report.unwritten[0].reason, "No such file or directory");
  EXPECT_EQ(dir.list("www"), Names{"plotM3.gif"});
  // Removing the archive subfolder leaves fc empty, so the bitmap was deleted even though one
  // picture failed.
  EXPECT_EQ(dir.list("fc"), Names{});
}

TEST_F(Export, ABitmapAlreadyGoneIsOnlyAWarning) {
  BitmapGoneFileSystem gone;
  const ExportReport report = export_chart(converter, gone);
  // A failed delete is reported only in bitmap_left, as the path, ": " and the error, and both
  // pictures still count as written.
  EXPECT_TRUE(report.unwritten.empty());
  EXPECT_EQ(report.bitmap_left, dir / "fc/grafico3.bmp" + ": No such file or directory");
  EXPECT_EQ(dir.list("www"), Names{"plotM3.gif"});
  EXPECT_EQ(dir.list("fc/previous_M3000F2_plots"), Names{"2009195.gif"});
}

TEST_F(Export, AFailedPublicationWriteLeavesNoTemporaryFile) {
  // Renaming the finished temporary file over a folder fails with "Is a directory", and the
  // temporary file is deleted, so www holds only that folder.
  dir.make_folder("www/plotM3.gif");  // a folder stands where the picture should go
  const ExportReport report = export_chart();
  ASSERT_EQ(report.unwritten.size(), 1u);
  EXPECT_EQ(report.unwritten[0].reason, "Is a directory");
  EXPECT_EQ(dir.list("www"), Names{"plotM3.gif"});
  EXPECT_EQ(dir.list("fc/previous_M3000F2_plots"), Names{"2009195.gif"});
}

}  // namespace
