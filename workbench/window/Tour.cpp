/*
 * Plays journeys one after the other, each in a workbench and window of its own, so that none
 * starts from what another left. A callback after each step photographs the window into the
 * journey's folder, and a line on stdout gives the outcome.
 */
#include "workbench/window/Tour.h"

#include "workbench/user/Journey.h"
#include "workbench/window/MainWindow.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPictureSuffix = "-step.png";
// PNG loses nothing at any quality: a higher number only means less compression, thus faster
// saving and larger files.
constexpr int kQuickCompression = 80;

/// The pictures of an earlier, longer run would pass for the last steps of this one.
void PrepareFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(kPictureSuffix))
            fs::remove(entry);
    }
}

bool PlayJourney(const std::string& name, const fs::path& folder)
{
    PrepareFolder(folder);
    Workbench workbench;
    User user(workbench);
    MainWindow window(user);
    window.show();

    int steps = 0;
    std::optional<fs::path> unsaved;
    user.afterStep = [&](const std::string& step) {
        // Padded to two digits, so that step 7 gives 07-step.png and sorts before 10-step.png.
        const QString number = QString("%1").arg(++steps, 2, 10, QChar('0'));
        const fs::path file = folder / (number.toStdString() + std::string(kPictureSuffix));
        if (!window.TakePicture(ToQt(name) + "  " + number + ": " + ToQt(step))
                 .save(file.c_str(), "PNG", kQuickCompression))
            unsaved = file;
    };

    const std::string failure = Journey::All().at(name)->Play(user);
    user.afterStep = {};
    // The callback only notes a picture that failed, the latest if several did; the throw waits
    // until the journey has returned.
    if (unsaved)
        throw fs::filesystem_error("", *unsaved, std::make_error_code(std::errc::io_error));
    if (failure.empty())
        std::printf("ok      %s (%d steps)\n", name.c_str(), steps);
    else
        std::printf("FAILED  %s: %s\n", name.c_str(), failure.c_str());
    std::fflush(stdout);
    return failure.empty();
}

} // namespace

bool PlayTour(const std::vector<std::string>& journeys, const fs::path& folder)
{
    bool succeeded = true;
    // The &= does not short-circuit: after a failure the remaining journeys still play.
    for (const std::string& name : journeys)
        succeeded &= PlayJourney(name, folder / name);
    return succeeded;
}
