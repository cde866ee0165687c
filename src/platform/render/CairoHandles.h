#pragma once
#include <cairo.h>
#include <glib-object.h>

#include <memory>

namespace platform {

// Owning handles for the C objects of cairo and pango, so that every early
// return and exception releases them.
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoPatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
struct GObjectDeleter {
    void operator()(void* o) const { g_object_unref(o); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

// Saves the cairo state on construction and restores it on destruction.
class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : _cr(cr) { cairo_save(cr); }
    ~CairoSave() { cairo_restore(_cr); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* _cr;
};

} // namespace platform
