/*
 * Places a representation according to the site of the object being edited in place. Without an
 * editor or such a site, the matrix and the representation are left untouched.
 */
#include "command/ZOLHUXUIConvertRep.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLInPlace3DSite.h"
#include "platform/scene/ZOLBagRep.h"

#include <array>

bool ZOLHUXUIGetConversionMatrix(ZOL4x4Matrix& matrix)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    const ZOLInPlace3DSite_var site = editor ? editor->GetUIActiveObject().Find<ZOLInPlace3DSite>() : nullptr;
    if (!site)
        return false;
    const std::array<double, 12> coefficients = site->GetPlacement().GetCoef();
    // The twelve coefficients are read as four consecutive triples, so from(3) takes those at 3, 4
    // and 5.
    const auto from = [&](int first) {
        return ZOLMathVector(coefficients[first], coefficients[first + 1], coefficients[first + 2]);
    };
    matrix = ZOL4x4Matrix(from(0), from(3), from(6), from(9));
    return true;
}

void ZOLHUXUIConvertRep(ZOL3DBagRep* rep)
{
    if (ZOL4x4Matrix matrix; ZOLHUXUIGetConversionMatrix(matrix) && rep)
        rep->SetMatrix(matrix);
}
