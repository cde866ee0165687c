#pragma once

namespace launcher {

// What the launcher asks of a pad widget: fold it back, open it, show or
// hide it. A widget that can show the summary state of its handle offers
// `refresh` too (the launcher calls it each time a module is ready).
class IPad {
public:
    virtual ~IPad() = default;
    virtual void close() = 0;
    virtual void open() = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool offersRefresh() const { return false; }
    virtual void refresh() {}
};

} // namespace launcher
