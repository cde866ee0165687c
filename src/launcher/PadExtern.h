#pragma once
#include "launcher/IPad.h"
#include "launcher/Pad.h"
#include "platform/core/values/Object.h"

#include <memory>

namespace launcher {

// The launcher-side pad of a pad module: forwards to the module's widget.
// `open` does nothing (only the user's pointer opens the pad). The widget is
// held weakly: the pad module owns it.
class PadExtern : public Pad {
public:
    // A widget that is no IPad (or none) makes a pad that does nothing.
    explicit PadExtern(const platform::ObjectPtr& widget);

    void close() override;
    // The widget's refresh, only when it offers one.
    void refresh() override;
    bool visible() const override;
    void setVisible(bool visible) override;

    // The widget, while it lives.
    std::shared_ptr<IPad> widget() const { return _widget.lock(); }

private:
    std::weak_ptr<IPad> _widget;
};

} // namespace launcher
