#include "workbench/user/Journey.h"
#include "workbench/window/MainWindow.h"
#include "workbench/window/Theme.h"
#include "workbench/window/Tour.h"

#include <QApplication>

#include <iostream>
#include <span>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kJourneyFailed = 1;
constexpr int kBadRequest = 2;

constexpr const char* kHelp = R"(Usage: ./run.sh                             open the workbench on its built-in part
       ./run.sh tour [NAME...] [--out DIR]  play journeys through the window, offscreen
       ./run.sh tour --list                 print the names of the journeys
       ./run.sh --help

The tour plays the named journeys, or all of them, and saves a picture of each step as DIR/NAME/NN-step.png; DIR is
build/tour unless given. It exits with 1 when a journey fails, and with 2 when it cannot do what was asked.

In the window: click to pick, in the viewer or in the tree; double-click a feature to edit it; right-click a field for
its menu. Drag with the right button to orbit and with the middle one (or Shift and the right one) to pan; the wheel
zooms. Enter is OK, Escape is Cancel, Ctrl+Z and Ctrl+Y undo and redo.
)";

struct TourRequest
{
    std::vector<std::string> journeys;
    fs::path folder = QUILLON_TOUR_FOLDER;
    bool listOnly = false;
};

TourRequest ReadTourRequest(std::span<const std::string> arguments)
{
    TourRequest request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--list") {
            request.listOnly = true;
        } else if (*argument == "--out") {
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
    if (request.journeys.empty()) {
        for (const auto& [name, journey] : Journey::All())
            request.journeys.push_back(name);
    }
    return request;
}

/// Qt complains of what an offscreen window has no need of.
void ReportQtMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.contains("propagateSizeHints") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

int RunTour(const TourRequest& request, char* program)
{
    if (request.listOnly) {
        for (const std::string& name : request.journeys)
            std::cout << name << '\n';
        return 0;
    }
    fs::create_directories(request.folder);
    if (access(request.folder.c_str(), W_OK) != 0)
        throw fs::filesystem_error("", request.folder, std::error_code(errno, std::generic_category()));

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 1;
    QApplication application(count, &program);
    Theme::Apply(application);
    return PlayTour(request.journeys, request.folder) ? 0 : kJourneyFailed;
}

int RunWindow(char* program)
{
    int count = 1;
    QApplication application(count, &program);
    Theme::Apply(application);
    Workbench workbench;
    User user(workbench);
    MainWindow window(user);
    window.HandOverToPerson();
    window.show();
    return QApplication::exec();
}

bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

int Run(const std::vector<std::string>& arguments, char* program)
{
    if (std::ranges::any_of(arguments, [](const std::string& word) { return word == "--help" || word == "-h"; })) {
        std::cout << kHelp;
        return 0;
    }
    if (!arguments.empty()) {
        if (arguments.front() != "tour")
            throw std::invalid_argument("unknown argument '" + arguments.front() + "'; see --help");
        return RunTour(ReadTourRequest(std::span(arguments).subspan(1)), program);
    }
    if (HasDisplay())
        return RunWindow(program);
    std::cout << "There is no display, so the tour is played instead. Its pictures go to " QUILLON_TOUR_FOLDER "."
              << std::endl;
    return RunTour(ReadTourRequest({}), program);
}

} // namespace

int main(int count, char** arguments)
{
    qInstallMessageHandler(ReportQtMessage);
    try {
        return Run({arguments + 1, arguments + count}, arguments[0]);
    } catch (const fs::filesystem_error& error) {
        std::cerr << "quillon-workbench: cannot write to " << error.path1() << ": " << error.code().message() << '\n';
    } catch (const std::invalid_argument& error) {
        std::cerr << "quillon-workbench: " << error.what() << '\n';
    }
    return kBadRequest;
}
