/*
 * Dialog that edits a ModeloAdicionalesDescuentos it holds by value: three read-only header texts,
 * one row per item and a subtotal. Each row has an amount box, a concept box and a clear button.
 * Every edit is written into the model at once, and amount edits and clears rewrite the subtotal
 * from the model. m_filas keeps the row widgets in model order, so the index i captured by each
 * lambda names the same row in both. mostrarFilas takes row visibility from the model's ampliado
 * flag. aceptar closes the dialog only when the model accepts, and otherwise shows the model's
 * error text.
 */
#include "settlements/ui/tfadicionalesdescuentos.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/validadorentrada.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Plain text format, so header text from the model is shown literally and never read as markup.
QLabel *etiquetaNegrita(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TFAdicionalesDescuentos::TFAdicionalesDescuentos(ModeloAdicionalesDescuentos modelo, QWidget *padre, Avisador *avisador)
    : QDialog(padre), m_modelo(std::move(modelo)), m_avisador(avisador)
{
    // Without an Avisador from the caller, the dialog owns an AvisadorVentanas. It must be set
    // before the ConectarAccion calls below, which dereference m_avisador.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(m_modelo.titulo());

    auto *cabecera = new QFormLayout;
    cabecera->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecera->addRow(QStringLiteral("Para:"), etiquetaNegrita(m_modelo.textoPara(), this));
    cabecera->addRow(QStringLiteral("Tipo:"), etiquetaNegrita(m_modelo.textoTipo(), this));
    cabecera->addRow(QStringLiteral("Periodo:"), etiquetaNegrita(m_modelo.textoPeriodo(), this));

    auto *filas = new QVBoxLayout;
    filas->setSpacing(4);
    // One row per model item; i is captured by value so each lambda addresses its own row.
    for (int i = 0; i < m_modelo.cantidadFilas(); ++i) {
        FilaVista vista;
        vista.contenedor = new QWidget(this);
        auto *fila = new QHBoxLayout(vista.contenedor);
        fila->setContentsMargins(0, 0, 0, 0);
        auto *item = new QLabel(ModeloAdicionalesDescuentos::etiquetaFila(i), vista.contenedor);
        item->setMinimumWidth(56);
        vista.monto = new QLineEdit(m_modelo.fila(i).monto, vista.contenedor);
        // Object names are 1-based: monto1, concepto1, limpiar1 and so on.
        vista.monto->setObjectName(QStringLiteral("monto%1").arg(i + 1));
        vista.monto->setValidator(new ValidadorEntrada(ReglaEntrada::Importe, vista.monto));
        vista.monto->setAlignment(Qt::AlignRight);
        vista.monto->setFixedWidth(90);
        vista.concepto = new QLineEdit(m_modelo.fila(i).concepto, vista.contenedor);
        vista.concepto->setObjectName(QStringLiteral("concepto%1").arg(i + 1));
        vista.concepto->setMinimumWidth(260);
        auto *limpiar = new QPushButton(QStringLiteral("X"), vista.contenedor);
        limpiar->setObjectName(QStringLiteral("limpiar%1").arg(i + 1));
        limpiar->setFixedWidth(28);
        // Auto-default is off, so Enter in a box presses the default Aceptar and never an X.
        limpiar->setAutoDefault(false);
        fila->addWidget(item);
        fila->addWidget(new QLabel(QStringLiteral("Monto:"), vista.contenedor));
        fila->addWidget(vista.monto);
        fila->addSpacing(6);
        fila->addWidget(new QLabel(QStringLiteral("Concepto:"), vista.contenedor));
        fila->addWidget(vista.concepto, 1);
        fila->addWidget(limpiar);
        filas->addWidget(vista.contenedor);

        // textEdited fires only on user typing. The clear() calls in the X handler therefore do
        // not reach this lambda, which is why the model is cleared separately there.
        ConectarAccion(vista.monto, &QLineEdit::textEdited, this, *m_avisador, [this, i](const QString &t) {
            m_modelo.setMonto(i, t);
            m_subtotal->setText(m_modelo.subtotal());
        });
        ConectarAccion(vista.concepto, &QLineEdit::textEdited, this, *m_avisador,
            [this, i](const QString &t) { m_modelo.setConcepto(i, t); });
        ConectarAccion(limpiar, &QPushButton::clicked, this, *m_avisador, [this, i]() {
            // The model is cleared first and then both boxes, because clear() does not emit
            // textEdited.
            m_modelo.limpiar(i);
            m_filas[static_cast<std::size_t>(i)].monto->clear();
            m_filas[static_cast<std::size_t>(i)].concepto->clear();
            m_subtotal->setText(m_modelo.subtotal());
        });
        // Rows are added after their lambdas are connected. The lambdas index m_filas only at
        // click time, when every row already exists.
        m_filas.push_back(vista);
    }

    m_mostrarMas = new QPushButton(QStringLiteral("Mostrar más"), this);
    m_mostrarMas->setAutoDefault(false);
    auto *subtotal = new QHBoxLayout;
    subtotal->addWidget(m_mostrarMas);
    subtotal->addStretch();
    subtotal->addWidget(new QLabel(QStringLiteral("Subtotal:"), this));
    m_subtotal = etiquetaNegrita(m_modelo.subtotal(), this);
    m_subtotal->setObjectName(QStringLiteral("subtotal"));
    m_subtotal->setMinimumWidth(100);
    m_subtotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    subtotal->addWidget(m_subtotal);

    auto *botones = new QDialogButtonBox(this);
    QPushButton *aceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    aceptar->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(16, 14, 16, 12);
    principal->addLayout(cabecera);
    principal->addSpacing(8);
    principal->addLayout(filas);
    principal->addSpacing(4);
    principal->addLayout(subtotal);
    principal->addWidget(botones);
    // The dialog size follows its contents, so showing more rows in mostrarMas makes the window
    // grow.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    ConectarAccion(m_mostrarMas, &QPushButton::clicked, this, *m_avisador, &TFAdicionalesDescuentos::mostrarMas);
    ConectarAccion(botones, &QDialogButtonBox::accepted, this, *m_avisador, &TFAdicionalesDescuentos::aceptar);
    ConectarAccion(botones, &QDialogButtonBox::rejected, this, *m_avisador, &QDialog::reject);
    // Applies the initial row visibility from the model before the first show.
    mostrarFilas();
    if (!m_filas.empty())
        m_filas.front().monto->setFocus();
}

// Defined here rather than in the header because destroying the std::unique_ptr<Avisador> needs
// the complete Avisador type.
TFAdicionalesDescuentos::~TFAdicionalesDescuentos() = default;

void TFAdicionalesDescuentos::mostrarFilas()
{
    for (std::size_t i = 0; i < m_filas.size(); ++i)
        m_filas[i].contenedor->setVisible(m_modelo.ampliado() || i < ModeloAdicionalesDescuentos::kFilasReducidas);
    // The button disappears once the model is ampliado, and nothing here turns ampliado back off.
    m_mostrarMas->setVisible(!m_modelo.ampliado());
}

void TFAdicionalesDescuentos::mostrarMas()
{
    m_modelo.mostrarMas();
    mostrarFilas();
}

void TFAdicionalesDescuentos::aceptar()
{
    QString error;
    // On failure the model fills the error text, which is shown with the dialog's title.
    if (m_modelo.aceptar(&error))
        accept();
    else
        m_avisador->error(error, windowTitle());
}

}  // namespace tenvora
