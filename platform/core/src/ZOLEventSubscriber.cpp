/*
 * Connects subscribers with publishers and calls the handlers when an event is published. A
 * subscription stands in two lists, that of the publisher's component and that of the subscriber,
 * and End takes it out of both. Its pointers to the two keep neither alive; instead, a dying
 * component ends its subscriptions. A null publisher in a subscription marks it as ended for
 * anyone who still holds it.
 */
#include "platform/core/ZOLEventSubscriber.h"

#include "platform/core/host/ZOLCensus.h"
#include "platform/core/src/ComponentLinks.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLNotification, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLEventSubscriber, ZOLBaseUnknown);

namespace {

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

long liveSubscriptions = 0;
const ZOLCensus::Gauge subscriptionGauge("subscriptions", [] { return liveSubscriptions; });

/// A copy to walk, since what is done to one subscription may change the list.
template <class Predicate>
Subscriptions Select(const ZOLBaseUnknown& end, Subscriptions ZOLComponentLinks::*side, Predicate matches)
{
    Subscriptions selected;
    // IfAny rather than Of, so that a mere search does not create links for a component that has
    // none.
    if (const ZOLComponentLinks* links = ZOLComponentLinks::IfAny(end))
        for (const auto& subscription : links->*side)
            if (matches(*subscription))
                selected.push_back(subscription);
    return selected;
}

void Unlist(Subscriptions& list, const std::shared_ptr<Subscription>& subscription)
{
    // From the back: a dying component ends its subscriptions last first.
    list.erase(std::next(std::find(list.rbegin(), list.rend(), subscription)).base());
}

} // namespace

// Taken by value because callers pass an element of the very list from which it is erased; the
// copy keeps the subscription alive until both lists are done.
void ZOLComponentLinks::End(std::shared_ptr<Subscription> subscription)
{
    if (!subscription->publisher)
        return;
    Unlist(Of(*std::exchange(subscription->publisher, nullptr)).published, subscription);
    Unlist(Of(*subscription->subscriber).subscribed, subscription);
    --liveSubscriptions;
}

ZOLCallback ZOLEventSubscriber::AddCallback(ZOLBaseUnknown* publisher, std::string_view event, Handler handler)
{
    if (!publisher)
        return 0;
    static ZOLCallback lastId = 0;
    // Identifiers start at 1, which leaves 0 to say that nothing was subscribed. The subscription
    // is filed under the publisher's component, where ZOLPublish looks, even if an extension was
    // passed.
    const auto subscription = std::make_shared<Subscription>(
        Subscription{++lastId, publisher->GetImpl(), this, std::string(event), std::move(handler)});
    ZOLComponentLinks::Of(*publisher->GetImpl()).published.push_back(subscription);
    ZOLComponentLinks::Of(*this).subscribed.push_back(subscription);
    ++liveSubscriptions;
    return subscription->id;
}

void ZOLEventSubscriber::RemoveCallback(ZOLCallback callback)
{
    // Only this subscriber's own list is searched, so the identifier of another's subscription has
    // no effect.
    const auto matches = [&](const Subscription& subscription) { return subscription.id == callback; };
    for (const auto& subscription : Select(*this, &ZOLComponentLinks::subscribed, matches))
        ZOLComponentLinks::End(subscription);
}

void ZOLEventSubscriber::RemoveCallbacksOn(const ZOLBaseUnknown* publisher, std::string_view event)
{
    if (!publisher)
        return;
    const auto matches = [&](const Subscription& subscription) {
        // An empty event name stands for all events of the publisher.
        return subscription.publisher == publisher->GetImpl() && (event.empty() || subscription.event == event);
    };
    for (const auto& subscription : Select(*this, &ZOLComponentLinks::subscribed, matches))
        ZOLComponentLinks::End(subscription);
}

int ZOLPublish(const ZOLBaseUnknown* publisher, std::string_view event, ZOLNotification* notification,
               const ZOLEventSubscriber* only)
{
    if (!publisher)
        return 0;
    const auto matches = [&](const Subscription& subscription) {
        return subscription.event == event && (!only || subscription.subscriber == only);
    };
    int called = 0;
    for (const auto& subscription : Select(*publisher->GetImpl(), &ZOLComponentLinks::published, matches)) {
        // An earlier handler may have ended this subscription or destroyed the publisher. If the
        // first of three handlers removes the third, two are called and 2 is returned; a
        // subscription added meanwhile waits for the next event.
        if (!subscription->publisher)
            continue;
        // The copied list shares ownership, so a handler can remove its own subscription without
        // being destroyed while it runs.
        subscription->handler(notification);
        ++called;
    }
    return called;
}
