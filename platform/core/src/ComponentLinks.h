#pragma once

#include "platform/core/ZOLEventSubscriber.h"

#include <memory>
#include <string>
#include <vector>

struct Subscription
{
    ZOLCallback id;
    const ZOLBaseUnknown* publisher; ///< null once the subscription has ended
    const ZOLBaseUnknown* subscriber;
    std::string event;
    ZOLEventSubscriber::Handler handler;
};

/// What only some components have; made on demand, to keep the others small.
struct ZOLComponentLinks
{
    struct Attachment
    {
        const void* key; ///< the meta-class of an extension, or the dictionary row that this object answers
        ZOLBaseUnknown* object;
    };

    std::vector<Attachment> attachments;
    std::vector<std::unique_ptr<ZOLBaseUnknown>> owned;
    std::shared_ptr<ZOLBaseUnknown*> weakCell;
    std::vector<std::shared_ptr<Subscription>> published;
    std::vector<std::shared_ptr<Subscription>> subscribed;

    static ZOLComponentLinks& Of(const ZOLBaseUnknown& object);
    static ZOLComponentLinks* IfAny(const ZOLBaseUnknown& object) { return object._Links.get(); }

    static ZOLBaseUnknown* Adopt(ZOLBaseUnknown& component, ZOLBaseUnknown* extension);
    static void End(std::shared_ptr<Subscription> subscription);

    ZOLBaseUnknown* Find(const void* key) const;
    /// Cuts every way by which others could still call into the dying component.
    void Withdraw();
};
