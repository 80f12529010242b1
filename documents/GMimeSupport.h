#pragma once
// What both readers of mail files need from GMime: its headers, one initialisation per
// process and an owner of a GObject reference.
#include <mutex>

// GMime and GLib name a struct member "signals"; keep Qt's keyword macro out of its headers.
#undef signals
#include <gmime/gmime.h>
#define signals Q_SIGNALS

namespace documents {

inline void InitGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <typename T>
struct GRef {
    T* p = nullptr;
    explicit GRef(T* object) : p(object) {}
    ~GRef() {
        if (p) g_object_unref(p);
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
};

}  // namespace documents
