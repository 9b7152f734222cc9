#pragma once

#include "platform/geometry/ZOLBody.h"
#include "platform/geometry/ZOLGeoFactory.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/scene/ZOL3DReps.h"

class ZOLISO;

/// The graphic properties that a real result would get by default in the part.
class DefaultLook
{
public:
    DefaultLook(const ZOLISpecObject_var& multiSel, const ZOLISpecObject_var& matrix);

    void SetDefaultPropertiesToRep(ZOL3DRep& rep, const ZOLBody& body) const;

private:
    void ApplyToCells(ZOL3DGeomRep& rep, const ZOLBody& body) const;
    void ApplyToPrimitives(ZOL3DCustomRep& rep) const;

    ZOLVar<ZOLIMmiDefaultGraphicProperties> _Defaults;
    bool _VolumeResult;
};

/// The bodies that preview the virtual results of a multi-selection. Each has a position, from 1, and is in the viewer
/// or not; position 0 stands for no body, and is passed over. All leave the viewer and the factory with this object.
class ResultPreviews
{
public:
    explicit ResultPreviews(ZOLGeoFactory* factory) : _Factory(factory) {}
    ~ResultPreviews();
    ResultPreviews(const ResultPreviews&) = delete;
    ResultPreviews& operator=(const ResultPreviews&) = delete;

    void ShowIn(ZOLISO* iso);
    bool CanShow() const { return static_cast<bool>(_ISO); }

    /// Takes the body over and answers its position: a new one, or that of the body which it replaces.
    int Keep(ZOLBody* body, int replacedPosition);

    void AddElementISO(int position, const DefaultLook& look);
    void RemoveElementISO(int position);
    void RemoveAllElementsISO();

private:
    struct Preview
    {
        ZOLSysWeakRef<ZOLBody> body; ///< others may take it out of the factory
        ZOLBaseUnknown_var element;  ///< set while it is in the viewer
    };

    void Discard(const Preview& preview);

    ZOLList<Preview> _Previews;
    ZOLSysWeakRef<ZOLISO> _ISO;
    ZOLGeoFactory_var _Factory;
};
