// A mouse for tests under a wlroots compositor, through the virtual-pointer protocol. It reads one
// command a line from its input and answers "ok" once the compositor has taken it:
//   move X Y W H      the pointer to (X, Y) of a layout W x H
//   press B, release B    button B: 1 left, 2 middle, 3 right
// It prints "ready" when the seat has its pointer; the pointer lives as long as this program.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0) {
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  }
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// Linux's codes of the left, middle and right buttons.
static int button_code(int button) {
  static const int codes[] = {0x110, 0x112, 0x111};
  return button >= 1 && button <= 3 ? codes[button - 1] : -1;
}

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "virtual_pointer: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (seat == NULL || manager == NULL) {
    fprintf(stderr, "virtual_pointer: the compositor offers no seat or no virtual pointers\n");
    return 1;
  }
  struct zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  if (wl_display_roundtrip(display) < 0) return 1;
  puts("ready");
  fflush(stdout);

  char line[128];
  while (fgets(line, sizeof line, stdin) != NULL) {
    unsigned x, y, w, h;
    int button;
    if (sscanf(line, "move %u %u %u %u", &x, &y, &w, &h) == 4) {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, w, h);
    } else if (sscanf(line, "press %d", &button) == 1 && button_code(button) >= 0) {
      zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)button_code(button),
                                     WL_POINTER_BUTTON_STATE_PRESSED);
    } else if (sscanf(line, "release %d", &button) == 1 && button_code(button) >= 0) {
      zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)button_code(button),
                                     WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
      fprintf(stderr, "virtual_pointer: cannot read \"%s\"\n", strtok(line, "\n"));
      return 1;
    }
    // Qt holds a pointer event until the frame that ends it.
    zwlr_virtual_pointer_v1_frame(pointer);
    if (wl_display_roundtrip(display) < 0) return 1;
    puts("ok");
    fflush(stdout);
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
