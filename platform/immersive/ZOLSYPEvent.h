#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/core/ZOLString.h"
#include "platform/core/ZOLTrace.h"

#include <deque>

/// Who hears an event.
enum class ZOLSYPPropagation {
    Direct = 0, ///< the handlers of the widget that dispatches it
    Bubble = 2, ///< those, then the handlers of each widget around it
};

/// A named event of a widget class. Events are told apart by address and live as long as the process.
struct ZOLSYPEvent
{
    ZOLString name;
    ZOLSYPPropagation propagation;
    const ZOLMetaClass* argumentClass;
    const ZOLMetaClass* ownerClass;
};

class ZOL_API ZOLSYPEventFactory
{
public:
    ZOLSYPEvent* NewEvent(const ZOLString& name, ZOLSYPPropagation propagation, const ZOLMetaClass* argumentClass,
                          const ZOLMetaClass* ownerClass);

private:
    std::deque<ZOLSYPEvent> _Events;
};

/// One occurrence of an event.
class ZOL_API ZOLSYPEventArgs : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLSYPEventArgs);

    explicit ZOLSYPEventArgs(const ZOLSYPEvent* event) : _Event(event) {}
    const ZOLSYPEvent* GetEvent() const { return _Event; }

private:
    const ZOLSYPEvent* _Event;
};

/// What `ZOLVidWidget::AddHandler` subscribes to an event.
class ZOL_API ZOLSYPEventHandler : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLSYPEventHandler);

    virtual void Invoke(ZOLBaseUnknown* sender, ZOLSYPEventArgs* arguments) = 0;
};
ZOL_HANDLE(ZOLSYPEventHandler);

/// A handler that calls a method of a component without keeping the component alive.
template <class Class>
class ZOLSYPWRefMethEventHandler : public ZOLSYPEventHandler
{
public:
    using Method = void (Class::*)(ZOLBaseUnknown* sender, ZOLSYPEventArgs* arguments);

    ZOLSYPWRefMethEventHandler(Class* object, Method method) : _Method(method)
    {
        if (object && object->GetImpl() != object)
            ZOLReportFailedCheck("i_pObj->GetImpl() == i_pObj: i_pObj may be an extension; referencing an extension "
                                 "with a weak-ref is not possible.");
        else if (!method)
            ZOLReportFailedCheck("_pMemberFunc != NULL");
        else
            _Object = object;
    }

    void Invoke(ZOLBaseUnknown* sender, ZOLSYPEventArgs* arguments) override
    {
        if (Class* object = _Object.Get())
            (object->*_Method)(sender, arguments);
    }

private:
    ZOLSysWeakRef<Class> _Object;
    Method _Method;
};
