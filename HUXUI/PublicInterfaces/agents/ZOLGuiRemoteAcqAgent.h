#pragma once

#include "Quillon.h"

#include "platform/shapedesign/support/ZOLStRemoteAcqu.h"

/// The remote-acquisition agent, opened up for another agent that drives it instead of a state.
///
/// For each event the owner calls `DecodeNotification`, `Prevaluate` with the picked path and `PutIntoPSO`, and then
/// reads `GetResult`.
class QUILLON_API ZOLGuiRemoteAcqAgent : public ZOLStRemoteAcqu
{
    ZOL_DECLARE_CLASS(ZOLGuiRemoteAcqAgent);

    using ZOLStRemoteAcqu::ZOLStRemoteAcqu;

    using ZOLStRemoteAcqu::DecodeNotification;
    using ZOLStRemoteAcqu::PutIntoPSO;
    void Prevaluate(ZOLPathElement* path);
};
ZOL_HANDLE(ZOLGuiRemoteAcqAgent);
