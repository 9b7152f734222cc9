#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/math/ZOLMathPointf.h"
#include "platform/scene/ZOLGraphicAttributeSet.h"

#include <cstdint>
#include <functional>
#include <memory>

class ZOLRender;
ZOL_HANDLE(ZOLRep);
ZOL_HANDLE(ZOL2DRep);
ZOL_HANDLE(ZOL3DRep);

enum class ZOLPickMode : std::uint8_t { Pickable = 0, NoPick = 1 };
enum class ZOLShowMode : std::uint8_t { Shown = 0, Hidden = 1 };

/// The attributes that a representation imposes on everything it holds. Of two that impose the same one, the outer
/// holds.
enum class ZOLInheritance : std::uint16_t {
    Colour = 0x4,
    Thickness = 0x10,
    LineType = 0x40,
    EdgeColour = 0x1000, ///< without it, the edges of a face keep their own colour
    AllColours = Colour | EdgeColour,
    Everything = AllColours | Thickness | LineType,
};

/// A node of a scene. Representations are held by handles: one lives while a bag, a viewpoint, a model object or its
/// maker holds it. A change shows at the viewer's next drawing.
class ZOL_API ZOLRep : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLRep);

    ZOLRep() = default;
    ZOLRep(const ZOLRep&) = delete;
    ZOLRep& operator=(const ZOLRep&) = delete;

    /// Draws the content. Called by `ZOLRender::DrawRep`, which has applied the modes and the attribute set.
    virtual void DrawShading(ZOLRender& render) = 0;

    const ZOLGraphicAttributeSet& GetGraphicAttributeSet() const { return _Attributes; }
    void SetGraphicAttributeSet(const ZOLGraphicAttributeSet& attributes);

    /// Each also changes the sets of the representation's own primitives, but not those of a bag's children.
    void SetColor(unsigned index);
    void SetLineType(unsigned type);
    void SetThickness(unsigned thickness);

    /// Adds to what is already imposed. An attribute that the representation was never given is not imposed.
    void SetInheritanceMode(ZOLInheritance mode)
    {
        _Inheritance |= static_cast<std::uint16_t>(mode);
        NoteChange();
    }
    bool Imposes(ZOLInheritance mode) const { return _Inheritance & _Given & static_cast<std::uint16_t>(mode); }

    /// These three modes apply to everything that the representation holds.
    void SetPickMode(ZOLPickMode mode)
    {
        _PickMode = mode;
        NoteChange();
    }
    ZOLPickMode GetPickMode() const { return _PickMode; }
    void SetShowMode(ZOLShowMode mode)
    {
        _ShowMode = mode;
        NoteChange();
    }
    ZOLShowMode GetShowMode() const { return _ShowMode; }
    void SetHighlightMode(bool highlighted)
    {
        _Highlighted = highlighted;
        NoteChange();
    }
    bool IsHighlighted() const { return _Highlighted; }

    /// Counts the changes of representations that had been drawn, which a drawing made before them no longer shows.
    static unsigned long CountChanges();

protected:
    /// Each change of what the representation draws calls it.
    void NoteChange() const;
    using AttributeEdit = std::function<void(ZOLGraphicAttributeSet&)>;
    virtual void EditAttributeSets(const AttributeEdit& edit) { edit(_Attributes); }

private:
    void Give(ZOLInheritance attribute, const AttributeEdit& edit);

    ZOLGraphicAttributeSet _Attributes;
    std::uint16_t _Inheritance = 0;
    std::uint16_t _Given = 0;
    ZOLPickMode _PickMode = ZOLPickMode::Pickable;
    ZOLShowMode _ShowMode = ZOLShowMode::Shown;
    bool _Highlighted = false;
    mutable bool _Drawn = false;

    friend class ZOLRender;
};

class ZOL_API ZOL2DRep : public ZOLRep
{
    ZOL_DECLARE_CLASS(ZOL2DRep);
};

struct ZOL3DBoundingSphere
{
    ZOLMathPointf centre;
    float radius = 0;       ///< model units
    float screenRadius = 0; ///< millimetres on the screen; reframing has no use for it
};

class ZOL_API ZOL3DRep : public ZOLRep
{
    ZOL_DECLARE_CLASS(ZOL3DRep);

    /// Room that reframing leaves for the representation, besides what it draws.
    void SetBoundingElement(const ZOL3DBoundingSphere& sphere);
    const ZOL3DBoundingSphere* GetBoundingElement() const { return _Bounds.get(); }

private:
    std::unique_ptr<ZOL3DBoundingSphere> _Bounds;
};
