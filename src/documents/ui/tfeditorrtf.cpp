/*
 * A dialog that edits rich text loaded from RTF and hands it back as RTF. The constructor builds a
 * toolbar over a QTextEdit, reads the RTF into the editor's document with LectorRtf, and connects
 * each control to an aplicar method. Character changes go through combinar, which merges them into
 * the current format; alignment is set per paragraph instead. mostrarFormato keeps the toolbar in
 * step with the format at the caret. aceptar writes the document back into m_resultado with
 * EscritorRtf, and cancelar clears it.
 */
#include "documents/ui/tfeditorrtf.h"

#include "documents/escritorrtf.h"
#include "documents/fuentes.h"
#include "documents/lectorrtf.h"
#include "documents/membretes.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

// The point sizes the size combo offers. The list is a function-local static, so it is built once
// and shared by every editor.
const QStringList &TFEditorRTF::tamanios()
{
    static const QStringList lista{QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("11"),
                                   QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
                                   QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"),
                                   QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"),
                                   QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
    return lista;
}

TFEditorRTF::TFEditorRTF(const QString &rtf, QWidget *padre) : QDialog(padre)
{
    // Called before LectorRtf reads the text, so whatever it registers is already in place when
    // the RTF's fonts are applied.
    Fuentes::registrarSustituciones();
    setWindowTitle(QStringLiteral("Editor RTF"));

    m_familia = new QFontComboBox(this);
    m_familia->setToolTip(QStringLiteral("Fuente"));
    m_tamanio = new QComboBox(this);
    m_tamanio->setToolTip(QStringLiteral("Tamaño"));
    m_tamanio->addItems(tamanios());
    // Matches the 10-point size given to an empty document further down.
    m_tamanio->setCurrentText(QStringLiteral("10"));

    // Builds a toolbar button. conmutable makes it checkable, so bold, italic and underline carry
    // their on/off state in clicked(bool).
    auto boton = [this](const QString &texto, const QString &ayuda, bool conmutable) {
        auto *b = new QToolButton(this);
        b->setText(texto);
        b->setToolTip(ayuda);
        b->setCheckable(conmutable);
        return b;
    };
    auto *color = boton(QStringLiteral("Color"), QStringLiteral("Color del texto"), false);
    m_negrita = boton(QStringLiteral("N"), QStringLiteral("Negrita"), true);
    // Each style button's letter is drawn in its own effect: "N" in bold, "I" in italic, "S"
    // underlined.
    QFont negrita = m_negrita->font();
    negrita.setBold(true);
    m_negrita->setFont(negrita);
    m_italica = boton(QStringLiteral("I"), QStringLiteral("Itálica"), true);
    QFont italica = m_italica->font();
    italica.setItalic(true);
    m_italica->setFont(italica);
    m_subrayado = boton(QStringLiteral("S"), QStringLiteral("Subrayado"), true);
    QFont subrayado = m_subrayado->font();
    subrayado.setUnderline(true);
    m_subrayado->setFont(subrayado);
    auto *centro = boton(QStringLiteral("Centro"), QStringLiteral("Centrar"), false);
    auto *derecha = boton(QStringLiteral("Derecha"), QStringLiteral("Alinear a la derecha"), false);
    auto *justificado = boton(QStringLiteral("Justificado"), QStringLiteral("Justificar"), false);
    auto *izquierda = boton(QStringLiteral("Izquierda"), QStringLiteral("Alinear a la izquierda"), false);

    auto *barra = new QHBoxLayout;
    barra->addWidget(m_tamanio);
    barra->addWidget(color);
    barra->addWidget(m_familia);
    barra->addWidget(m_negrita);
    barra->addWidget(m_italica);
    barra->addWidget(m_subrayado);
    barra->addSpacing(12);
    barra->addWidget(centro);
    barra->addWidget(derecha);
    barra->addWidget(justificado);
    barra->addWidget(izquierda);
    barra->addStretch();

    m_editor = new QTextEdit(this);
    m_editor->setAcceptRichText(true);
    LectorRtf::leer(rtf, *m_editor->document());
    if (m_editor->document()->isEmpty()) {
        // A new letterhead starts in the size the list shows.
        QTextCharFormat inicial;
        inicial.setFontFamilies({QStringLiteral("Arial")});
        inicial.setFontPointSize(10);
        m_editor->setCurrentCharFormat(inicial);
    }

    auto *aceptarBoton = new QPushButton(QStringLiteral("Aceptar"), this);
    auto *cancelarBoton = new QPushButton(QStringLiteral("Cancelar"), this);
    // With autoDefault off, neither button becomes the default button that Enter would press.
    aceptarBoton->setAutoDefault(false);
    cancelarBoton->setAutoDefault(false);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(aceptarBoton);
    pie->addWidget(cancelarBoton);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(barra);
    disposicion->addWidget(m_editor, 1);
    disposicion->addLayout(pie);
    resize(760, 420);

    // textActivated fires only on the user's choice, not on the setCurrentFont calls in
    // mostrarFormato. Showing the caret's format therefore never reapplies it.
    connect(m_familia, &QFontComboBox::textActivated, this, &TFEditorRTF::aplicarFamilia);
    // The combo's text is parsed as points. A text that did not parse would give 0, which
    // aplicarTamanio ignores.
    connect(m_tamanio, &QComboBox::textActivated, this, [this](const QString &texto) {
        aplicarTamanio(texto.toDouble());
    });
    connect(color, &QToolButton::clicked, this, &TFEditorRTF::elegirColor);
    // clicked(bool) passes the button's new checked state straight through as activa.
    connect(m_negrita, &QToolButton::clicked, this, &TFEditorRTF::aplicarNegrita);
    connect(m_italica, &QToolButton::clicked, this, &TFEditorRTF::aplicarItalica);
    connect(m_subrayado, &QToolButton::clicked, this, &TFEditorRTF::aplicarSubrayado);
    connect(centro, &QToolButton::clicked, this, [this] { aplicarAlineacion(Qt::AlignHCenter); });
    connect(derecha, &QToolButton::clicked, this, [this] { aplicarAlineacion(Qt::AlignRight); });
    connect(justificado, &QToolButton::clicked, this, [this] { aplicarAlineacion(Qt::AlignJustify); });
    connect(izquierda, &QToolButton::clicked, this, [this] { aplicarAlineacion(Qt::AlignLeft); });
    // Follows the caret and every format change. setChecked in mostrarFormato does not emit
    // clicked, so updating the buttons does not loop back into the aplicar methods.
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &TFEditorRTF::mostrarFormato);
    connect(aceptarBoton, &QPushButton::clicked, this, &TFEditorRTF::aceptar);
    connect(cancelarBoton, &QPushButton::clicked, this, &TFEditorRTF::cancelar);
    // Shows the initial format once, since loading the text emits no signal for it.
    mostrarFormato(m_editor->currentCharFormat());
}

QString TFEditorRTF::AbrirEditorRTFYCargarMembrete(const QString &rtf, QWidget *padre)
{
    // exec's result is not checked. resultado already holds the RTF after Aceptar, and stays empty
    // after Cancelar, Escape or closing the window, because m_resultado starts empty.
    TFEditorRTF editor(rtf, padre);
    editor.exec();
    return editor.resultado();
}

bool TFEditorRTF::ModificarMembrete(const Membretes &membretes, const QString &columna, QWidget *padre)
{
    // The editor is handed over as a callback. Membretes supplies the stored RTF and decides what
    // to store from the string that comes back.
    return membretes.ModificarMembrete(columna,
                                       [padre](const QString &rtf) { return AbrirEditorRTFYCargarMembrete(rtf, padre); });
}

void TFEditorRTF::combinar(const QTextCharFormat &formato)
{
    // Merging keeps every property the given format leaves unset, so choosing a size keeps the
    // existing family and weight. Focus returns to the text, so typing continues after a toolbar
    // click.
    m_editor->mergeCurrentCharFormat(formato);
    m_editor->setFocus();
}

void TFEditorRTF::aplicarFamilia(const QString &familia)
{
    QTextCharFormat formato;
    formato.setFontFamilies({familia});
    combinar(formato);
}

void TFEditorRTF::aplicarTamanio(double puntos)
{
    // Zero or negative sizes are ignored and leave the format as it was.
    if (puntos <= 0)
        return;
    QTextCharFormat formato;
    formato.setFontPointSize(puntos);
    combinar(formato);
}

void TFEditorRTF::aplicarColor(const QColor &color)
{
    // QColorDialog::getColor returns an invalid colour when cancelled, so cancelling the picker
    // changes nothing.
    if (!color.isValid())
        return;
    QTextCharFormat formato;
    formato.setForeground(color);
    combinar(formato);
}

void TFEditorRTF::aplicarNegrita(bool activa)
{
    QTextCharFormat formato;
    // Bold is applied as a weight: Bold when on and Normal when off. Switching it off therefore
    // also turns a DemiBold text Normal.
    formato.setFontWeight(activa ? QFont::Bold : QFont::Normal);
    combinar(formato);
}

void TFEditorRTF::aplicarItalica(bool activa)
{
    QTextCharFormat formato;
    formato.setFontItalic(activa);
    combinar(formato);
}

void TFEditorRTF::aplicarSubrayado(bool activo)
{
    QTextCharFormat formato;
    formato.setFontUnderline(activo);
    combinar(formato);
}

void TFEditorRTF::aplicarAlineacion(Qt::Alignment alineacion)
{
    // Alignment is a block property, so it reaches the paragraphs the selection touches rather
    // than going through combinar.
    m_editor->setAlignment(alineacion);
    m_editor->setFocus();
}

void TFEditorRTF::aceptar()
{
    // The document is serialised only here, on Aceptar.
    m_resultado = EscritorRtf::escribir(*m_editor->document());
    accept();
}

void TFEditorRTF::cancelar()
{
    m_resultado.clear();
    reject();
}

void TFEditorRTF::elegirColor()
{
    // The picker opens on the colour at the caret.
    const QColor actual = m_editor->textColor();
    aplicarColor(QColorDialog::getColor(actual, this, QStringLiteral("Color del texto")));
}

void TFEditorRTF::mostrarFormato(const QTextCharFormat &formato)
{
    const QStringList familias = formato.fontFamilies().toStringList();
    // Only the first family is shown. A format with no family leaves the combo as it was.
    if (!familias.isEmpty())
        m_familia->setCurrentFont(QFont(familias.first()));
    // A size of 0 means the format sets none. A size missing from the list, such as 9, leaves the
    // combo on its previous text, because setCurrentText on a non-editable combo only selects
    // existing items.
    if (formato.fontPointSize() > 0)
        m_tamanio->setCurrentText(QString::number(formato.fontPointSize()));
    // DemiBold and anything heavier shows as bold.
    m_negrita->setChecked(formato.fontWeight() >= QFont::DemiBold);
    m_italica->setChecked(formato.fontItalic());
    m_subrayado->setChecked(formato.fontUnderline());
}

}  // namespace tenvora
