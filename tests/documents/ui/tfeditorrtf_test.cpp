/*
 * Exercises TFEditorRTF, the RTF letterhead editor: its window, font size list and buttons,
 * formats applied to a selection, and what Aceptar and Cancelar leave in resultado(). Results are
 * read back through LectorRtf and checked by format at character positions with formatoEn. The
 * second fixture drives the modal ModificarMembrete flow, storing a letterhead first and then
 * letting a zero-delay timer act on the editor once it is shown.
 */
#include "core/basedatos.h"
#include "core/cifrador.h"
#include "documents/lectorrtf.h"
#include "documents/membretes.h"
#include "documents/ui/tfeditorrtf.h"
#include "support/oficinaprueba.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// A two-paragraph letterhead in 10 pt (\fs counts half points); its escaped character shows as "ñ"
// in the plain text.
const QString kMembrete = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Inmobiliaria Pe\\'f1a\\par Tel. 4555\\par}");

QTextCharFormat formatoEn(const QTextDocument &documento, int posicion)
{
    // QTextCursor takes a non-const document pointer; the cursor only reads.
    QTextCursor cursor(const_cast<QTextDocument *>(&documento));
    // A cursor reports the format of the character before it, so moving one past the position
    // gives the format of the character at it.
    cursor.setPosition(posicion + 1);
    return cursor.charFormat();
}

TEST(TFEditorRTF, VentanaYListaDeTamanios)
{
    TFEditorRTF editor(kMembrete);
    EXPECT_EQ(editor.windowTitle(), "Editor RTF");
    EXPECT_EQ(editor.editor()->toPlainText(), "Inmobiliaria Peña\nTel. 4555");
    // The second combo box is taken to be the size list, so this depends on the order of the
    // children.
    const auto *tamanio = editor.findChildren<QComboBox *>().at(1);
    QStringList items;
    for (int i = 0; i < tamanio->count(); ++i)
        items << tamanio->itemText(i);
    EXPECT_EQ(items, (QStringList{"8", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48",
                                  "72"}));
    QStringList botones;
    for (const QPushButton *b : editor.findChildren<QPushButton *>())
        botones << b->text();
    EXPECT_EQ(botones, (QStringList{"Aceptar", "Cancelar"}));
}

TEST(TFEditorRTF, FormatosSobreLaSeleccionYAceptar)
{
    TFEditorRTF editor(kMembrete);
    QTextCursor cursor(editor.editor()->document());
    cursor.setPosition(0);
    // Selects the first 12 characters only; the rest of the paragraph and the second paragraph
    // must keep their format.
    cursor.setPosition(12, QTextCursor::KeepAnchor);  // "Inmobiliaria"
    editor.editor()->setTextCursor(cursor);
    editor.aplicarNegrita(true);
    editor.aplicarItalica(true);
    editor.aplicarSubrayado(true);
    editor.aplicarTamanio(24);
    editor.aplicarColor(QColor(0, 0, 128));
    editor.aplicarFamilia(QStringLiteral("Times New Roman"));
    // Alignment applies to the whole paragraph holding the selection, not to the selected
    // characters alone.
    editor.aplicarAlineacion(Qt::AlignHCenter);
    editor.aceptar();

    EXPECT_EQ(editor.result(), QDialog::Accepted);
    ASSERT_FALSE(editor.resultado().isEmpty());
    const auto documento = LectorRtf::documento(editor.resultado());
    EXPECT_EQ(documento->toPlainText(), "Inmobiliaria Peña\nTel. 4555");
    const QTextCharFormat cambiado = formatoEn(*documento, 0);
    EXPECT_EQ(cambiado.fontWeight(), QFont::Bold);
    EXPECT_TRUE(cambiado.fontItalic());
    EXPECT_TRUE(cambiado.fontUnderline());
    EXPECT_EQ(cambiado.fontPointSize(), 24);
    EXPECT_EQ(cambiado.foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(cambiado.fontFamilies().toStringList().value(0), "Times New Roman");
    const QTextCharFormat igual = formatoEn(*documento, 13);  // "Peña" kept its format
    EXPECT_EQ(igual.fontWeight(), QFont::Normal);
    // Keeps the 10 pt from the original \fs20.
    EXPECT_EQ(igual.fontPointSize(), 10);
    EXPECT_EQ(documento->begin().blockFormat().alignment(), Qt::AlignHCenter);
    // Only the first paragraph was centred; the second stays left.
    EXPECT_EQ(documento->begin().next().blockFormat().alignment(), Qt::AlignLeft);
}

TEST(TFEditorRTF, CancelarDejaElResultadoVacio)
{
    TFEditorRTF editor(kMembrete);
    // Even an edited text yields nothing once the dialog is cancelled.
    editor.editor()->setPlainText(QStringLiteral("otro texto"));
    editor.cancelar();
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_TRUE(editor.resultado().isEmpty());
}

TEST(TFEditorRTF, MembreteNuevoEmpiezaEnDiez)
{
    TFEditorRTF editor(QString{});
    editor.editor()->insertPlainText(QStringLiteral("Nuevo"));
    editor.aceptar();
    const auto documento = LectorRtf::documento(editor.resultado());
    EXPECT_EQ(documento->toPlainText(), "Nuevo");
    // A letterhead started from empty text begins at 10 pt.
    EXPECT_EQ(formatoEn(*documento, 0).fontPointSize(), 10);
}

// The editor is modal: the timer plays the user once it is open.
class ModificarMembreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Adds the tenant letterhead column to the configuration table before the letterhead is
        // saved into it.
        oficina.db().ejecutar(QStringLiteral(
            "ALTER TABLE configuracion ADD COLUMN membrete_inquilino VARCHAR(10000) NOT NULL DEFAULT ''"));
        membretes.GuardarMembrete(Membretes::kInquilino, kMembrete);
    }

    static void alAbrirse(const std::function<void(TFEditorRTF &)> &accion)
    {
        // The zero delay fires only once the modal editor's event loop runs; it acts on the first
        // visible editor found and, if none is visible yet, does nothing.
        QTimer::singleShot(0, [accion] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *editor = qobject_cast<TFEditorRTF *>(w); editor && editor->isVisible()) {
                    accion(*editor);
                    return;
                }
            }
        });
    }

    prueba::OficinaPrueba oficina;
    // Declared after oficina, so the database exists when Membretes is built from it.
    Membretes membretes{oficina.db(), Cifrador(QStringLiteral("clave"))};
};

TEST_F(ModificarMembreteTest, CancelarNoCambiaLoGuardado)
{
    alAbrirse([](TFEditorRTF &editor) {
        editor.editor()->clear();
        editor.cancelar();
    });
    // Cancelling returns false and leaves the stored letterhead unchanged.
    EXPECT_FALSE(TFEditorRTF::ModificarMembrete(membretes, Membretes::kInquilino));
    EXPECT_EQ(membretes.GetMembrete(Membretes::kInquilino), kMembrete);
}

TEST_F(ModificarMembreteTest, AceptarGuardaLoEditado)
{
    alAbrirse([](TFEditorRTF &editor) {
        editor.editor()->selectAll();
        editor.aplicarNegrita(true);
        editor.aceptar();
    });
    EXPECT_TRUE(TFEditorRTF::ModificarMembrete(membretes, Membretes::kInquilino));
    const auto documento = membretes.documento(Membretes::kInquilino);
    EXPECT_EQ(documento->toPlainText(), "Inmobiliaria Peña\nTel. 4555");
    // Position 3 lies inside "Inmobiliaria", which selectAll made bold.
    EXPECT_EQ(formatoEn(*documento, 3).fontWeight(), QFont::Bold);
}

}  // namespace
}  // namespace tenvora
