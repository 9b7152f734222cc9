#pragma once

// The items that act on the selected feature. Their availability test stores the feature, which their title, icon and
// notification then describe.

#include "ZOLHUXCtxItemBase.h"

#include "platform/model/ZOLIMfResults.h"

/// Edits a contextual feature without leaving the command whose field holds it.
class ZOLHUXEditMenu : public ZOLHUXCtxItemBase
{
    ZOL_DECLARE_CLASS(ZOLHUXEditMenu);

    ZOLHUXEditMenu();

    ZOLStatus GetTitle(ZOLUnicodeString& title) const;
    ZOLStatus GetIconName(ZOLString& icon) const;
    ZOLStatus GetNotification(ZOLNotification*& notification) { return GetEditionRequest(_Feature, notification); }
    ZOLStatus IsAvailable(bool& available, ZOLIHUXCtxItem::State&, const ZOLListValZOLISpecObject_var& selection);

private:
    ZOLISpecObject_var _Feature;
};

/// Undoes the inversion that was made for one input.
class ZOLHUXUninverseLocalInverseMenu : public ZOLHUXCtxItemBase
{
    ZOL_DECLARE_CLASS(ZOLHUXUninverseLocalInverseMenu);

    ZOLHUXUninverseLocalInverseMenu();

    ZOLStatus GetIconName(ZOLString& icon) const;
    ZOLStatus GetNotification(ZOLNotification*& notification) { return GetEditionRequest(_Feature, notification); }
    ZOLStatus IsAvailable(bool& available, ZOLIHUXCtxItem::State&, const ZOLListValZOLISpecObject_var& selection);

private:
    ZOLISpecObject_var _Feature;
    ZOLMfBRepInverseMode _InverseMode = ZOLMfBRepInverseMode::Direct;
};
