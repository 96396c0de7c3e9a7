// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerShell.h"

// The protocol names a parameter "namespace", a word of C++'s own, and its
// generated inline functions cast in C's way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-qual"
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client.h"
#undef namespace
#pragma GCC diagnostic pop

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

// What a registry offers that the planner uses.
struct Offered
{
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    zwlr_layer_shell_v1* shell = nullptr;
    // The bound version, capped at 4, so later calls can check which requests the compositor
    // knows; changing a surface's layer needs 2.
    uint32_t shellVersion = 0;
    bool plasma = false; // KWin's own shell: the X path is the better one there
};

// Registry callback, once per global: binds the interfaces the strips use at fixed or capped
// versions and only records the desktop-shell name. A second compositor, shm or shell announcement
// replaces the earlier binding; only the first seat is kept.
void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t version)
{
    auto* offered = static_cast<Offered*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        offered->compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        offered->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !offered->seat)
        offered->seat = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5u)));
    else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        offered->shellVersion = std::min(version, 4u);
        offered->shell = static_cast<zwlr_layer_shell_v1*>(wl_registry_bind(
            registry, name, &zwlr_layer_shell_v1_interface, offered->shellVersion));
    } else if (std::strcmp(interface, "org_kde_plasma_shell") == 0)
        offered->plasma = true;
}

// Globals going away are ignored; objects already bound stay as they are.
void Removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener{Announced, Removed};

// A buffer in shared memory, gone once the compositor has let go of it.
struct Buffer
{
    // The protocol buffer plus the mapping and its length, kept so Released can unmap them.
    wl_buffer* buffer = nullptr;
    void* data = nullptr;
    size_t size = 0;
};

// Runs when the compositor has finished reading: frees the protocol object, the mapping and the
// holder, so nothing may use a buffer after it was attached and released.
void Released(void* data, wl_buffer* buffer)
{
    auto* held = static_cast<Buffer*>(data);
    wl_buffer_destroy(buffer);
    munmap(held->data, held->size);
    delete held;
}

const wl_buffer_listener BufferListener{Released};

Buffer* NewBuffer(wl_shm* shm, int width, int height)
{
    // Four bytes a pixel for ARGB8888; a 300 by 40 strip takes 1200 bytes a row, 48000 in all.
    const int stride = width * 4;
    const size_t size = size_t(stride) * size_t(height);
    // An anonymous memory file, closed on exec; the pool hands its descriptor to the compositor.
    const int fd = memfd_create("duetide-strip", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (ftruncate(fd, off_t(size)) != 0) {
        close(fd);
        return nullptr;
    }
    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(size));
    auto* held = new Buffer{
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_ARGB8888), data,
        size};
    // The pool and the descriptor can go at once: the buffer keeps the shared memory alive for the
    // compositor, and the mapping keeps it for this side.
    wl_shm_pool_destroy(pool);
    close(fd);
    // The holder is the listener data, so Released can free all three parts.
    wl_buffer_add_listener(held->buffer, &BufferListener, held);
    return held;
}

// One desk window's layer surface.
struct Layer
{
    // QPointer, so a destroyed window reads as null in Paint and in the pointer handling.
    QPointer<QWidget> window;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* role = nullptr;
    // Set by the first configure; no buffer may be attached before it is acknowledged, so Paint
    // and Place's commit wait for it.
    bool configured = false;
};

class LayerDesk : public QObject
{
public:
    // One desk, made on first call; a failed connection caches null, so every later call returns
    // null and the public functions do nothing.
    static LayerDesk* Get()
    {
        static LayerDesk* desk = [] {
            auto* made = new LayerDesk;
            if (!made->Connected()) {
                delete made;
                return static_cast<LayerDesk*>(nullptr);
            }
            return made;
        }();
        return desk;
    }

    void Show(QWidget* window)
    {
        // Qt draws it, but maps nothing of its own: the layer surface is
        // what the compositor shows. Said before Qt would map the window.
        window->setAttribute(Qt::WA_DontShowOnScreen);
        // A window shown again reuses its surface and role; only a new window creates them.
        Layer* layer = m_byWindow.value(window);
        if (!layer) {
            layer = new Layer{window};
            layer->surface = wl_compositor_create_surface(m_offered.compositor);
            // No output is named (null), leaving the choice to the compositor; the layer follows
            // the window's stay-on-top or stay-on-bottom flag.
            layer->role = zwlr_layer_shell_v1_get_layer_surface(
                m_offered.shell, layer->surface, nullptr, LayerFor(window), "org.duetide.duetide");
            zwlr_layer_surface_v1_add_listener(layer->role, &SurfaceListener, layer);
            // Anchored top and right, so Place's margins measure from that corner.
            zwlr_layer_surface_v1_set_anchor(layer->role, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP
                                                              | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
            // Zero: moved clear of the bars and panels that reserve room.
            zwlr_layer_surface_v1_set_exclusive_zone(layer->role, 0);
            // No keyboard: sway 1.7 hands the keyboard back to a surface
            // that asked for it on demand, away from the editor a press
            // has just opened.
            m_byWindow.insert(window, layer);
            m_bySurface.insert(layer->surface, layer);
            // From here the window's moves, resizes, hides and paint requests reach eventFilter.
            window->installEventFilter(this);
        } else if (m_offered.shellVersion >= 2) {
            // Changing the layer of an existing surface needs version 2; under version 1 the first
            // layer stays.
            zwlr_layer_surface_v1_set_layer(layer->role, LayerFor(window));
        }
        // The first commit carries no buffer and asks for the configure that Configured
        // acknowledges.
        Place(layer);
        wl_surface_commit(layer->surface);
        wl_display_flush(m_display);
    }

    QRect FreeArea() const
    {
        // Before the first measurement, the whole primary screen.
        if (m_free.isEmpty())
            return QGuiApplication::primaryScreen()->geometry();
        // Taken to start at 0,0, with the size the compositor gave the measuring surface.
        return {QPoint(0, 0), m_free};
    }

    // Set by OnLayerFreeAreaChanged; run from the event loop after each change of the measured
    // size.
    std::function<void()> freeAreaChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only windows given to Show have this filter; the lookup still guards windows already
        // forgotten.
        auto* window = static_cast<QWidget*>(watched);
        Layer* layer = m_byWindow.value(window);
        if (!layer)
            return false;
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            Place(layer);
            PaintSoon();
            break;
        case QEvent::Hide:
        // Both drop the surface; showing the window again builds a new one through Show.
        case QEvent::Destroy:
            Forget(layer);
            break;
        case QEvent::UpdateRequest:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            // Anything that may change the window's look schedules one repaint of all the
            // surfaces.
            PaintSoon();
            break;
        default:
            break;
        }
        // The event is never consumed, so Qt still handles it for the unmapped window.
        return false;
    }

private:
    LayerDesk()
    {
        // A 10 ms single shot gathers a burst of resizes and update requests into one repaint of
        // every layer and one flush.
        m_paint.setSingleShot(true);
        m_paint.setInterval(10);
        connect(&m_paint, &QTimer::timeout, this, [this] {
            for (Layer* layer : std::as_const(m_byWindow))
                Paint(layer);
            wl_display_flush(m_display);
        });
    }

    bool Connected()
    {
        // A connection of its own, apart from Qt's, to the display the environment names.
        m_display = wl_display_connect(nullptr);
        if (!m_display)
            return false;
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &RegistryListener, &m_offered);
        // One round trip brings every global's announcement to Announced before the checks below.
        wl_display_roundtrip(m_display);
        // Without these three no strip can be shown, and Get deletes the desk.
        if (!m_offered.compositor || !m_offered.shm || !m_offered.shell)
            return false;
        if (m_offered.seat)
            wl_seat_add_listener(m_offered.seat, &SeatListener, this);
        MeasureFreeArea();
        auto* notifier =
            new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
        // Events on this connection are read when its socket is readable; on an error the notifier
        // is turned off and no further events arrive.
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            if (wl_display_dispatch(m_display) < 0) {
                notifier->setEnabled(false);
                qWarning("duetide: the Wayland connection for the strips was lost");
            }
        });
        // Whatever was asked between two turns of the event loop goes out.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] {
                    // Before the loop sleeps, events already read are handled and queued requests
                    // sent, so nothing waits for the next socket event.
                    wl_display_dispatch_pending(m_display);
                    wl_display_flush(m_display);
                });
        return true;
    }

    // A surface anchored to every edge, of no size of its own: the
    // compositor makes it as large as what the bars and panels leave free.
    // It is never drawn and takes no input.
    void MeasureFreeArea()
    {
        wl_surface* surface = wl_compositor_create_surface(m_offered.compositor);
        wl_region* nothing = wl_compositor_create_region(m_offered.compositor);
        // An empty input region lets every click through to what lies below.
        wl_surface_set_input_region(surface, nothing);
        wl_region_destroy(nothing);
        // On the background layer, below ordinary windows.
        m_measure = zwlr_layer_shell_v1_get_layer_surface(m_offered.shell, surface, nullptr,
                                                          ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND,
                                                          "org.duetide.duetide.measure");
        zwlr_layer_surface_v1_add_listener(m_measure, &MeasureListener, this);
        zwlr_layer_surface_v1_set_anchor(m_measure, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP
                                                        | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM
                                                        | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT
                                                        | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        zwlr_layer_surface_v1_set_exclusive_zone(m_measure, 0);
        wl_surface_commit(surface);
        m_measureSurface = surface;
        // This round trip brings the first configure, so the free size is known when Connected
        // returns.
        wl_display_roundtrip(m_display);
    }

    // Each configure is acknowledged; its width and height are the free area, since the surface is
    // anchored on all four sides with no size of its own.
    static void Measured(void* data, zwlr_layer_surface_v1* role, uint32_t serial, uint32_t width,
                         uint32_t height)
    {
        auto* desk = static_cast<LayerDesk*>(data);
        zwlr_layer_surface_v1_ack_configure(role, serial);
        const QSize free{int(width), int(height)};
        if (!desk->m_measured) {
            // Mapped once, with one clear pixel, so that it is told again
            // whenever a bar comes, goes or moves.
            desk->m_measured = true;
            if (Buffer* buffer = NewBuffer(desk->m_offered.shm, 1, 1)) {
                std::memset(buffer->data, 0, buffer->size);
                wl_surface_attach(desk->m_measureSurface, buffer->buffer, 0, 0);
            }
        }
        // Committed every time so the acknowledgement takes effect; the first commit also maps the
        // one-pixel buffer.
        wl_surface_commit(desk->m_measureSurface);
        // An unchanged size stops here, so freeAreaChanged runs only on a real change.
        if (free == desk->m_free)
            return;
        desk->m_free = free;
        if (desk->freeAreaChanged)
            QTimer::singleShot(0, desk, [desk] { desk->freeAreaChanged(); });
    }

    // Closing of the measuring surface is ignored; the last free area stays.
    static void MeasureClosed(void*, zwlr_layer_surface_v1*) {}

    static constexpr zwlr_layer_surface_v1_listener MeasureListener{Measured, MeasureClosed};

    // Stay-on-top wins when both flags are set; neither gives the top layer, above ordinary
    // windows.
    static zwlr_layer_shell_v1_layer LayerFor(const QWidget* window)
    {
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY;
        if (window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint))
            return ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM;
        return ZWLR_LAYER_SHELL_V1_LAYER_TOP;
    }

    // The window's place within the free area, said as distances from its
    // top-right corner, where the surface is anchored.
    void Place(Layer* layer)
    {
        const QRect area = FreeArea();
        const QRect placed = layer->window->geometry();
        // The surface takes the window's own size.
        zwlr_layer_surface_v1_set_size(layer->role, uint32_t(placed.width()),
                                       uint32_t(placed.height()));
        // Free area 0,0 to 1919,1079 and a window spanning x 1700 to 1899 at y 30 give a top
        // margin of 30 and a right margin of 20.
        zwlr_layer_surface_v1_set_margin(layer->role, placed.top() - area.top(),
                                         area.right() - placed.right(), 0, 0);
        // An unconfigured surface is not committed here; the pending size and margins go with the
        // next commit.
        if (layer->configured)
            wl_surface_commit(layer->surface);
    }

    void PaintSoon()
    {
        // A running timer already covers this request.
        if (!m_paint.isActive())
            m_paint.start();
    }

    void Paint(Layer* layer)
    {
        // Skips layers not yet configured, windows destroyed, and hidden windows.
        if (!layer->configured || !layer->window || !layer->window->isVisible())
            return;
        const QSize size = layer->window->size();
        // A fresh buffer each time; the one attached before is freed by Released once the
        // compositor lets go of it.
        Buffer* buffer = NewBuffer(m_offered.shm, size.width(), size.height());
        if (!buffer)
            return;
        // The image wraps the mapped memory, so render writes straight into the buffer; it is
        // cleared first so unpainted pixels stay transparent.
        QImage image(static_cast<uchar*>(buffer->data), size.width(), size.height(),
                     size.width() * 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        layer->window->render(&image);
        wl_surface_attach(layer->surface, buffer->buffer, 0, 0);
        // The whole buffer is marked damaged, in buffer coordinates.
        wl_surface_damage_buffer(layer->surface, 0, 0, size.width(), size.height());
        wl_surface_commit(layer->surface);
    }

    // Clears pointer focus, both maps and the window's filter, then destroys the role before its
    // surface and frees the layer.
    void Forget(Layer* layer)
    {
        if (m_pointerOn == layer)
            m_pointerOn = nullptr;
        m_bySurface.remove(layer->surface);
        // Searched by value, so Forget needs only the layer.
        for (auto it = m_byWindow.begin(); it != m_byWindow.end(); ++it) {
            if (it.value() == layer) {
                if (it.key())
                    it.key()->removeEventFilter(this);
                m_byWindow.erase(it);
                break;
            }
        }
        zwlr_layer_surface_v1_destroy(layer->role);
        wl_surface_destroy(layer->surface);
        wl_display_flush(m_display);
        delete layer;
    }

    // Acknowledges each configure and ignores its suggested size, which Place sets; marks the
    // layer ready and schedules a paint from the event loop.
    static void Configured(void* data, zwlr_layer_surface_v1* role, uint32_t serial, uint32_t,
                           uint32_t)
    {
        auto* layer = static_cast<Layer*>(data);
        zwlr_layer_surface_v1_ack_configure(role, serial);
        layer->configured = true;
        LayerDesk* desk = Get();
        QTimer::singleShot(0, desk, [desk] { desk->PaintSoon(); });
    }

    static void Closed(void* data, zwlr_layer_surface_v1*)
    {
        // The compositor took the surface away (its output went): the
        // window is shown again at the next rebuild.
        auto* layer = static_cast<Layer*>(data);
        // Hidden later from the event loop; the Hide event then reaches eventFilter, and Forget
        // frees the layer.
        if (layer->window)
            QTimer::singleShot(0, layer->window, [window = layer->window] { window->hide(); });
    }

    static constexpr zwlr_layer_surface_v1_listener SurfaceListener{Configured, Closed};

    // A pointer once the seat has one (a headless compositor may have none).
    static void SeatCapabilities(void* data, wl_seat* seat, uint32_t capabilities)
    {
        // Makes the pointer object when the seat gains a pointer and destroys it, with pointer
        // focus, when the seat loses it; an unchanged capability does nothing.
        auto* desk = static_cast<LayerDesk*>(data);
        const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !desk->m_pointer) {
            desk->m_pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(desk->m_pointer, &PointerListener, desk);
        } else if (!pointer && desk->m_pointer) {
            wl_pointer_destroy(desk->m_pointer);
            desk->m_pointer = nullptr;
            desk->m_pointerOn = nullptr;
        }
    }

    // The seat's name is not used.
    static void SeatName(void*, wl_seat*, const char*) {}

    static constexpr wl_seat_listener SeatListener{SeatCapabilities, SeatName};

    // The pointer: where it is, and its buttons delivered to the window
    // under it as Qt's own mouse events, once the Wayland dispatch is done
    // (a press may open a modal editor, with an event loop of its own).
    static void PointerEntered(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x,
                               wl_fixed_t y)
    {
        auto* desk = static_cast<LayerDesk*>(data);
        // A surface not in the map gives null, and buttons pressed there are ignored.
        desk->m_pointerOn = desk->m_bySurface.value(surface);
        // Surface-local position in whole pixels, truncated from Wayland's fixed-point value.
        desk->m_pointerAt = QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y));
    }

    static void PointerLeft(void* data, wl_pointer*, uint32_t, wl_surface*)
    {
        static_cast<LayerDesk*>(data)->m_pointerOn = nullptr;
    }

    static void PointerMoved(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y)
    {
        static_cast<LayerDesk*>(data)->m_pointerAt = QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y));
    }

    static void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button,
                              uint32_t state)
    {
        auto* desk = static_cast<LayerDesk*>(data);
        if (!desk->m_pointerOn || !desk->m_pointerOn->window)
            return;
        // Linux's button codes: BTN_LEFT, BTN_RIGHT, BTN_MIDDLE.
        const Qt::MouseButton which = button == 0x110   ? Qt::LeftButton
                                      : button == 0x111 ? Qt::RightButton
                                      : button == 0x112 ? Qt::MiddleButton
                                                        : Qt::NoButton;
        if (which == Qt::NoButton)
            return;
        const bool pressed = state == WL_POINTER_BUTTON_STATE_PRESSED;
        // m_buttons is the set held after this change, as a Qt mouse event carries it.
        desk->m_buttons.setFlag(which, pressed);
        // Window, position and buttons are captured now, so later pointer motion cannot alter the
        // event; with the window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(
            0, desk->m_pointerOn->window,
            [window = desk->m_pointerOn->window, at = desk->m_pointerAt, which, pressed,
             buttons = desk->m_buttons] { Deliver(window, at, which, pressed, buttons); });
    }

    static void Deliver(QWidget* window, QPoint at, Qt::MouseButton which, bool pressed,
                        Qt::MouseButtons buttons)
    {
        // The deepest child under the point receives the event, in its own coordinates; the window
        // itself when no child is there.
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        const QPointF local = target->mapFrom(window, at);
        QMouseEvent event(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local,
                          window->mapToGlobal(at), which, buttons,
                          QGuiApplication::keyboardModifiers());
        // Sent synchronously; a repaint is then scheduled to show whatever the press changed.
        QApplication::sendEvent(target, &event);
        if (Get())
            Get()->PaintSoon();
    }

    // Scrolling and the other pointer events are received and ignored; the listener still needs
    // every entry, in the protocol's order.
    static void PointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void PointerFrame(void*, wl_pointer*) {}
    static void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
    static void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void PointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static void PointerAxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

    static constexpr wl_pointer_listener PointerListener{
        PointerEntered,      PointerLeft,        PointerMoved,      PointerButton,
        PointerAxis,         PointerFrame,       PointerAxisSource, PointerAxisStop,
        PointerAxisDiscrete, PointerAxisValue120};

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    Offered m_offered;
    wl_pointer* m_pointer = nullptr;
    // The measuring surface's role and surface, kept for the commits in Measured.
    zwlr_layer_surface_v1* m_measure = nullptr;
    wl_surface* m_measureSurface = nullptr;
    bool m_measured = false;
    // The last measured free size; empty until the first configure.
    QSize m_free;
    // Two ways to the same Layer: by window for Qt events, by surface for pointer events; Forget
    // removes both.
    QHash<QWidget*, Layer*> m_byWindow;
    QHash<wl_surface*, Layer*> m_bySurface;
    // The layer under the pointer; null when it is over none of ours.
    Layer* m_pointerOn = nullptr;
    QPoint m_pointerAt;
    // Buttons held, as reported so far.
    Qt::MouseButtons m_buttons;
    QTimer m_paint;
};

} // namespace

bool WaylandOffersLayerShell()
{
    // A current desktop matching this marker answers no without connecting.
    if (qgetenv("XDG_CURRENT_DESKTOP").contains("KDE"))
        return false;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    Offered offered;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &offered);
    wl_display_roundtrip(display);
    // Yes only with shell, compositor and shm and without the desktop-shell interface; every bound
    // object is destroyed before disconnecting.
    const bool offers = offered.shell && offered.compositor && offered.shm && !offered.plasma;
    if (offered.shell)
        zwlr_layer_shell_v1_destroy(offered.shell);
    if (offered.seat)
        wl_seat_destroy(offered.seat);
    if (offered.shm)
        wl_shm_destroy(offered.shm);
    if (offered.compositor)
        wl_compositor_destroy(offered.compositor);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offers;
}

void ShowAsLayerSurface(QWidget* window, Listing)
{
    // Layer surfaces are in no window list and on every workspace: listed
    // or not, each is the same.
    if (LayerDesk* desk = LayerDesk::Get())
        desk->Show(window);
}

QRect LayerFreeArea()
{
    LayerDesk* desk = LayerDesk::Get();
    // Without a desk, the primary screen's available geometry; with one, the measured free area,
    // or the whole screen before the first measurement.
    return desk ? desk->FreeArea() : QGuiApplication::primaryScreen()->availableGeometry();
}

void OnLayerFreeAreaChanged(std::function<void()> changed)
{
    // Replaces any earlier callback; with no desk the callback is dropped and never runs.
    if (LayerDesk* desk = LayerDesk::Get())
        desk->freeAreaChanged = std::move(changed);
}

} // namespace platform
