#pragma once

#include "platform/core/ZOLBaseUnknown.h"

class ZOLRender;
class ZOLViewpoint;
struct ZOLViewport;
ZOL_HANDLE(ZOLGraphicPrimitive);

/// A shape without attributes: the representation that holds it gives them to the render before it draws.
class ZOL_API ZOLGraphicPrimitive : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLGraphicPrimitive);

    virtual void Draw(ZOLRender& render) = 0;

protected:
    /// Each change of its shape calls it; it counts among the changes of representations, once one has drawn it.
    void NoteChange() const;

private:
    mutable bool _Drawn = false;

    friend class ZOL3DCustomRep;
    friend class ZOL3DGeomRep;
};

/// A primitive whose shape depends on the view. It is an annotation, which tells something by its colour: one that was
/// given a colour keeps it inside a bag that imposes another.
class ZOL_API ZOLDynamicGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOLDynamicGP);

    void Draw(ZOLRender& render) final;

    /// The viewpoint is given in the primitive's own coordinates.
    virtual void ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport* viewport) = 0;
};
