#pragma once

#include "platform/math/ZOL4x4Matrix.h"
#include "platform/scene/ZOLRep.h"

#include <utility>
#include <vector>

ZOL_HANDLE(ZOL2DBagRep);
ZOL_HANDLE(ZOL3DBagRep);

/// What the two bags share: children, drawn in order.
template <class Rep>
class ZOLBagOf : public Rep
{
public:
    /// A null child is passed over.
    void AddChild(ZOLVar<Rep> child)
    {
        if (child)
            _Children.push_back(std::move(child));
        this->NoteChange();
    }
    void RemoveChild(const ZOLVar<Rep>& child)
    {
        std::erase(_Children, child);
        this->NoteChange();
    }
    virtual void Empty()
    {
        _Children.clear();
        this->NoteChange();
    }
    const std::vector<ZOLVar<Rep>>& GetChildren() const { return _Children; }

private:
    std::vector<ZOLVar<Rep>> _Children;
};

class ZOL_API ZOL2DBagRep : public ZOLBagOf<ZOL2DRep>
{
    ZOL_DECLARE_CLASS(ZOL2DBagRep);

    static ZOL2DBagRep_var CreateRep() { return MakeComponent<ZOL2DBagRep>(); }
    void DrawShading(ZOLRender& render) override;
};

class ZOL_API ZOL3DBagRep : public ZOLBagOf<ZOL3DRep>
{
    ZOL_DECLARE_CLASS(ZOL3DBagRep);

    static ZOL3DBagRep_var CreateRep() { return MakeComponent<ZOL3DBagRep>(); }
    void DrawShading(ZOLRender& render) override;

    /// Places the children in the space of whatever holds the bag.
    void SetMatrix(const ZOL4x4Matrix& matrix)
    {
        _Matrix = matrix;
        NoteChange();
    }
    const ZOL4x4Matrix& GetMatrix() const { return _Matrix; }

    /// A child that is drawn but not held, for an owner who sorts very many into bags again and again. The owner
    /// empties the bag before the child dies.
    void LendChild(ZOL3DRep& child)
    {
        _Lent.push_back(&child);
        NoteChange();
    }
    const std::vector<ZOL3DRep*>& GetLentChildren() const { return _Lent; }
    void Empty() override;

private:
    ZOL4x4Matrix _Matrix;
    std::vector<ZOL3DRep*> _Lent;
};
