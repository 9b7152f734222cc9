/*
 * Reads the command line and either opens the window for a person or plays the tour without a
 * display. Both ways meet in Play, because a window that finds no display falls back to playing
 * all the journeys. Bad arguments and folders that cannot be written travel as exceptions to main,
 * which turns them into a message and an exit status.
 */
#include "workbench/user/Journey.h"
#include "workbench/window/MainWindow.h"
#include "workbench/window/Theme.h"
#include "workbench/window/Tour.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <iostream>
#include <span>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Kept apart from a bad request, so that a script can tell a journey that failed from a tour that
// could not be carried out.
constexpr int kJourneyFailed = 1;
constexpr int kBadRequest = 2;

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kOffscreen = "offscreen";

// run.sh prints the same file, so that it need build nothing to help.
constexpr std::string_view kUsage =
#include "workbench/window/Usage.inc"
    ;

/// Where the tour goes unless --out says otherwise: build/tour. The tests name another folder in the variable, so
/// that they leave the user's own tour alone.
fs::path DefaultTourFolder()
{
    // A variable that is set but empty counts as not set.
    const char* folder = std::getenv("QUILLON_TOUR_FOLDER");
    return folder && *folder ? folder : QUILLON_TOUR_FOLDER;
}

struct TourRequest
{
    std::vector<std::string> journeys;
    fs::path folder = DefaultTourFolder();
    bool listOnly = false;
};

// Options and names may come in any order. A name given twice is played twice, and of several
// --out the last one holds.
TourRequest ReadTourRequest(std::span<const std::string> arguments)
{
    TourRequest request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--list") {
            request.listOnly = true;
        } else if (*argument == "--out") {
            // Steps on to the folder, and the loop then steps past it. Whatever follows is taken
            // as the folder: "--out --list" writes to a folder called --list and lists nothing.
            if (++argument == arguments.end() || argument->empty())
                throw std::invalid_argument("--out needs a folder");
            request.folder = *argument;
        } else if (argument->starts_with('-')) {
            throw std::invalid_argument("unknown option '" + *argument + "'; see --help");
        } else if (Journey::All().contains(*argument)) {
            request.journeys.push_back(*argument);
        } else {
            throw std::invalid_argument("unknown journey '" + *argument + "'; 'tour --list' prints the names");
        }
    }
    // No names means all of them, for listing as well; with names, --list prints just those.
    if (request.journeys.empty()) {
        for (const auto& [name, journey] : Journey::All())
            request.journeys.push_back(name);
    }
    return request;
}

/// Qt complains of what an offscreen window has no need of.
void ReportQtMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Matches on the message's text, whatever its type; all other messages go to stderr.
    if (!message.contains("propagateSizeHints") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

int Play(const TourRequest& request)
{
    fs::create_directories(request.folder);
    // create_directories is content with a folder that exists but is read-only. Testing here fails
    // before any journey is played, and names the folder in the error.
    if (access(request.folder.c_str(), W_OK) != 0)
        throw fs::filesystem_error("", request.folder, std::error_code(errno, std::generic_category()));
    return PlayTour(request.journeys, request.folder) ? 0 : kJourneyFailed;
}

int RunTour(const TourRequest& request, char* program)
{
    // Comes before Qt is started, so listing needs no platform at all.
    if (request.listOnly) {
        for (const std::string& name : request.journeys)
            std::cout << name << '\n';
        return 0;
    }
    // Qt reads the variable while the QApplication is constructed, so it has to be set before.
    qputenv(kPlatformVariable, kOffscreen);
    // QApplication keeps a reference to the count, which must live as long as it does. A count of
    // 1 shows Qt the program's name alone, so it never takes the tour's words for its own options.
    int count = 1;
    QApplication application(count, &program);
    Theme::Apply(application);
    return Play(request);
}

int RunWindow(char* program)
{
    // Qt aborts when no display answers, unless it has a platform to fall back on; and it reports each one it tries.
    const QByteArray displays = qEnvironmentVariable(kPlatformVariable, "xcb;wayland").toUtf8();
    // Qt tries the names from left to right: with the variable unset the list is
    // xcb;wayland;offscreen, and offscreen is reached when neither of the others opens.
    qputenv(kPlatformVariable, displays + ';' + kOffscreen);
    QLoggingCategory::setFilterRules("qt.qpa.*=false");
    int count = 1;
    QApplication application(count, &program);
    Theme::Apply(application);
    // Also true when the variable itself asked for offscreen.
    if (QApplication::platformName() == kOffscreen) {
        std::cout << "No display can be opened, so the window cannot show: the workbench plays every journey instead, "
                     "and saves a picture of each step in "
                  << DefaultTourFolder().string() << ". Set DISPLAY or WAYLAND_DISPLAY to a display to have the window."
                  << std::endl;
        // An empty request stands for all journeys and the default folder, the one that the
        // messages name.
        const int status = Play(ReadTourRequest({}));
        std::cout << "The pictures are in " << DefaultTourFolder().string() << '.' << std::endl;
        return status;
    }

    // Destroyed in reverse order: the window goes before the user and workbench it works on, and
    // all three before the application.
    Workbench workbench;
    User user(workbench);
    MainWindow window(user);
    window.HandOverToPerson();
    // Cuts each dimension by itself and never enlarges: 1600x700 on a screen with 1366x768 free
    // becomes 1366x700.
    window.resize(window.size().boundedTo(window.screen()->availableSize()));
    window.show();
    return QApplication::exec();
}

int Run(const std::vector<std::string>& arguments, char* program)
{
    // Looked for among all the words first, so help is printed even beside arguments that would be
    // refused.
    if (std::ranges::any_of(arguments, [](const std::string& word) { return word == "--help" || word == "-h"; })) {
        std::cout << kUsage.substr(1); // the text starts on the line after its quote
        return 0;
    }
    if (arguments.empty())
        return RunWindow(program);
    if (arguments.front() != "tour")
        throw std::invalid_argument("unknown argument '" + arguments.front() + "'; see --help");
    return RunTour(ReadTourRequest(std::span(arguments).subspan(1)), program);
}

} // namespace

int main(int count, char** arguments)
{
    // Installed before any QApplication exists, so that what Qt says while starting is filtered
    // too.
    qInstallMessageHandler(ReportQtMessage);
    try {
        return Run({arguments + 1, arguments + count}, arguments[0]);
    } catch (const fs::filesystem_error& error) {
        std::cerr << "quillon-workbench: cannot write to " << error.path1() << ": " << error.code().message() << '\n';
    } catch (const std::invalid_argument& error) {
        std::cerr << "quillon-workbench: " << error.what() << '\n';
    }
    // Reached only from the handlers above, as Run's own status has already been returned.
    return kBadRequest;
}
