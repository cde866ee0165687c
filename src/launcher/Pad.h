#pragma once
#include <memory>

namespace launcher {

// The launcher-side pad, through which the controller folds the pad and
// refreshes it without knowing the widget. This base does nothing, and its
// visibility always reads false.
class Pad {
public:
    virtual ~Pad() = default;
    virtual void close() {}
    virtual void refresh() {}
    virtual void open() {}
    virtual bool visible() const { return false; }
    virtual void setVisible(bool) {}
};

using PadPtr = std::shared_ptr<Pad>;

} // namespace launcher
