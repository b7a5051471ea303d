/*
 * Starts the `run` script from the source folder in two environments that each lack something it
 * needs, and checks that it ends with status 1 and names what is missing.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/BuildPaths.h"
#include "programs/Process.h"

using testing::HasSubstr;

namespace {

// Each must say so before it installs or builds anything.
TEST(Commands, RunSaysWhatIsNeededWithoutADisplayOrOnAnotherSystem) {
    // PATH will be this folder alone, so the linked dirname is the one command that a search of it
    // finds.
    const TempFolder tools;  // a system without apt-get
    std::filesystem::create_symlink("/usr/bin/dirname", tools / "dirname");
    struct Case {
        Process::Words environment;
        std::string says;
    };
    for (const auto& [environment, says] :
         {Case{{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"},
               "There is no display to open the app on"},
          Case{{"SDL_VIDEODRIVER=offscreen", "PATH=" + tools.path},
               "Install what packages.txt lists"}}) {
        Process run({buildpaths::sourceDir() + "/run", "--size", "800x600"}, environment);
        EXPECT_EQ(run.exitStatus(), 1) << says;
        EXPECT_THAT(run.output(), HasSubstr(says));
        EXPECT_THAT(run.output(), testing::Not(HasSubstr("==>")));
    }
}

}  // namespace
