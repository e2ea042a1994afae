/*
 * Shows the ready contracts of one series from a ListaIndexacion, with rows in conflict white on
 * red and counts for the total, those to process and those in conflict. Continuar is enabled as
 * the list says. It reloads each contract to process and runs a TFNuevoPeriodoIndexado for each
 * one that has a proposal, one after another, then accepts. showEvent gives the conflict warning
 * once, after the window is visible.
 */
#include "indexation/ui/tflistaindexacion.h"

#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "indexation/ui/tablaindices.h"
#include "indexation/ui/tfnuevoperiodoindexado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace tenvora {

TFListaIndexacion::TFListaIndexacion(BaseDatos &db, ListaIndexacion lista, QWidget *padre, Opciones opciones)
    : QDialog(padre), m_db(db), m_lista(std::move(lista)), m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get())
{
    setWindowTitle(m_lista.titulo());

    auto *encabezado = new QLabel(m_lista.encabezado(), this);
    QFont grande = encabezado->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    encabezado->setFont(grande);
    auto *descripcion = new QLabel(AvisadorVentanas::normalizarSaltos(ListaIndexacion::kDescripcion), this);
    descripcion->setTextFormat(Qt::PlainText);

    m_tabla = TablaIndices::crearVista(this);
    // The colour function keeps a pointer to m_lista, not a copy. It reads the list this dialog
    // owns, so it is valid as long as the dialog lives.
    const ListaIndexacion *datos = &m_lista;
    static_cast<TablaIndices *>(m_tabla->model())->fijar(m_lista.tabla(), [datos](int fila) {
        return datos->enConflicto(fila) ? std::optional<TablaIndices::Colores>({QColor(Qt::red), QColor(Qt::white)})
                                        : std::nullopt;
    });

    auto *contadores = new QHBoxLayout;
    contadores->setSpacing(18);
    // The counters appear in this order: total, to process, in conflict.
    for (const QString &texto : {m_lista.textoTotal(), m_lista.textoAProcesar(), m_lista.textoEnConflicto()})
        contadores->addWidget(new QLabel(texto, this));
    contadores->addStretch(1);

    m_continuar = new QPushButton(m_lista.textoContinuar(), this);
    m_continuar->setObjectName(QStringLiteral("continuar"));
    m_continuar->setEnabled(m_lista.continuarHabilitado());
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    ConectarAccion(m_continuar, &QPushButton::clicked, this, *m_avisador, &TFListaIndexacion::continuar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    contadores->addWidget(m_continuar);
    contadores->addWidget(cancelar);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(encabezado);
    principal->addWidget(descripcion);
    principal->addWidget(m_tabla, 1);
    principal->addLayout(contadores);
    resize(960, 480);
}

TFListaIndexacion::~TFListaIndexacion() = default;

void TFListaIndexacion::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Nothing happens when there are no conflicts. m_avisoMostrado stops a later show of the same
    // window from repeating the warning.
    if (m_avisoMostrado || m_lista.contratos().enConflicto() == 0)
        return;
    m_avisoMostrado = true;
    // After the list is on screen, so the red rows are seen with the message.
    QTimer::singleShot(0, this, [this] { m_avisador->advertir(ListaIndexacion::kAvisoConflictos); });
}

void TFListaIndexacion::continuar()
{
    // Contracts are taken in the order aProcesar gives them. Each runs inside its own
    // EjecutarGuardado, so a failure in one does not end the loop.
    for (const qint64 id : m_lista.aProcesar()) {
        // One contract that cannot be read is reported; the others still come.
        EjecutarGuardado(*m_avisador, [&] {
            // A contract that no longer loads is skipped without a screen.
            std::optional<ModeloNuevoPeriodoIndexado> modelo = ModeloNuevoPeriodoIndexado::cargar(m_db, id);
            if (!modelo)
                return;
            // Indexed or changed since the list was read.
            if (!modelo->propuesta()) {
                m_avisador->advertir(QStringLiteral("Contrato %1: ").arg(modelo->partes().codigo) + modelo->motivo());
                return;
            }
            // The screen gets the caller's Avisador, possibly null, in which case it makes its own
            // message boxes. ejecutarDialogo runs it with the configured runner before the next
            // contract is taken.
            TFNuevoPeriodoIndexado ventana(m_db, std::move(*modelo), this, m_opciones.avisador);
            ejecutarDialogo(m_opciones.ejecutar, ventana);
        });
    }
    // The list closes accepted after the loop, whatever each screen's outcome.
    accept();
}

}  // namespace tenvora
