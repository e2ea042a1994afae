/*
 * A dialog for editing the plain text of one receipt template. A read-only table lists
 * VariablesRecibo; a double click on a row calls insertarVariable, which rewrites the caret's line
 * through InsertarVariable. crearGrupoPrearmados adds one pre-made-text button per template
 * description, grouped by receipt type. The constructor then enables only the button of the
 * template being edited. cargarPrearmado asks through the Avisador before replacing the text, and
 * editar runs the dialog modally, returning the text only when it is accepted.
 */
#include "documents/ui/tfeditortextorecibos.h"

#include "core/ui/avisadorventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace tenvora {

namespace {

const QString kAyuda = QStringLiteral(
    "En el texto superior puede incluir distintas variables, que serán reemplazados por el valor que corresponde "
    "cuando se haga la impresión.\r\rLas variables disponibles son las que estan en el recuadro lateral. Puede hacer "
    "doble click sobre ellas para agregarlas directamente al texto.");

}  // namespace

TFEditorTextoRecibos::TFEditorTextoRecibos(PlantillaRecibo plantilla, const QString &texto, QWidget *padre,
                                           Avisador *avisador)
    : QDialog(padre), m_avisador(avisador)
{
    // With no Avisador given, the dialog owns one built over itself, so m_avisador is never null
    // from here on.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(QStringLiteral("Editor Texto Recibo"));

    auto *titulo = new QLabel(Descripcion(plantilla).titulo, this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() + 2);
    titulo->setFont(negrita);

    m_texto = new QPlainTextEdit(this);
    // Lines never wrap, so a line on screen is exactly one line of the text, which is the unit
    // insertarVariable rewrites.
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setPlainText(texto);

    const std::vector<VariableRecibo> &lista = VariablesRecibo();
    // One row per variable, holding its text and its name. Row indexes match the list's indexes,
    // which insertarVariable relies on.
    m_variables = new QTableWidget(static_cast<int>(lista.size()), 2, this);
    m_variables->setHorizontalHeaderLabels({QStringLiteral("Texto"), QStringLiteral("Nombre Variable")});
    m_variables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_variables->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_variables->setSelectionMode(QAbstractItemView::SingleSelection);
    m_variables->verticalHeader()->hide();
    // Rows are the font's height plus 6 pixels; for example, a 16-pixel font gives 22-pixel rows.
    m_variables->verticalHeader()->setDefaultSectionSize(m_variables->fontMetrics().height() + 6);
    for (int fila = 0; fila < static_cast<int>(lista.size()); ++fila) {
        m_variables->setItem(fila, 0, new QTableWidgetItem(lista[static_cast<size_t>(fila)].texto));
        m_variables->setItem(fila, 1, new QTableWidgetItem(lista[static_cast<size_t>(fila)].nombre));
    }
    m_variables->resizeColumnsToContents();
    m_variables->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for both fitted columns plus 40 pixels; for example, 150 + 110 + 40 = 300.
    m_variables->setMinimumWidth(m_variables->columnWidth(0) + m_variables->columnWidth(1) + 40);
    connect(m_variables, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { insertarVariable(fila); });

    auto *ayuda = new QLabel(AvisadorVentanas::normalizarSaltos(kAyuda), this);
    ayuda->setWordWrap(true);

    auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    auto *centro = new QHBoxLayout;
    centro->addWidget(m_texto, 3);
    centro->addWidget(m_variables, 2);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(titulo);
    principal->addLayout(centro, 1);
    principal->addWidget(ayuda);
    principal->addWidget(crearGrupoPrearmados());
    principal->addLayout(botones);
    resize(1000, 640);

    // This must run after crearGrupoPrearmados has filled m_botones. Every button except the
    // edited template's is disabled.
    for (auto &[cual, boton] : m_botones)
        boton->setEnabled(cual == plantilla);
}

TFEditorTextoRecibos::~TFEditorTextoRecibos() = default;

QWidget *TFEditorTextoRecibos::crearGrupoPrearmados()
{
    auto *grupo = new QGroupBox(QStringLiteral(" Carga de Textos Prearmados "), this);
    auto *grilla = new QGridLayout(grupo);
    // Rows 0 to 2 stand for receipt types 1 to 3, each labelled in column 0.
    for (int tipo = 1; tipo <= 3; ++tipo)
        grilla->addWidget(new QLabel(QStringLiteral("Tipo %1:").arg(tipo), grupo), tipo - 1, 0);
    std::map<int, int> columnas;
    for (const DescripcionPlantilla &d : DescripcionesPlantillas()) {
        auto *boton = new QPushButton(d.botonPrearmado, grupo);
        boton->setAutoDefault(false);
        // Each type's counter starts at 0 in the map, so its first button lands in column 1. For
        // example, two type-2 templates go to row 1, in columns 1 and 2.
        grilla->addWidget(boton, d.tipoRecibo - 1, ++columnas[d.tipoRecibo]);
        const PlantillaRecibo plantilla = d.plantilla;
        connect(boton, &QPushButton::clicked, this, [this, plantilla] { cargarPrearmado(plantilla); });
        // Keyed by template; if a template appears twice, only its last button is kept here.
        m_botones[plantilla] = boton;
    }
    // Column 4 absorbs the spare width, so the buttons keep their natural width on the left.
    grilla->setColumnStretch(4, 1);
    return grupo;
}

std::optional<QString> TFEditorTextoRecibos::editar(PlantillaRecibo plantilla, const QString &texto, QWidget *padre)
{
    TFEditorTextoRecibos editor(plantilla, texto, padre);
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    // Returned once accepted, even when the text is empty.
    return editor.texto();
}

QString TFEditorTextoRecibos::texto() const
{
    return m_texto->toPlainText();
}

void TFEditorTextoRecibos::insertarVariable(int fila)
{
    const std::vector<VariableRecibo> &lista = VariablesRecibo();
    // Rows outside the variable list are ignored.
    if (fila < 0 || fila >= static_cast<int>(lista.size()))
        return;
    // The line is rewritten whole and the caret put back where it was.
    QTextCursor cursor = m_texto->textCursor();
    const int posicion = cursor.position();
    const QTextBlock linea = cursor.block();
    // positionInBlock is the caret's column within the line; InsertarVariable uses it to place the
    // variable's name.
    const QString nueva = InsertarVariable(linea.text(), cursor.positionInBlock(), lista[static_cast<size_t>(fila)].nombre);
    // Selects from the line's start to its end and replaces it with the rewritten line as a single
    // edit.
    cursor.setPosition(linea.position());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(nueva);
    // The caret returns to its old offset in the document, so it does not move to follow the
    // inserted text.
    cursor.setPosition(posicion);
    m_texto->setTextCursor(cursor);
}

void TFEditorTextoRecibos::cargarPrearmado(PlantillaRecibo plantilla)
{
    const QString original = TextoPrearmado(plantilla);
    // The question shows the whole pre-made text. Answering no leaves the current text untouched;
    // answering yes replaces all of it.
    if (m_avisador->preguntar(QStringLiteral("Desea cargar el texto original?\r\n\r\n") + original))
        m_texto->setPlainText(original);
}

}  // namespace tenvora
