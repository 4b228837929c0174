#pragma once

#include <QRectF>

#include <optional>

class QImage;
class QPainter;
class QPainterPath;

/// Something that can be painted. The renderer keeps it as a bitmap for as long as its identity and
/// revision stay the same. Only the platform implements this.
class Artwork {
public:
    Artwork();
    /// For artwork that is equal wherever its fingerprint and revision are.
    explicit Artwork(quint64 fingerprint, quint64 revision = 0)
        : _identity(fingerprint), _revision(revision) {}
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;
    virtual ~Artwork();

    /// Holds everything that `paint` touches.
    virtual QRectF extent() const = 0;
    virtual void paint(QPainter& painter) const = 0;

    /// Artwork that only grows can bring an older bitmap up to date: the oldest revision from which it can,
    /// and the painting of what has come since.
    virtual quint64 growsFrom() const { return _revision; }
    virtual void paintSince(QPainter& painter, quint64 /*revision*/) const { paint(painter); }

    /// Pixels that cover the extent, for artwork that is a picture already.
    virtual const QImage* image() const { return nullptr; }
    /// The rectangle, for artwork that is one opaque rectangle and nothing else.
    virtual std::optional<QRectF> soleRectangle() const { return std::nullopt; }
    /// For artwork that is one opaque filled shape and nothing else: gives its outline in its own units.
    virtual bool soleShape(QPainterPath& /*outline*/) const { return false; }
    /// A rectangle in its own units that it covers opaquely before anything else it paints, which then only
    /// blends over it; empty when there is none.
    virtual QRectF opaqueGround() const { return {}; }
    /// Whether painting it afresh is quicker than keeping a bitmap.
    virtual bool isCheap() const { return false; }

    quint64 identity() const { return _identity; }
    /// Whether other artwork may have the same identity, because it looks the same.
    bool isShared() const { return !_unique; }
    quint64 revision() const { return _revision; }

protected:
    void revise() { ++_revision; }

private:
    quint64 _identity;
    quint64 _revision = 0;
    bool _unique = false;
};
