#pragma once

#include "Quillon.h"

#include "platform/command/ZOLStateCommand.h"
#include "platform/math/ZOLMathLine.h"
#include "platform/model/ZOLISpecObject.h"

/// Asks whether a feature that an edition has turned over is to be inverted, so that what is built on it stays as it
/// was. Two arrows show the old direction and the new one.
class ZOLHUXUIOrients : public ZOLStateCommand
{
    ZOL_DECLARE_RESOURCE(ZOLHUXUIOrients, ZOLStateCommand);

    using ZOLStateCommand::ZOLStateCommand;

    /// `overCommand` tells that the questioning command was itself started from another one, which is still open.
    void SetOrientationData(ZOLISpecObject_var input, const ZOLMathLine& referenceLine, const ZOLMathLine& newLine,
                            bool updateAll, bool overCommand);

    void BuildGraph() override;
    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;

private:
    bool InvertAction(void* data);
    ZOLCommand* ShowArrow(const char* name, const ZOLMathLine& line, unsigned colour);

    ZOLISpecObject_var _Input;
    ZOLMathLine _ReferenceLine;
    ZOLMathLine _NewLine;
    bool _UpdateAll = false;
    bool _OverCommand = false;
    ZOLSysWeakRef<ZOLCommand> _Panel;
    ZOLSysWeakRef<ZOLCommand> _StartArrow;
    ZOLSysWeakRef<ZOLCommand> _EndArrow;
};

extern "C" QUILLON_API ZOLBaseUnknown* fctCreateZOLHUXUIOrients();
