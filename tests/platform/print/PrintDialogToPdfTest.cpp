// The print dialog opened and answered as a user would: the printer "Print
// to File" chosen with a PDF file, Print pressed; the page drawn reaches the
// file. Needs an X display (scripts/with-x.sh gives one); skipped without.
#include "support/ScratchDir.h"
#include "support/TestRuntime.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/services/PrintJob.h"
#include "platform/print/PrintDialog.h"

#include <gtest/gtest.h>

// After gtest: X11's headers define macros (None) that gtest's names clash with.
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <poppler.h>

#include <cstdlib>
#include <string>

namespace {

struct Answer {
    std::string uri;
    bool settingsGiven = false;
    bool answered = false;
    int ticks = 0;
};

bool isFilePrinter(GtkPrinter* printer) {
    return printer && gtk_printer_is_virtual(printer) && gtk_printer_accepts_pdf(printer);
}

// Chooses the file printer with the PDF file in the open dialog, then
// presses Print once the dialog shows that printer as chosen.
gboolean answerDialog(gpointer data) {
    auto& answer = *static_cast<Answer*>(data);
    if (++answer.ticks > 400) return G_SOURCE_REMOVE; // 20 s: the test fails on its own
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        if (!GTK_IS_PRINT_UNIX_DIALOG(w->data) || !gtk_widget_get_mapped(GTK_WIDGET(w->data))) continue;
        auto* dialog = GTK_PRINT_UNIX_DIALOG(w->data);
        if (!answer.settingsGiven) {
            GtkPrintSettings* settings = gtk_print_settings_new();
            gtk_print_settings_set_printer(settings, "Print to File");
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, answer.uri.c_str());
            gtk_print_unix_dialog_set_settings(dialog, settings);
            g_object_unref(settings);
            answer.settingsGiven = true;
        } else if (isFilePrinter(gtk_print_unix_dialog_get_selected_printer(dialog))) {
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
            answer.answered = true;
        }
    }
    g_list_free(windows);
    return answer.answered ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

} // namespace

TEST(PrintDialog, AnsweredWithTheFilePrinterPrintsThePagesIntoAPdf) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    testsupport::ScratchDir dir;
    const auto pdf = dir.path() / "story.pdf";
    TestRuntime rt{{FIXTURES_DIR, 400, 300, 24}};
    platform::usePrintDialog(rt);

    Answer answer;
    answer.uri = "file://" + pdf.string();
    g_timeout_add(50, answerDialog, &answer);
    platform::PrintJob job(rt.services().printJobs(), "Lila et Caramel");
    ASSERT_TRUE(job.start()) << "the dialog was not answered with a printer";
    EXPECT_TRUE(answer.answered);

    auto page = std::make_shared<platform::Sprite>();
    page->graphics().beginFill(0xCC2200);
    page->graphics().drawRect(0, 0, 200, 100);
    page->graphics().endFill();
    job.addPage(*page, std::nullopt);
    job.addPage(*page, std::nullopt);
    job.send();

    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no file at " << pdf;
    GError* error = nullptr;
    PopplerDocument* doc = poppler_document_new_from_file(answer.uri.c_str(), nullptr, &error);
    ASSERT_TRUE(doc) << (error ? error->message : "unreadable PDF");
    EXPECT_EQ(poppler_document_get_n_pages(doc), 2);
    g_object_unref(doc);
}
