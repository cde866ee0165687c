#include "platform/print/PrintDialog.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/print/CairoPrintSession.h"
#include "platform/print/GtkSetup.h"
#include "platform/render/CairoHandles.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <stdexcept>

namespace platform {

namespace {

// How long send() waits for the printing system to take the job.
constexpr guint kSendWaitSeconds = 60;

// Lets GTK finish what the dialog left (its window going away).
void drainGtkEvents() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

PrintPageFormat formatOf(GtkPageSetup* setup) {
    PrintPageFormat f;
    f.paperWidth = gtk_page_setup_get_paper_width(setup, GTK_UNIT_POINTS);
    f.paperHeight = gtk_page_setup_get_paper_height(setup, GTK_UNIT_POINTS);
    f.printable = {gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS),
                   gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS),
                   gtk_page_setup_get_page_width(setup, GTK_UNIT_POINTS),
                   gtk_page_setup_get_page_height(setup, GTK_UNIT_POINTS)};
    const GtkPageOrientation o = gtk_page_setup_get_orientation(setup);
    f.orientation = (o == GTK_PAGE_ORIENTATION_LANDSCAPE || o == GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE)
                        ? PrintOrientation::Landscape
                        : PrintOrientation::Portrait;
    return f;
}

// One job on the printer (or file) chosen in the dialog: the pages go onto
// the job's own surface, one after the other, and send() hands it over.
class DialogSession : public CairoPrintSession {
public:
    DialogSession(Runtime& runtime, GObjectPtr<GtkPrintJob> job, const PrintPageFormat& format)
        : CairoPrintSession(runtime, format), _job(std::move(job)) {
        GError* error = nullptr;
        _surface = gtk_print_job_get_surface(_job.get(), &error); // owned by the job
        if (!_surface) {
            std::string why = error ? error->message : "no surface";
            if (error) g_error_free(error);
            throw std::runtime_error("print: the printer cannot take pages: " + why);
        }
        _cr.reset(cairo_create(_surface));
    }

    void send() override {
        _cr.reset();
        cairo_surface_finish(_surface);
        // The job may answer after we gave up waiting: the state it writes to
        // is shared with it and freed by whichever lets go last.
        struct Wait {
            bool done = false;
            bool timedOut = false;
            std::string error;
        };
        auto wait = std::make_shared<Wait>();
        gtk_print_job_send(
            _job.get(),
            [](GtkPrintJob*, gpointer data, const GError* error) {
                auto& w = *static_cast<std::shared_ptr<Wait>*>(data);
                if (error) w->error = error->message;
                w->done = true;
            },
            new std::shared_ptr<Wait>(wait), [](gpointer data) { delete static_cast<std::shared_ptr<Wait>*>(data); });
        // Blocking iterations, woken by the job or by the time limit.
        auto* limit = new std::shared_ptr<Wait>(wait);
        const guint timer = g_timeout_add_seconds_full(
            G_PRIORITY_DEFAULT, kSendWaitSeconds,
            [](gpointer data) {
                (*static_cast<std::shared_ptr<Wait>*>(data))->timedOut = true;
                return G_SOURCE_REMOVE;
            },
            limit, [](gpointer data) { delete static_cast<std::shared_ptr<Wait>*>(data); });
        while (!wait->done && !wait->timedOut) g_main_context_iteration(nullptr, TRUE);
        if (!wait->timedOut) g_source_remove(timer);
        if (!wait->done) throw std::runtime_error("print: the printing system did not take the job within 60 seconds");
        if (!wait->error.empty()) throw std::runtime_error("print: the job was not sent: " + wait->error);
    }

protected:
    cairo_t* beginPage() override {
        // The paper may change its orientation from one job to the next.
        if (cairo_surface_get_type(_surface) == CAIRO_SURFACE_TYPE_PDF)
            cairo_pdf_surface_set_size(_surface, format().paperWidth, format().paperHeight);
        else if (cairo_surface_get_type(_surface) == CAIRO_SURFACE_TYPE_PS)
            cairo_ps_surface_set_size(_surface, format().paperWidth, format().paperHeight);
        return _cr.get();
    }
    void endPage() override { cairo_show_page(_cr.get()); }

private:
    GObjectPtr<GtkPrintJob> _job;
    cairo_surface_t* _surface = nullptr;
    ContextPtr _cr;
};

// Makes `dialog` transient for the X11 window `parent` (a window of this
// process, not GTK's), so the window manager keeps it above that window.
// Returns the parent as GDK knows it (to be let go once the dialog is
// gone), or null: no parent, not X11, or the window is gone.
GObjectPtr<GdkWindow> stayAbove(GtkWidget* dialog, unsigned long parent) {
    GObjectPtr<GdkWindow> foreign;
    GdkDisplay* display = gtk_widget_get_display(dialog);
    if (!parent || !GDK_IS_X11_DISPLAY(display)) return foreign;
    foreign.reset(gdk_x11_window_foreign_new_for_display(display, parent));
    if (!foreign) return foreign;
    gtk_widget_realize(dialog);
    gdk_window_set_transient_for(gtk_widget_get_window(dialog), foreign.get());
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    return foreign;
}

class PrintDialogService : public PrintJobService {
public:
    PrintDialogService(Runtime& runtime, unsigned long parent) : _runtime(runtime), _parent(parent) {}

    std::unique_ptr<PrintSession> start(const std::string& title) override {
        if (!gtkAvailable()) {
            trace("print: no display for the print dialog");
            return refused();
        }
        auto* dialog = GTK_PRINT_UNIX_DIALOG(gtk_print_unix_dialog_new(title.c_str(), nullptr));
        gtk_print_unix_dialog_set_embed_page_setup(dialog, TRUE);
        gtk_print_unix_dialog_set_manual_capabilities(
            dialog, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_GENERATE_PDF | GTK_PRINT_CAPABILITY_GENERATE_PS));
        const GObjectPtr<GdkWindow> parent = stayAbove(GTK_WIDGET(dialog), _parent);
        const int answer = gtk_dialog_run(GTK_DIALOG(dialog));
        GObjectPtr<GtkPrinter> printer;
        GObjectPtr<GtkPrintSettings> settings;
        GObjectPtr<GtkPageSetup> setup;
        if (answer == GTK_RESPONSE_OK) {
            if (auto* p = gtk_print_unix_dialog_get_selected_printer(dialog)) printer.reset(GTK_PRINTER(g_object_ref(p)));
            settings.reset(gtk_print_unix_dialog_get_settings(dialog));
            setup.reset(gtk_page_setup_copy(gtk_print_unix_dialog_get_page_setup(dialog)));
        }
        gtk_widget_destroy(GTK_WIDGET(dialog));
        drainGtkEvents();
        if (answer != GTK_RESPONSE_OK || !printer) {
            trace("print: the print dialog was closed without printing");
            return refused();
        }
        GObjectPtr<GtkPrintJob> job(gtk_print_job_new(title.c_str(), printer.get(), settings.get(), setup.get()));
        return std::make_unique<DialogSession>(_runtime, std::move(job), formatOf(setup.get()));
    }

private:
    Runtime& _runtime;
    unsigned long _parent;
};

} // namespace

void usePrintDialog(Runtime& runtime, unsigned long parentX11Window) {
    runtime.services().setPrintJobs(std::make_shared<PrintDialogService>(runtime, parentX11Window));
}

} // namespace platform
