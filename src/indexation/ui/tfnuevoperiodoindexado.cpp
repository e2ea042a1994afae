/*
 * Shows one contract's new indexed range: its parties, series and frequency, and a table of the
 * current periods plus the proposed next one, painted grey. Aceptar and Cancelar defer to
 * ModeloNuevoPeriodoIndexado, and the dialog closes only when the model agrees. Closing the window
 * also goes through cancelar. Double-clicking the proposed row shows the proposal's detail.
 */
#include "indexation/ui/tfnuevoperiodoindexado.h"

#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "indexation/ui/tablaindices.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Plain text, so the contract's names and addresses are never read as rich text.
QLabel *textoPlano(const QString &texto, QWidget *padre)
{
    auto *etiqueta = new QLabel(texto, padre);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

}  // namespace

TFNuevoPeriodoIndexado::TFNuevoPeriodoIndexado(BaseDatos &db, ModeloNuevoPeriodoIndexado modelo, QWidget *padre,
                                               Avisador *avisador)
    : QDialog(padre), m_db(db), m_modelo(std::move(modelo)),
      m_avisadorPropio(avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(avisador ? avisador : m_avisadorPropio.get())
{
    setWindowTitle(m_modelo.titulo());

    auto *datos = new QFormLayout;
    const PartesContrato &partes = m_modelo.partes();
    datos->addRow(QStringLiteral("Dirección:"), textoPlano(partes.direccion, this));
    datos->addRow(QStringLiteral("Propietario:"), textoPlano(partes.propietario, this));
    datos->addRow(QStringLiteral("Inquilino:"), textoPlano(partes.inquilino, this));
    datos->addRow(QStringLiteral("Tipo Índice:"), textoPlano(m_modelo.tipoIndice(), this));
    datos->addRow(QStringLiteral("Frecuencia:"), textoPlano(m_modelo.frecuencia(), this));

    auto *titulo = new QLabel(QStringLiteral("Periodos Actuales + Próximo"), this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    m_tabla = TablaIndices::crearVista(this);
    // The proposed row comes right after the stored rents, at index montos_alquiler.size(). With
    // three rents stored, rows 0 to 2 are current and row 3 is the proposal. Without a proposal,
    // -1 matches no row.
    const int propuesta = m_modelo.propuesta() ? static_cast<int>(m_modelo.contrato().montos_alquiler.size()) : -1;
    static_cast<TablaIndices *>(m_tabla->model())->fijar(m_modelo.periodos(), [propuesta](int fila) {
        return fila == propuesta ? std::optional<TablaIndices::Colores>({QColor(0xc8, 0xc8, 0xc8), QColor(Qt::black)})
                                 : std::nullopt;
    });
    // The double click goes through ConectarAccion with the Avisador, like the two buttons.
    ConectarAccion(m_tabla, &QTableView::doubleClicked, this, *m_avisador,
                   [this](const QModelIndex &indice) { verDetalle(indice.row()); });

    auto *aceptarBoton = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptarBoton->setObjectName(QStringLiteral("aceptar"));
    auto *cancelarBoton = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelarBoton->setObjectName(QStringLiteral("cancelar"));
    ConectarAccion(aceptarBoton, &QPushButton::clicked, this, *m_avisador, &TFNuevoPeriodoIndexado::aceptar);
    ConectarAccion(cancelarBoton, &QPushButton::clicked, this, *m_avisador, &TFNuevoPeriodoIndexado::cancelar);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(aceptarBoton);
    botones->addWidget(cancelarBoton);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(datos);
    principal->addSpacing(8);
    principal->addWidget(titulo);
    principal->addWidget(m_tabla, 1);
    principal->addWidget(textoPlano(ModeloNuevoPeriodoIndexado::kNotaColor, this));
    principal->addWidget(textoPlano(ModeloNuevoPeriodoIndexado::kNotaDobleClick, this));
    principal->addLayout(botones);
    resize(560, 420);
}

TFNuevoPeriodoIndexado::~TFNuevoPeriodoIndexado() = default;

void TFNuevoPeriodoIndexado::aceptar()
{
    // The model decides. On false the dialog stays open, and any message has already gone through
    // the Avisador.
    if (m_modelo.aceptar(m_db, *m_avisador))
        accept();
}

void TFNuevoPeriodoIndexado::cancelar()
{
    // Calls QDialog::reject explicitly because this class overrides reject; calling reject() here
    // would loop back into cancelar.
    if (m_modelo.cancelar(*m_avisador))
        QDialog::reject();
}

void TFNuevoPeriodoIndexado::reject()
{
    // Escape and the window's close button both call reject, so they ask the model just as
    // Cancelar does, through EjecutarGuardado.
    EjecutarGuardado(*m_avisador, [this] { cancelar(); });
}

void TFNuevoPeriodoIndexado::verDetalle(int fila)
{
    // Only the proposed row, found by the same index that colours it, has a detail; double clicks
    // on other rows do nothing.
    if (m_modelo.propuesta() && fila == static_cast<int>(m_modelo.contrato().montos_alquiler.size()))
        m_avisador->informar(m_modelo.propuesta()->detalle);
}

}  // namespace tenvora
