#pragma once

#include "platform/core/ZOLNotification.h"

#include <cstdint>
#include <functional>
#include <string_view>

/// Identifies a subscription; 0 is none.
using ZOLCallback = std::int64_t;

/// A component that listens to the named events of other components.
///
/// A subscription keeps neither end alive and dies with either. A callback may remove itself, its publisher or its
/// subscriber while it runs; one added during a delivery first hears the next event.
class ZOL_API ZOLEventSubscriber : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLEventSubscriber);

    using Handler = std::function<void(ZOLNotification*)>;

    /// Returns 0, and subscribes to nothing, when there is no publisher.
    ZOLCallback AddCallback(ZOLBaseUnknown* publisher, std::string_view event, Handler handler);

    template <class Class>
    ZOLCallback AddCallback(ZOLBaseUnknown* publisher, std::string_view event, void (Class::*method)(ZOLNotification*))
    {
        return AddCallback(publisher, event, std::bind_front(method, static_cast<Class*>(this)));
    }

    void RemoveCallback(ZOLCallback callback);
    /// Removes this subscriber's callbacks on one event of the publisher, or on all of them when no event is named.
    void RemoveCallbacksOn(const ZOLBaseUnknown* publisher, std::string_view event = {});
};

/// Calls the publisher's subscribers to that event in the order they subscribed, and returns how many it called. With
/// `only`, the other subscribers are passed over. The notification, which may be null, stays the caller's.
ZOL_API int ZOLPublish(const ZOLBaseUnknown* publisher, std::string_view event, ZOLNotification* notification = nullptr,
                       const ZOLEventSubscriber* only = nullptr);
