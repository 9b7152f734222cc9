#include "command/ZOLHUXUIConvertRep.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLInPlace3DSite.h"
#include "platform/scene/ZOLBagRep.h"

bool ZOLHUXUIGetConversionMatrix(ZOL4x4Matrix& matrix)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    const ZOLInPlace3DSite_var site = editor ? editor->GetUIActiveObject().Find<ZOLInPlace3DSite>() : nullptr;
    if (!site)
        return false;
    matrix = ZOL4x4Matrix(site->GetPlacement());
    return true;
}

void ZOLHUXUIConvertRep(ZOL3DBagRep* rep)
{
    if (ZOL4x4Matrix matrix; ZOLHUXUIGetConversionMatrix(matrix) && rep)
        rep->SetMatrix(matrix);
}
