// startup-timer: starts a program again and again and measures, for each start, the time from the
// process start to the mapping of its window with the given title on the X display, and the process's
// peak memory (the program is ended right after its window appears).
//
//   startup-timer TITLE WORKDIR -- PROGRAM [ARGS...]
// Prints one line per run: "<milliseconds> <peak kilobytes>".

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

bool hasTitle(Display *display, Window window, const std::string &title)
{
    char *name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = title == name;
        XFree(name);
    }
    if (match)
        return true;
    // A title outside Latin-1 ("Slaptažodis") is found in the UTF-8 name.
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        match = type == utf8 && format == 8 && title == std::string(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return match;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5 || std::string(argv[3]) != "--") {
        std::fprintf(stderr, "usage: startup-timer TITLE WORKDIR -- PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const char *workdir = argv[2];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup-timer: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(workdir) != 0)
            _exit(127);
        execv(argv[4], argv + 4);
        _exit(127);
    }
    bool shown = false;
    const auto deadline = start + std::chrono::seconds(60);
    while (!shown && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && hasTitle(display, event.xmap.window, title)) {
                shown = true;
                break;
            }
        }
        if (!shown) {
            int status;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "startup-timer: the program ended before showing its window\n");
                return 1;
            }
            usleep(200);
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    kill(child, SIGKILL);
    int status;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    if (!shown) {
        std::fprintf(stderr, "startup-timer: no window titled %s within 60 s\n", title.c_str());
        return 1;
    }
    std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
