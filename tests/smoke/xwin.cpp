// A small window-manager stand-in for the smoke test: finds a top-level window by its exact
// title and asks it to close through the WM_DELETE_WINDOW protocol, as a window manager's
// close button does.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "tests/smoke/x11_window.h"

namespace {

bool Mapped(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// A mapped window with exactly that title, at the top or, where a window manager has put the
// programs' windows into frames of its own, inside one.
Window Find(Display* display, Window under, const std::string& title) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    if (!Mapped(display, children[i])) continue;
    if (x11::Title(display, children[i]) == title)
      found = children[i];
    else
      found = Find(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

// A digest of what the window shows now, which changes as its picture does.
unsigned long long Digest(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                            unsigned(attributes.height), AllPlanes, ZPixmap);
  if (!image) return 0;
  unsigned long long digest = 1469598103934665603ull;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      digest = (digest ^ XGetPixel(image, x, y)) * 1099511628211ull;
  XDestroyImage(image);
  return digest;
}

// xwin wait TITLE SECONDS: waits until a mapped program window has exactly that title.
// xwin close TITLE SECONDS: waits for it, then asks it to close.
// xwin digest TITLE SECONDS: waits for it, then prints a digest of its picture.
int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "wait") != 0 && std::strcmp(argv[1], "close") != 0 &&
                    std::strcmp(argv[1], "digest") != 0)) {
    std::fprintf(stderr, "usage: xwin wait|close|digest TITLE SECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xwin: cannot open the display\n");
    return 2;
  }
  const std::string title = argv[2];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
  Window window = 0;
  while (!(window = Find(display, DefaultRootWindow(display), title))) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "xwin: no window titled \"%s\" appeared\n", title.c_str());
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (std::strcmp(argv[1], "close") == 0) x11::AskToClose(display, window);
  if (std::strcmp(argv[1], "digest") == 0)
    std::printf("%016llx\n", Digest(display, window));
  else
    std::printf("0x%lx\n", window);
  XCloseDisplay(display);
  return 0;
}
