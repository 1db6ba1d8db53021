// Times one start of a program on an X display: from just before the program
// is executed to the first picture its top-level window shows.
//
// The probe watches the root window for new top-level windows (SubstructureNotify)
// and asks the server's DAMAGE extension to report every drawing into each of
// them. The first drawing into a mapped window whose _NET_WM_PID is the
// program's is its first frame: the pixels the user sees. A window's own
// background is never drawn by the server here (the toolkit creates its windows
// without one), so the figure is the toolkit's first flush of a painted window,
// not the moment the window manager maps an empty frame. The time the window
// was mapped is reported beside it.
//
// "startup_probe [--events] [--timeout-ms N] program [arguments]" runs the
// program in the current directory, prints "first-frame <ms> mapped <ms>
// size <w>x<h> cpu <ms>", then ends the program; cpu is the processor time the
// program's threads had used by its first frame, which a busy machine does not
// stretch as it stretches the elapsed time. --events also lists every map and
// drawing of the program's windows until the program has been quiet for 300 ms.
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The DAMAGE requests and event this probe uses (no client library is needed
// for three fixed layouts).
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr std::uint8_t kQueryVersion = 0, kCreate = 1;
constexpr std::uint8_t kReportRawRectangles = 0;

struct QueryVersionRequest {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t clientMajor, clientMinor;
};
struct CreateRequest {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t damage, drawable;
    std::uint8_t level, pad[3];
};
struct DamageNotifyEvent {
    std::uint8_t responseType, level;
    std::uint16_t sequence;
    std::uint32_t drawable, damage, timestamp;
    std::int16_t x, y, width, height;
    std::int16_t geometryX, geometryY, geometryWidth, geometryHeight;
};

template <class Request>
unsigned SendRequest(xcb_connection_t* c, Request& request, std::uint8_t opcode, bool isVoid) {
    const xcb_protocol_request_t header{1, &damageExtension, opcode, std::uint8_t(isVoid ? 1 : 0)};
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    return xcb_send_request(c, isVoid ? 0 : XCB_REQUEST_CHECKED, parts + 2, &header);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process id a window says it belongs to, or 0.
std::uint32_t WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// Processor time in milliseconds that all threads of `pid` have run so far
// (from the scheduler's statistics), or -1 where they cannot be read.
double ProcessorMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    double total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double runNs = 0;
        if (stat >> runNs) total += runNs / 1e6;
    }
    closedir(dir);
    return total;
}

struct Watched {
    std::uint32_t pid = 0;
    bool pidKnown = false;
    bool mapped = false;
};

int Usage() {
    std::fprintf(stderr, "usage: startup_probe [--events] [--timeout-ms N] program [arguments]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool listEvents = false;
    double timeoutMs = 10000;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "--events") == 0) {
            listEvents = true;
        } else if (std::strcmp(argv[first], "--timeout-ms") == 0 && first + 1 < argc) {
            timeoutMs = std::atof(argv[++first]);
        } else {
            return Usage();
        }
    }
    if (first >= argc) return Usage();

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &damageExtension);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startup_probe: the display has no DAMAGE extension\n");
        return 1;
    }
    QueryVersionRequest version{0, 0, 0, 1, 1};
    std::free(xcb_wait_for_reply(c, SendRequest(c, version, kQueryVersion, false), nullptr));
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    if (child < 0) return 1;

    std::map<xcb_window_t, Watched> windows;
    double mappedMs = -1, frameMs = -1, frameCpuMs = -1, lastEventMs = -1;
    int frameWidth = 0, frameHeight = 0;
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        const double now = NowMs();
        if (now - start > timeoutMs) break;
        if (frameMs >= 0 && (!listEvents || now - lastEventMs > 300)) break;
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) break;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        const double at = NowMs() - start;
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root) {
                windows[created->window];
                const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, &mask);
                CreateRequest request{
                    0, 0, 0, xcb_generate_id(c), created->window, kReportRawRectangles, {}};
                SendRequest(c, request, kCreate, true);
                xcb_flush(c);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            auto found = windows.find(mapped->window);
            if (found != windows.end() && mapped->event == mapped->window) {
                Watched& w = found->second;
                if (!w.pidKnown) w.pid = WindowPid(c, mapped->window, pidAtom);
                w.pidKnown = true;
                w.mapped = true;
                if (w.pid == std::uint32_t(child)) {
                    if (mappedMs < 0) mappedMs = at;
                    if (listEvents)
                        std::printf("%8.1f ms  window %#x mapped\n", at, mapped->window);
                    lastEventMs = at + start;
                }
            }
        } else if (type == damage->first_event) {
            const auto* drawn = reinterpret_cast<DamageNotifyEvent*>(event);
            auto found = windows.find(drawn->drawable);
            if (found != windows.end()) {
                Watched& w = found->second;
                if (!w.pidKnown) w.pid = WindowPid(c, drawn->drawable, pidAtom);
                w.pidKnown = true;
                if (w.pid == std::uint32_t(child)) {
                    if (listEvents)
                        std::printf("%8.1f ms  window %#x drawn %dx%d+%d+%d of %dx%d\n", at,
                                    drawn->drawable, drawn->width, drawn->height, drawn->x,
                                    drawn->y, drawn->geometryWidth, drawn->geometryHeight);
                    if (frameMs < 0 && w.mapped) {
                        frameMs = at;
                        frameCpuMs = ProcessorMs(child);
                        frameWidth = drawn->geometryWidth;
                        frameHeight = drawn->geometryHeight;
                    }
                    lastEventMs = at + start;
                }
            }
        }
        std::free(event);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    if (frameMs < 0) {
        std::fprintf(stderr, "startup_probe: no frame from %s within %.0f ms\n", argv[first],
                     timeoutMs);
        return 1;
    }
    std::printf("first-frame %.1f mapped %.1f size %dx%d cpu %.1f\n", frameMs, mappedMs, frameWidth,
                frameHeight, frameCpuMs);
    return 0;
}
