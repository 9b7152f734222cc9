// quillon-random-user: plays random steps on the sample commands, and stops at the first broken promise.

#include "workbench/user/random/RandomUser.h"
#include "workbench/user/random/Referee.h"

#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <deque>

namespace {

// A step is noted first and the oldest dropped after, so the report holds the last 40.
constexpr std::size_t kStepsReported = 40;
constexpr unsigned kSecondsOfAHang = 60;
/// The census is checked in full each time that the workbench closes.
constexpr long kStepsInOneSitting = 500;

// Global, as the step counter and list below are, because a signal handler gets no other way to
// them.
struct Options
{
    unsigned seed = 1;
    long steps = 10000;
    bool verbose = false;
} options;

// Counts through all sittings and is not reset between them.
long stepNumber = 0;
std::deque<std::string> lastSteps;

void Report(const char* finding)
{
    std::fprintf(stderr, "\nThe last steps:\n");
    for (const std::string& step : lastSteps)
        std::fprintf(stderr, "  %s\n", step.c_str());
    std::fprintf(stderr, "Seed %u, step %ld: %s\n", options.seed, stepNumber, finding);
}

/// The process is lost by now, so it is worth the risk of printing from a signal handler.
void ReportSignal(int signal)
{
    Report(signal == SIGALRM ? "a hang" : "a crash or a sanitizer's report");
    // Leaves without running destructors, which could hang or crash again in a broken process.
    _exit(1);
}

void CatchSignals()
{
    // With the address sanitizer, SIGSEGV and SIGFPE stay with it: it prints its own report first
    // and then aborts, which arrives here as SIGABRT.
    std::signal(SIGALRM, ReportSignal);
    std::signal(SIGABRT, ReportSignal);
#ifndef __SANITIZE_ADDRESS__
    std::signal(SIGSEGV, ReportSignal);
    std::signal(SIGFPE, ReportSignal);
#endif
}

void Note(const std::string& step)
{
    lastSteps.push_back(std::to_string(stepNumber) + ". " + step);
    if (options.verbose)
        std::fprintf(stderr, "%s\n", lastSteps.back().c_str());
    if (lastSteps.size() > kStepsReported)
        lastSteps.pop_front();
}

void PlaySitting(unsigned seed, long lastStep, Referee::Tallies& tallies)
{
    Workbench workbench;
    User user(workbench);
    Referee referee(user, tallies);
    RandomUser random(user, seed);
    std::string step;
    // The words are noted before the action is taken, so a crash finds its own step at the end of
    // the list. The referee gets the same words afterwards.
    random.beforeStep = [&](const std::string& words) { Note(step = words); };
    while (stepNumber < lastStep) {
        ++stepNumber;
        // Each call replaces the alarm before it, so the limit is for one step; the last one of a
        // sitting also covers the closing.
        alarm(kSecondsOfAHang);
        random.Step();
        // The result can be ignored, as no window shows this workbench.
        referee.AfterStep(step);
    }
    // Noted while the workbench still stands: it is destroyed on return, and a failure there is
    // then reported under this step.
    Note("Close the workbench");
}

void Play(Referee::Tallies& tallies)
{
    // Each sitting gets its own seed, drawn from the one given, so that one number repeats the
    // whole run.
    std::mt19937 seeds(options.seed);
    while (stepNumber < options.steps) {
        const ZOLCensus before = ZOLCensus::Take();
        // With 1200 steps, the sittings end at steps 500, 1000 and 1200.
        PlaySitting(seeds(), std::min(options.steps, stepNumber + kStepsInOneSitting), tallies);
        ZOLResetCore();
        if (const std::string left = ZOLCensus::Take().ChangesSince(before); !left.empty())
            throw std::runtime_error("left behind by the closed workbench: " + left);
    }
}

// Takes the text only as a whole: "12x", an empty text, a number out of range and a missing
// argument are all refused.
template <class Number>
bool ReadNumber(const char* text, Number& number)
{
    const std::string_view digits = text ? text : "";
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end();
}

// The argument list ends with a null pointer. A "--seed" in last place hands that null to
// ReadNumber, which refuses it, so the loop does not run past the end.
bool ReadOptions(char** argument)
{
    for (; *argument; ++argument) {
        const std::string_view name = *argument;
        if (name == "--verbose")
            options.verbose = true;
        else if (!(name == "--seed" && ReadNumber(*++argument, options.seed)) &&
                 !(name == "--steps" && ReadNumber(*++argument, options.steps)))
            return false;
    }
    return true;
}

} // namespace

// The sanitizers end by abort, so that their report is followed by the steps that led to it.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int, char** arguments)
{
    if (!ReadOptions(arguments + 1)) {
        std::fprintf(stderr, "Usage: quillon-random-user [--seed N] [--steps N] [--verbose]\n");
        // 2 is for a wrong call, 1 for a finding.
        return 2;
    }
    CatchSignals();
    Referee::Tallies tallies;
    try {
        Play(tallies);
    } catch (const std::exception& finding) {
        Report(finding.what());
        return 1;
    }

    std::printf("%-44s %8s %8s %9s\n", "Command", "started", "OK", "cancelled");
    for (const auto& [name, tally] : tallies)
        std::printf("%-44s %8ld %8ld %9ld\n", name.c_str(), tally.started, tally.validated, tally.cancelled);
    std::printf("Seed %u: %ld steps, no finding.\n", options.seed, stepNumber);
}
