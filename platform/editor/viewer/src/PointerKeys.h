#pragma once

#include "platform/editor/viewer/ZOLVueNotification.h"

/// A press on the scene with the control key held: what it picks is one element more, with those already selected, as
/// a click in the tree with that key gives. Whoever knows only `ZOLActivate` takes it as a plain press.
class ActivateOneMore : public ZOLActivate
{
    ZOL_INLINE_CLASS(ActivateOneMore, ZOLActivate);
    using ZOLActivate::ZOLActivate;
};
