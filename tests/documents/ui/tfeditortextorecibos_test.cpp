/*
 * Checks TFEditorTextoRecibos, the receipt template editor: which pre-built text button is
 * enabled, the variable table, inserting a variable at the cursor, and loading the pre-built text
 * only after confirmation. AvisadorGrabador records each question and answers from its queue, so
 * tests script the user's replies in order.
 */
#include "documents/ui/tfeditortextorecibos.h"
#include "support/avisadorgrabador.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

TEST(EditorTextoRecibos, SoloElBotonDeLaPlantillaEditadaYLasVariables)
{
    prueba::AvisadorGrabador avisos;
    TFEditorTextoRecibos editor(PlantillaRecibo::T2Propietario, QStringLiteral("Hola"), nullptr, &avisos);
    EXPECT_EQ(editor.windowTitle(), "Editor Texto Recibo");
    // Only the button of the template being edited is enabled.
    for (const DescripcionPlantilla &d : DescripcionesPlantillas())
        EXPECT_EQ(editor.botonPrearmado(d.plantilla)->isEnabled(), d.plantilla == PlantillaRecibo::T2Propietario);
    // One row per receipt variable, with the name in the second column.
    EXPECT_EQ(editor.variables()->rowCount(), 33);
    EXPECT_EQ(editor.variables()->item(0, 1)->text(), "%nombreinmobiliaria%");
    EXPECT_EQ(editor.editor()->lineWrapMode(), QPlainTextEdit::NoWrap);

    // A screenshot is saved only when TENVORA_MUESTRAS names a folder.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        editor.show();
        editor.grab().save(muestras + QStringLiteral("/editortextorecibo.png"));
    }
}

TEST(EditorTextoRecibos, DobleClicInsertaEnElCursorSinMoverlo)
{
    prueba::AvisadorGrabador avisos;
    TFEditorTextoRecibos editor(PlantillaRecibo::T1Inquilino, QStringLiteral("Primera\nRecibí de  gracias"), nullptr,
                                &avisos);
    QTextCursor cursor = editor.editor()->textCursor();
    // 8 is the length of "Primera\n" and 10 of "Recibí de ".
    cursor.setPosition(8 + 10);  // second line, after "Recibí de "
    editor.editor()->setTextCursor(cursor);
    editor.insertarVariable(6);  // %locatario%
    EXPECT_EQ(editor.texto(), "Primera\nRecibí de %locatario%  gracias");
    // The cursor stays where it was, before the inserted name.
    EXPECT_EQ(editor.editor()->textCursor().position(), 18);
}

TEST(EditorTextoRecibos, TextoPrearmadoSoloSiSeConfirma)
{
    prueba::AvisadorGrabador avisos;
    TFEditorTextoRecibos editor(PlantillaRecibo::T1Inquilino, QStringLiteral("Mío"), nullptr, &avisos);
    // Answers are used in order: the first click is refused, the second accepted.
    avisos.respuestas = {false, true};
    editor.botonPrearmado(PlantillaRecibo::T1Inquilino)->click();
    EXPECT_EQ(editor.texto(), "Mío");
    // The refused click records its question and leaves the text as it was.
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(avisos.avisos[0].texto,
              QStringLiteral("Desea cargar el texto original?\r\n\r\n") + TextoPrearmado(PlantillaRecibo::T1Inquilino));
    editor.botonPrearmado(PlantillaRecibo::T1Inquilino)->click();
    EXPECT_EQ(editor.texto(), TextoPrearmado(PlantillaRecibo::T1Inquilino));
}

}  // namespace
}  // namespace tenvora
