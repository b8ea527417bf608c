/* Starts a program and reports how long it took until one of its windows was mapped on the X
 * server, then its resident memory two seconds later, and ends it.
 *   map_time PROGRAM [ARGUMENT...]   prints "MILLISECONDS RSS-KIB"
 * The connection to the server is made before the clock starts, and the server is asked every
 * half millisecond, so the figure is the program's own start-up. Without a window manager the
 * program's top-level windows are children of the root window and carry _NET_WM_PID.
 * MAP_TIME_SETTLE_SECONDS sets the wait before the memory is read (2 unless told; 0 for quick
 * start-up comparisons). */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int window_pid(Display* display, Window window, Atom pid_atom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int pid = -1;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != NULL && count == 1 && format == 32) {
        pid = (int)*(unsigned long*)data;
    }
    if (data != NULL) {
        XFree(data);
    }
    return pid;
}

static int has_mapped_window(Display* display, pid_t pid, Atom pid_atom) {
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    int found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return 0;
    }
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && window_pid(display, children[i], pid_atom) == pid) {
            found = 1;
        }
    }
    if (children != NULL) {
        XFree(children);
    }
    return found;
}

static long rss_kib(pid_t pid) {
    char path[64], line[256];
    long rss = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (status == NULL) {
        return -1;
    }
    while (fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, "VmRSS:", 6) == 0) {
            rss = strtol(line + 6, NULL, 10);
        }
    }
    fclose(status);
    return rss;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: map_time PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "map_time: cannot open the display\n");
        return 1;
    }
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    pid_t pid;
    const double started = now_ms();
    if (posix_spawnp(&pid, argv[1], NULL, NULL, argv + 1, environ) != 0) {
        fprintf(stderr, "map_time: cannot start %s\n", argv[1]);
        return 1;
    }
    double mapped = -1;
    while (now_ms() - started < 20000) {
        if (has_mapped_window(display, pid, pid_atom)) {
            mapped = now_ms();
            break;
        }
        usleep(500);
    }
    if (mapped < 0) {
        fprintf(stderr, "map_time: %s showed no window\n", argv[1]);
        kill(pid, SIGTERM);
        waitpid(pid, NULL, 0);
        return 1;
    }
    const char* settle = getenv("MAP_TIME_SETTLE_SECONDS");
    sleep(settle != NULL ? (unsigned)strtoul(settle, NULL, 10) : 2u);
    const long rss = rss_kib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    printf("%.1f %ld\n", mapped - started, rss);
    return 0;
}
