// The print dialog stays above the story's window: it is transient for it.
// Needs an X display (scripts/with-x.sh gives one); skipped without.
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/PrintJobService.h"
#include "platform/print/PrintDialog.h"

#include <gtest/gtest.h>

// After gtest: X11's headers define macros (None) that gtest's names clash with.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cstdlib>

namespace {

struct Seen {
    bool dialog = false;
    unsigned long transientFor = 0;
};

// The window a toplevel is transient for, from its WM_TRANSIENT_FOR.
unsigned long transientFor(GtkWidget* window) {
    GdkAtom type;
    gint format = 0, length = 0;
    guchar* data = nullptr;
    unsigned long parent = 0;
    if (gdk_property_get(gtk_widget_get_window(window), gdk_atom_intern_static_string("WM_TRANSIENT_FOR"),
                         gdk_atom_intern_static_string("WINDOW"), 0, 1, FALSE, &type, &format, &length, &data) &&
        data && format == 32 && length >= int(sizeof(long)))
        parent = *reinterpret_cast<unsigned long*>(data);
    g_free(data);
    return parent;
}

// Once the dialog shows, notes what it is transient for and cancels it.
gboolean inspectAndCancel(gpointer data) {
    auto& seen = *static_cast<Seen*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        if (!GTK_IS_PRINT_UNIX_DIALOG(w->data) || !gtk_widget_get_mapped(GTK_WIDGET(w->data))) continue;
        seen.dialog = true;
        seen.transientFor = transientFor(GTK_WIDGET(w->data));
        gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
    }
    g_list_free(windows);
    return seen.dialog ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

} // namespace

TEST(PrintDialog, StaysAboveTheStorysWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    platform::Runtime rt{{FIXTURES_DIR, 100, 100, 24}};

    // A first job, without a parent, sets GTK up; it is cancelled.
    Seen first;
    const guint watch = g_timeout_add(50, inspectAndCancel, &first);
    platform::usePrintDialog(rt);
    EXPECT_EQ(rt.services().printJobs().start("first"), nullptr);
    if (!first.dialog) {
        g_source_remove(watch);
        // GTK is set up once per process: a test before this one did it without a display.
        GTEST_SKIP() << "GTK was set up without a display earlier in this process";
    }
    EXPECT_EQ(first.transientFor, 0u);

    // The story's window: any X11 window of the process.
    GtkWidget* story = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(story);
    ASSERT_TRUE(GDK_IS_X11_WINDOW(gtk_widget_get_window(story)));
    const unsigned long storyId = gdk_x11_window_get_xid(gtk_widget_get_window(story));

    Seen second;
    g_timeout_add(50, inspectAndCancel, &second);
    platform::usePrintDialog(rt, storyId);
    EXPECT_EQ(rt.services().printJobs().start("second"), nullptr);
    ASSERT_TRUE(second.dialog);
    EXPECT_EQ(second.transientFor, storyId);
    gtk_widget_destroy(story);
}
