#pragma once
#include "hostforapp/debug/Button1.h"
#include "hostforapp/debug/MarkerPoint.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/TextField.h"
#include "platform/core/display/TimelineDef.h"
#include "platform/core/values/Value.h"
#include "tools/debug/DebugButtons.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostforapp {

// The host package's developer panel: hidden at first, it lists buttons and
// label buttons from its top and reports their clicks (and the pointer
// entering and leaving a button) by name; it also keeps named markers,
// placed anywhere in the display tree, and named text fields on the panel.
class TestBox {
public:
    using NameCallback = std::function<void(const std::string& name)>;

    using LabelEntry = tools::DebugButtons<Button1>::LabelEntry;
    struct MarkerEntry {
        std::string id;
        std::shared_ptr<MarkerPoint> marker;
    };
    struct TextFieldEntry {
        std::string id;
        std::shared_ptr<platform::TextField> textfield;
    };

    // The panel goes into `container`, hidden.
    explicit TestBox(const platform::ContainerPtr& container, platform::Value parameters = {});
    ~TestBox();
    TestBox(const TestBox&) = delete;
    TestBox& operator=(const TestBox&) = delete;

    // The first marker of that id, or null.
    std::shared_ptr<MarkerPoint> getMarker(const std::string& id) const;
    // Forgets every marker of that id, or every marker without one; the
    // markers stay where they were placed.
    void removeMarker(const std::optional<std::string>& id = std::nullopt);
    // A new marker at (x, y) in `container`, kept under `id` (ids may repeat).
    std::shared_ptr<MarkerPoint> addMarker(const std::string& id, const platform::ContainerPtr& container,
                                           double x = 0, double y = 0);

    // The first text field of that id, or null.
    std::shared_ptr<platform::TextField> getTextField(const std::string& id) const;
    // A new multiline text field on the panel at x 200, 600 by 200, no border.
    std::shared_ptr<platform::TextField> addTextField(const std::string& id);

    // One small button per label, named after it, 16 pixels apart from the
    // top; a click calls onLabelClick with the name. Replaces the label
    // buttons before.
    void setLabelsList(const std::vector<platform::FrameLabel>& labels);
    // One button per record of the list (`label`, `name`), 31 pixels apart
    // from the top; a click calls onClick, the pointer entering and leaving
    // onRollOver and onRollOut, with the name; each record's `btn` is set.
    // The buttons before leave the panel and their handlers are unhooked.
    void setButtons(const platform::Value& list);
    // The first record of the button list with that `name`, or null.
    platform::Value getButtonByName(const std::string& name) const;

    bool visible() const { return _panel->visible(); }
    void setVisible(bool on) { _panel->setVisible(on); }

    NameCallback onClick;
    NameCallback onRollOver;
    NameCallback onRollOut;
    NameCallback onLabelClick;

    const platform::MovieClipPtr& panel() const { return _panel; }
    const std::vector<LabelEntry>& labels() const { return _columns.labels(); }
    const std::vector<MarkerEntry>& markers() const { return _markers; }
    const std::vector<TextFieldEntry>& textfields() const { return _textfields; }

private:
    platform::MovieClipPtr _panel;
    platform::Value _parameters;
    std::vector<MarkerEntry> _markers;
    std::vector<TextFieldEntry> _textfields;
    tools::DebugButtons<Button1> _columns{_panel};
};

} // namespace hostforapp
