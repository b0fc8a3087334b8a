// Measures, from outside, how long programs take from their start to their
// first frame on an X server, and their peak memory until then.
//
//   startup-watch ROUNDS PROGRAM BASELINE
//
// Each round starts both programs one after the other, in alternating order.
// A program's first frame is the first time its top-level window, once mapped,
// holds more than its background colour (seen through the DAMAGE extension,
// then read back). Its peak memory is its maximum resident set when it is
// stopped right after. Prints one line per start, then the medians and the
// median of the per-round time ratios.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double milliseconds;
    long peakKiB;
};

// Windows come and go while they are watched; requests on one that is gone, or
// that cannot be drawn in, fail harmlessly.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "startup-watch: %s\n", what);
    std::exit(2);
}

// True once the window shows more than one colour.
bool Drawn(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < image->height && !varied; y += 2) {
        for (int x = 0; x < image->width && !varied; x += 2) varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
}

Start Measure(Display* display, int damageEvent, const char* program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // drop what came before

    const auto started = Clock::now();
    const pid_t child = fork();
    if (child < 0) Die("fork failed");
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    std::set<Window> mapped;
    std::vector<Damage> damages;
    double milliseconds = -1;
    while (milliseconds < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xcreatewindow.window, &attributes) &&
                attributes.c_class == InputOutput) {
                damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
            }
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
            if (Drawn(display, event.xmap.window)) {
                milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            if (mapped.count(damage.drawable) && Drawn(display, damage.drawable)) {
                milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) Die("the program ended before showing a frame");
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return {milliseconds, usage.ru_maxrss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) Die("usage: startup-watch ROUNDS PROGRAM BASELINE");
    const int rounds = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) Die("cannot open the display");
    XSetErrorHandler(IgnoreErrors);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) Die("the X server has no DAMAGE extension");

    Measure(display, damageEvent, argv[2]);  // once each to warm the caches
    Measure(display, damageEvent, argv[3]);

    std::vector<double> ratios, programMs, baselineMs, programKiB, baselineKiB;
    for (int round = 0; round < rounds; ++round) {
        Start program{}, baseline{};
        if (round % 2 == 0) {
            program = Measure(display, damageEvent, argv[2]);
            baseline = Measure(display, damageEvent, argv[3]);
        } else {
            baseline = Measure(display, damageEvent, argv[3]);
            program = Measure(display, damageEvent, argv[2]);
        }
        std::printf("round %3d  program %7.2f ms %7ld KiB  baseline %7.2f ms %7ld KiB\n", round,
                    program.milliseconds, program.peakKiB, baseline.milliseconds, baseline.peakKiB);
        ratios.push_back(program.milliseconds / baseline.milliseconds);
        programMs.push_back(program.milliseconds);
        baselineMs.push_back(baseline.milliseconds);
        programKiB.push_back(static_cast<double>(program.peakKiB));
        baselineKiB.push_back(static_cast<double>(baseline.peakKiB));
    }
    std::printf("median first frame: program %.2f ms, baseline %.2f ms\n", Median(programMs), Median(baselineMs));
    std::printf("median time ratio: %.3f\n", Median(ratios));
    std::printf("median peak memory: program %.0f KiB, baseline %.0f KiB, difference %+.0f KiB\n",
                Median(programKiB), Median(baselineKiB), Median(programKiB) - Median(baselineKiB));
    XCloseDisplay(display);
    return 0;
}
