/* Starts a program on the current X display and prints two figures: the seconds from its
 * start until it maps a top-level window, and its resident set size in KiB one second after
 * that, once idle. Needs a display without a window manager, where top-level windows are
 * children of the root window. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static long RssKib(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (f == NULL) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, f) != NULL) {
    if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, NULL, 10);
  }
  fclose(f);
  return kib;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "cannot connect to the X display\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const double start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double mapped = -1;
  xcb_generic_event_t* event;
  while (mapped < 0 && (event = xcb_wait_for_event(c)) != NULL) {
    if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
        !((xcb_map_notify_event_t*)event)->override_redirect) {
      mapped = Now() - start;
    }
    free(event);
  }
  sleep(1);
  const long rss = RssKib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  xcb_disconnect(c);
  printf("%.6f %ld\n", mapped, rss);
  return mapped < 0;
}
