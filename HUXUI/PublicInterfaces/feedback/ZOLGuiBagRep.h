#pragma once

#include "Quillon.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/scene/ZOLBagRep.h"

#include <optional>

class ZOLISO;
ZOL_HANDLE(ZOLModelForRep3D);

/// Temporary geometry that a command shows in the editor that is current at construction. It cannot be picked.
///
/// Call one of the `Set` operations, or `Initialize`, any number of `Append` and `Update`; do so again whenever the
/// input changes. `Delete` or destruction takes it away. The attribute setters apply from the next `Initialize` on.
/// Nothing that is appended is kept: a body may leave its factory at once.
///
/// Where a text is given, it is shown on a flag. A null object is accepted and adds nothing. Without an editor, and
/// for an `Append` outside `Initialize` and `Update`, the operations fail.
class QUILLON_API ZOLGuiBagRep
{
public:
    /// What is drawn of a body or a domain; the values combine with `|`.
    enum Topology : unsigned {
        WholeBody = 1, ///< draws nothing of a domain
        Volumes = 2,
        Faces = 4,
        Edges = 8,
        Vertices = 16,
        Border = 32, ///< also leaves out every other cell that bounds more than one cell of its body
    };

    using Text = const ZOLUnicodeString*;

    ZOLGuiBagRep();
    virtual ~ZOLGuiBagRep();
    ZOLGuiBagRep(const ZOLGuiBagRep&) = delete;
    ZOLGuiBagRep& operator=(const ZOLGuiBagRep&) = delete;

    ZOLStatus Initialize();
    ZOLStatus Update();
    ZOLStatus Delete();

    ZOLStatus Append(ZOL3DRep* rep);
    ZOLStatus Append(const ZOLMathPoint& point, const ZOLUnicodeString& text);
    ZOLStatus Append(ZOLISpecObject* feature, Text text = nullptr);
    ZOLStatus Append(ZOLBody* body, Text text = nullptr);
    ZOLStatus Append(const ZOLListPtrZOLBody& bodies, Text text = nullptr);
    /// `context` is the body that decides what belongs to the border.
    ZOLStatus Append(ZOLDomain* domain, ZOLBody* context = nullptr, Text text = nullptr);
    ZOLStatus Append(ZOLCell* cell, ZOLBody* context = nullptr, Text text = nullptr);
    ZOLStatus Append(const ZOLListPtrZOLCell& cells, ZOLBody* context = nullptr, Text text = nullptr);

    template <class Object, class... Arguments>
    ZOLStatus Append(const ZOLVar<Object>& handle, Arguments... arguments)
    {
        return Append(handle.Get(), arguments...);
    }

    ZOLStatus Set(ZOLISpecObject* feature, Text text = nullptr) { return Show(feature, text); }
    ZOLStatus Set(ZOLBody* body, Text text = nullptr) { return Show(body, text); }
    ZOLStatus Set(const ZOLListPtrZOLBody& bodies, Text text = nullptr) { return Show(bodies, text); }
    ZOLStatus Set(ZOLDomain* domain, Text text = nullptr) { return Show(domain, nullptr, text); }
    ZOLStatus Set(ZOLCell* cell, Text text = nullptr) { return Show(cell, nullptr, text); }
    ZOLStatus Set(const ZOLListPtrZOLCell& cells, Text text = nullptr) { return Show(cells, nullptr, text); }

    template <class Object>
    ZOLStatus Set(const ZOLVar<Object>& handle, Text text = nullptr)
    {
        return Set(handle.Get(), text);
    }

    ZOLStatus SetColor(unsigned index) { return Store(_Colour, index); }
    ZOLStatus SetPointType(ZOLSymbolType symbol) { return Store(_PointType, symbol); }
    ZOLStatus SetLineType(unsigned type) { return Store(_LineType, type); }
    ZOLStatus SetThickness(unsigned thickness) { return Store(_Thickness, thickness); }
    ZOLStatus SetTopology(unsigned topology) { return Store(_Topology, topology); }
    /// Takes the place of the colour, the line type and the thickness.
    ZOLStatus SetGraphicAttributeSet(const ZOLGraphicAttributeSet& set) { return Store(_Attributes, set); }
    /// For the bag that is being filled.
    void SetBoundingElement(const ZOL3DBoundingSphere& sphere);

private:
    template <class... Arguments>
    ZOLStatus Show(const Arguments&... arguments)
    {
        ZOLStatus status = Initialize();
        if (Succeeded(status))
            status = Append(arguments...);
        return Succeeded(status) ? Update() : status;
    }

    template <class Member, class Value>
    static ZOLStatus Store(Member& member, const Value& value)
    {
        member = value;
        return kOk;
    }

    ZOLStatus AppendOwnRep(ZOLBaseUnknown& object);
    template <class Owner>
    ZOLStatus AppendCellsOf(const Owner& owner, int dimension, ZOLBody* context);
    ZOLStatus AppendFlag(const ZOLDomain& domain, Text text);

    ZOL4x4Matrix _Matrix;
    ZOL3DBagRep_var _Bag;
    ZOLModelForRep3D_var _Model;
    ZOLSysWeakRef<ZOLISO> _ISO;
    unsigned _Colour = ZOLColour::Red;
    ZOLSymbolType _PointType = ZOLSymbolType::FullCircle;
    unsigned _LineType = ZOLLineType::Solid;
    unsigned _Thickness = 2;
    unsigned _Topology = WholeBody;
    std::optional<ZOLGraphicAttributeSet> _Attributes;
};
