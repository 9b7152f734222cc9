#pragma once

// The events with which commands tell the views that a feature has changed.

#include "platform/core/ZOLNotification.h"
#include "platform/model/ZOLIVisProperties.h"

#include <utility>

/// An event about one object. Events are locals of whoever dispatches them.
class ZOL_API ZOLModelEvent : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLModelEvent);

    explicit ZOLModelEvent(ZOLBaseUnknown_var object) : _Object(std::move(object)) {}
    const ZOLBaseUnknown_var& GetObject() const { return _Object; }

private:
    ZOLBaseUnknown_var _Object;
};

#define ZOL_MODEL_EVENT(Class)                                                                                         \
    class ZOL_API Class : public ZOLModelEvent                                                                         \
    {                                                                                                                  \
        ZOL_INLINE_CLASS_OF("ZOLPlatform", Class, ZOLModelEvent);                                                      \
        using ZOLModelEvent::ZOLModelEvent;                                                                            \
    }

ZOL_MODEL_EVENT(ZOLModify);
ZOL_MODEL_EVENT(ZOLDelete);
/// Its colour or another graphic attribute has changed.
ZOL_MODEL_EVENT(ZOLModifyAttribut);
/// Its dimensions are to be shown, and hidden again.
ZOL_MODEL_EVENT(ZOLMuiAppendConstraint);
ZOL_MODEL_EVENT(ZOLMuiRemoveConstraint);
/// What `ZOLIRedrawEvent::Redraw` sends: its node in the tree is to be drawn again.
ZOL_MODEL_EVENT(ZOLRedraw);

class ZOL_API ZOLCreate : public ZOLModelEvent
{
    ZOL_DECLARE_CLASS(ZOLCreate);

    ZOLCreate(ZOLBaseUnknown_var object, ZOLBaseUnknown_var father)
        : ZOLModelEvent(std::move(object)), _Father(std::move(father))
    {}
    const ZOLBaseUnknown_var& GetFather() const { return _Father; }

private:
    ZOLBaseUnknown_var _Father;
};

class ZOL_API ZOLModifyShowAttribut : public ZOLModelEvent
{
    ZOL_DECLARE_CLASS(ZOLModifyShowAttribut);

    ZOLModifyShowAttribut(ZOLBaseUnknown_var object, int show) : ZOLModelEvent(std::move(object)), _Show(show) {}
    int GetShowAttribut() const { return _Show; }

private:
    int _Show;
};

class ZOL_API ZOLModifyVisProperties : public ZOLModelEvent
{
    ZOL_DECLARE_CLASS(ZOLModifyVisProperties);

    /// `path` is the object's path element.
    ZOLModifyVisProperties(ZOLBaseUnknown_var object, ZOLBaseUnknown_var path, ZOLVisPropertyType type,
                           const ZOLVisPropertiesValues& values)
        : ZOLModelEvent(std::move(object)), _Path(std::move(path)), _Type(type), _Values(values)
    {}
    const ZOLBaseUnknown_var& GetPath() const { return _Path; }
    ZOLVisPropertyType GetPropertyType() const { return _Type; }
    const ZOLVisPropertiesValues& GetValues() const { return _Values; }

private:
    ZOLBaseUnknown_var _Path;
    ZOLVisPropertyType _Type;
    ZOLVisPropertiesValues _Values;
};

class ZOL_API ZOLIModelEvents : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIModelEvents, ZOLBaseUnknown);

    /// The feature publishes the event under the event's class name, and its container under `ChangeEvent`.
    virtual void Dispatch(const ZOLModelEvent& event) = 0;
    /// Whether the last word on the feature's dimensions was to show them.
    virtual bool AreDimensionsShown() const = 0;
};
ZOL_HANDLE(ZOLIModelEvents);

class ZOL_API ZOLIRedrawEvent : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIRedrawEvent, ZOLBaseUnknown);

    virtual void Redraw() = 0;
};
ZOL_HANDLE(ZOLIRedrawEvent);
