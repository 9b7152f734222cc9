/*
 * Gives a 3D scene its leaf representations, from a single point or segment to the sorted elements
 * of a body. A primitive has no attributes, so the two that hold primitives store each one beside
 * the set it is drawn with. Callers fill them, and the render then reaches the content through
 * `DrawShading`. A stored set can be read by reference but is replaced only through a setter,
 * because the set itself cannot report an edit.
 */
#pragma once

#include "platform/scene/ZOLBagRep.h"
#include "platform/scene/ZOLGraphicPrimitive.h"

#include <array>
#include <vector>

ZOL_HANDLE(ZOL3DCustomRep);
ZOL_HANDLE(ZOL3DGeomRep);
ZOL_HANDLE(ZOL3DLineRep);
ZOL_HANDLE(ZOL3DPointRep);

class ZOL_API ZOL3DPointRep : public ZOL3DRep
{
    ZOL_DECLARE_CLASS(ZOL3DPointRep);

    ZOL3DPointRep(const ZOLMathPointf& point, ZOLSymbolType symbol) : _Point(point), _Symbol(symbol) {}
    static ZOL3DPointRep_var CreateRep(const ZOLMathPointf& point, ZOLSymbolType symbol)
    {
        return MakeComponent<ZOL3DPointRep>(point, symbol);
    }
    void DrawShading(ZOLRender& render) override;

private:
    ZOLMathPointf _Point;
    ZOLSymbolType _Symbol;
};

class ZOL_API ZOL3DLineRep : public ZOL3DRep
{
    ZOL_DECLARE_CLASS(ZOL3DLineRep);

    ZOL3DLineRep(const ZOLMathPointf& from, const ZOLMathPointf& to) : _From(from), _To(to) {}
    static ZOL3DLineRep_var CreateRep(const ZOLMathPointf& from, const ZOLMathPointf& to)
    {
        return MakeComponent<ZOL3DLineRep>(from, to);
    }
    void DrawShading(ZOLRender& render) override;

private:
    ZOLMathPointf _From;
    ZOLMathPointf _To;
};

/// Any primitives, each with an attribute set of its own. They are indexed from 0, and picked under that index plus 1.
class ZOL_API ZOL3DCustomRep : public ZOL3DRep
{
    ZOL_DECLARE_CLASS(ZOL3DCustomRep);

    static ZOL3DCustomRep_var CreateRep() { return MakeComponent<ZOL3DCustomRep>(); }
    static ZOL3DCustomRep_var CreateRep(ZOLGraphicPrimitive_var primitive, const ZOLGraphicAttributeSet& attributes);
    void DrawShading(ZOLRender& render) override;

    void AddGP(ZOLGraphicPrimitive_var primitive, const ZOLGraphicAttributeSet& attributes);
    int GetGPSize() const { return static_cast<int>(_Items.size()); }
    // A negative index converts to a huge unsigned one, so `at` throws `std::out_of_range` for it
    // as for one past the end. The pointer is borrowed: the item's handle keeps the primitive
    // alive.
    ZOLGraphicPrimitive* GetGP(int index) const { return _Items.at(index).primitive.Get(); }
    // The reference points into `_Items`, so copy the set before anything that may grow the list.
    const ZOLGraphicAttributeSet& GetAttributeSet(int index) const { return _Items.at(index).attributes; }
    void SetAttributeSet(int index, const ZOLGraphicAttributeSet& set)
    {
        _Items.at(index).attributes = set;
        NoteChange();
    }

protected:
    // The base version edits only the representation's own set, so the sets in `_Items` need this
    // override.
    void EditAttributeSets(const AttributeEdit& edit) override;

private:
    struct Item
    {
        ZOLGraphicPrimitive_var primitive;
        ZOLGraphicAttributeSet attributes;
    };
    std::vector<Item> _Items;
};

/// What an element of a `ZOL3DGeomRep` stands for.
enum class ZOLGeomType { BoundaryEdge = 0, SharpEdge = 1, SmoothEdge = 2, Face = 3, WireEdge = 8, FreePoint = 9 };

/// The faces, edges and points of a body, each with an attribute set of its own. The elements of a type are indexed
/// from 0.
class ZOL_API ZOL3DGeomRep : public ZOL3DRep
{
    ZOL_DECLARE_CLASS(ZOL3DGeomRep);

    void DrawShading(ZOLRender& render) override;

    void AddElement(ZOLGeomType type, ZOLGraphicPrimitive_var primitive, const ZOLGraphicAttributeSet& attributes,
                    int pickId = 0);
    int GetElementCount(ZOLGeomType type) const { return static_cast<int>(ElementsOf(type).size()); }
    const ZOLGraphicAttributeSet& GetAttributeSet(ZOLGeomType type, int index) const;
    void SetAttributeSet(ZOLGeomType type, int index, const ZOLGraphicAttributeSet& set);

protected:
    void EditAttributeSets(const AttributeEdit& edit) override;

private:
    struct Element
    {
        ZOLGraphicPrimitive_var primitive;
        ZOLGraphicAttributeSet attributes;
        // Given by the caller, not derived from the index as in `ZOL3DCustomRep`.
        int pickId;
    };
    const std::vector<Element>& ElementsOf(ZOLGeomType type) const { return _Elements.at(static_cast<int>(type)); }

    // The type's value is the index: `Face` is 3, so faces lie in the fourth list. `FreePoint`, 9,
    // makes the size 10, and 4 to 7 have no enumerator. A type above `FreePoint` needs a larger
    // array, or `at` throws.
    std::array<std::vector<Element>, static_cast<int>(ZOLGeomType::FreePoint) + 1> _Elements;
};
