// Waits for a window of the given title to be mapped on the X display and prints the
// moment (CLOCK_REALTIME nanoseconds) it was: bench/startup starts it before the program
// it times, so no polling decides when the window showed. Prints "ready" on standard
// output once it listens; exits 1 after the timeout.   map-watch TITLE [SECONDS]
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>

namespace {

// Asks for the UTF-8 name first and falls back to the older WM_NAME, returning an empty string
// when neither holds text. Each attempt waits for the server's reply.
std::string NameOf(xcb_connection_t* c, xcb_window_t w, xcb_atom_t utf8Name, xcb_atom_t utf8)
{
    for (const auto& [atom, type] : { std::pair { utf8Name, utf8 },
             std::pair { xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING) } }) {
        // The length counts 32-bit units, so at most 4,096 bytes are read. A property of another
        // type comes back with no value, which sends the loop on to the next pair.
        xcb_get_property_reply_t* r
            = xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, type, 0, 1024), nullptr);
        if (!r)
            continue;
        std::string name(static_cast<const char*>(xcb_get_property_value(r)),
            static_cast<std::size_t>(xcb_get_property_value_length(r)));
        std::free(r);
        if (!name.empty())
            return name;
    }
    return {};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return atom;
}

long long Now()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string title = argv[1];
    const int timeoutMs = (argc > 2 ? std::atoi(argv[2]) : 30) * 1000;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Substructure events on the root report the mapping of its direct children. The checked
    // request waits for the server's answer, so "ready" is printed only once the selection is in
    // force.
    xcb_void_cookie_t selected
        = xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* e = xcb_request_check(c, selected)) {
        std::free(e);
        return 1;
    }
    const xcb_atom_t utf8Name = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    std::printf("ready\n");
    // Into a pipe, standard output is block-buffered: without the flush a waiting reader would not
    // see the line.
    std::fflush(stdout);

    const long long deadline = Now() + static_cast<long long>(timeoutMs) * 1000000LL;
    pollfd fd { xcb_get_file_descriptor(c), POLLIN, 0 };
    while (Now() < deadline) {
        // Empties the queue before sleeping: waiting for a reply in NameOf can also read events
        // into xcb's memory, and poll would not wake for those.
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            // Taken before NameOf, so its round trips don't count in the printed time.
            const long long at = Now();
            xcb_window_t window = XCB_WINDOW_NONE;
            // The mask drops the top bit, which marks events sent by another client.
            if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY)
                window = reinterpret_cast<xcb_map_notify_event_t*>(ev)->window;
            std::free(ev);
            if (window != XCB_WINDOW_NONE && NameOf(c, window, utf8Name, utf8) == title) {
                std::printf("%lld\n", at);
                return 0;
            }
        }
        if (xcb_connection_has_error(c))
            return 1;
        // An arriving event ends the wait at once; the 100 ms only bound how late the deadline is
        // noticed.
        poll(&fd, 1, 100);
    }
    return 1;
}
