#pragma once

#include "platform/editor/viewer/ZOLI3DGeoVisu.h"
#include "platform/editor/viewer/ZOLViewer.h"

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

ZOL_HANDLE(ZOLISO);
ZOL_HANDLE(ZOLModelForRep3D);
ZOL_HANDLE(ZOLSt3DISO);

/// An editor's interactive set of objects: what commands show in its viewer for a while, beside the part.
///
/// An element is anything that offers `ZOLI3DGeoVisu`, or a `ZOLVisuHandle`. The set holds a reference to it until it
/// is removed, except to a command, which simply leaves the set when it dies. The census counts the elements among the
/// "temporary representations". The set dies with its editor, so keep a `ZOLSysWeakRef` to it.
class ZOL_API ZOLISO : public ZOLViewerLayer
{
    ZOL_DECLARE_CLASS(ZOLISO);

    explicit ZOLISO(ZOLViewer* viewer);
    ~ZOLISO() override;

    /// Asks the element for its representation; for a member, asks again. Null is passed over.
    void AddElement(ZOLBaseUnknown* element);
    /// The same for a member; nothing for another object.
    void UpdateElement(ZOLBaseUnknown* element);
    void RemoveElement(const ZOLBaseUnknown* element);
    bool IsMember(const ZOLBaseUnknown* element) const;
    int GetSize() const;

    void AddElement(const ZOLBaseUnknown_var& element) { AddElement(element.Get()); }
    void UpdateElement(const ZOLBaseUnknown_var& element) { UpdateElement(element.Get()); }
    void RemoveElement(const ZOLBaseUnknown_var& element) { RemoveElement(element.Get()); }
    bool IsMember(const ZOLBaseUnknown_var& element) const { return IsMember(element.Get()); }

    /// Walks the viewers that show the set; the last `GetNext3DViewer` gives null.
    void Init3DViewerList() { _ViewerGiven = false; }
    ZOLViewer* GetNext3DViewer() { return std::exchange(_ViewerGiven, true) ? nullptr : GetViewer(); }

    void Draw(ZOLRender& render) override;

private:
    struct Entry
    {
        ZOLSysWeakRef<> element;
        ZOLBaseUnknown_var held;
        ZOL3DRep_var rep;
    };

    void ForgetDeadCommands();
    void Redraw() const;

    std::list<Entry> _Entries;
    std::unordered_map<const ZOLBaseUnknown*, std::list<Entry>::iterator> _Index;
    std::vector<const ZOLBaseUnknown*> _Commands; ///< the keys of the entries that hold no reference
    bool _ViewerGiven = false;
};

/// Carries a ready representation into an interactive set. After `SetRep`, update it there.
class ZOL_API ZOLModelForRep3D : public ZOLI3DGeoVisu
{
    ZOL_DECLARE_CLASS(ZOLModelForRep3D);

    void SetRep(ZOL3DRep_var rep) { _Rep = std::move(rep); }
    const ZOL3DRep_var& GetRep() const { return _Rep; }
    ZOL3DRep_var BuildRep() override { return _Rep; }

private:
    ZOL3DRep_var _Rep;
};

/// The same, made with its representation.
class ZOL_API ZOLSt3DISO : public ZOLModelForRep3D
{
    ZOL_DECLARE_CLASS(ZOLSt3DISO);

    explicit ZOLSt3DISO(ZOL3DRep_var rep) { SetRep(std::move(rep)); }
};
using ZOLListPtrZOLSt3DISO = ZOLList<ZOLSt3DISO*>;
