/*
 * Checks which data, dump and printer settings parseCommandLine chooses with and without
 * --user-dirs. The fixture builds a home folder and points HOME at it, so the expected paths can
 * be worked out from home. Some results then go to checkCommandLine, which accepts the folders
 * chosen by default but refuses a named one that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/command_line.h"
#include "support/changed_environment.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// A home folder of its own, with the desktop's folder names in ~/.config/user-dirs.dirs.
class UserFoldersTest : public test::EnvironmentTest {
 protected:
  void SetUp() override {
    home = homeFolder.path();
    fs::create_directories(home / ".config");
    // Bilder is made but Missing is not, so the pictures entry leads to a real folder and the
    // documents entry does not.
    fs::create_directories(home / "Bilder");
    homeFolder.put(".config/user-dirs.dirs",
                   "# written by xdg-user-dirs-update\n"
                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                   "XDG_DOCUMENTS_DIR=\"$HOME/Missing\"\n");
    set("HOME", home.c_str());
    set("XDG_DATA_HOME", nullptr);
    set("XDG_CONFIG_HOME", nullptr);
  }

  test::TempFolder homeFolder{"home"};
  fs::path home;
};

TEST_F(UserFoldersTest, TheDesktopStartKeepsFilesInTheUsersFolders) {
  const Options options = parseCommandLine({"--user-dirs"});
  EXPECT_EQ(options.dataDir, (home / ".local/share/jkcal").string());
  EXPECT_TRUE(fs::is_directory(options.dataDir)) << "made before the data folder check";
  EXPECT_EQ(options.dumpDir, (home / "Bilder").string());
  EXPECT_EQ(options.printer, "pdf:" + home.string()) << "a documents folder that is missing";
  EXPECT_NO_THROW(checkCommandLine(options));

  set("XDG_DATA_HOME", (home / "data").c_str());
  // The variable replaces only the .local/share part: jkcal is still added below it, giving
  // data/jkcal under home.
  EXPECT_EQ(parseCommandLine({"--user-dirs"}).dataDir, (home / "data" / "jkcal").string());
}

TEST_F(UserFoldersTest, FoldersTheUserNamesStayAsNamedAndAreNeverMade) {
  const std::string named = (home / "named").string();
  const Options options = parseCommandLine(
      {"--user-dirs", "--data-dir", named, "--dump-dir=" + named, "--printer", "lp"});
  EXPECT_EQ(options.dataDir, named);
  EXPECT_EQ(options.dumpDir, named);
  EXPECT_EQ(options.printer, "lp");
  EXPECT_FALSE(fs::exists(named));
  // Parsing takes the missing folder as it is; the refusal comes only from this later check.
  EXPECT_THROW(checkCommandLine(options), UsageError);
  // Naming a data folder also keeps the default one under .local from being made.
  EXPECT_FALSE(fs::exists(home / ".local"));
}

TEST_F(UserFoldersTest, WithoutTheOptionTheCurrentFolderServes) {
  const Options options = parseCommandLine({});
  EXPECT_EQ(options.dataDir, ".");
  EXPECT_EQ(options.dumpDir, ".");
  EXPECT_EQ(options.printer, "");
  EXPECT_FALSE(fs::exists(home / ".local"));
}

}  // namespace
}  // namespace jk
