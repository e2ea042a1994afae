/*
 * A settings page that lists the issuer CUITs, runs AFIP checks against the selected one and keeps
 * issuer edits in memory until guardar. Each test button calls a method that reads the selection
 * and passes a lambda to ejecutar. ejecutar builds the shared DiagnosticoFacturacion on first use,
 * runs the check behind a wait cursor and writes its lines into the log. editarCuit edits a copy
 * of the selected issuer and records its id; guardar writes the recorded ones in one transaction.
 */
#include "invoicing/ui/paginafacturacionelectronica.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "invoicing/errorafip.h"
#include "invoicing/ui/facturarventana.h"
#include "invoicing/ui/tfnuevocuit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// The button texts also act as keys, since boton finds buttons by their text, so no two may be
// equal.
const QString kTest = QStringLiteral("Test Comunicación WebService - Facturación Electrónica");
const QString kWSAA = QStringLiteral("Prueba Acceso WSAA");
const QString kTA = QStringLiteral("TA");
const QString kWSFEv1 = QStringLiteral("Prueba WSFEv1");
const QString kPuntosVenta = QStringLiteral("Puntos Vta.");
const QString kPadron = QStringLiteral("Consultar Padrón AFIP");
const QString kEditar = QStringLiteral("Editar CUIT");

}  // namespace

// m_opciones, m_avisadorPropio and m_avisador are declared in this order, so the reference binds
// either to the given avisador or to the one just created.
PaginaFacturacionElectronica::PaginaFacturacionElectronica(TDModule1 &modulo, Opciones opciones, QWidget *padre)
    : QWidget(padre), m_modulo(modulo), m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? *m_opciones.avisador : *m_avisadorPropio),
      m_emisores(TEmisorComprobanteE::cargarLista(modulo.db()))
{
    auto *capa = new QHBoxLayout(this);
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(QStringLiteral("CUIT Emisores:"), this));
    m_cuits = new QListWidget(this);
    // List rows follow m_emisores by index, which emisorElegido relies on.
    for (const TEmisorComprobanteE &e : std::as_const(m_emisores))
        m_cuits->addItem(e.cuit);
    // The first issuer starts selected; an empty list leaves no selection.
    m_cuits->setCurrentRow(m_emisores.isEmpty() ? -1 : 0);
    izquierda->addWidget(m_cuits, 1);
    auto *editar = new QPushButton(kEditar, this);
    izquierda->addWidget(editar);
    capa->addLayout(izquierda);

    auto *derecha = new QVBoxLayout;
    auto *test = new QPushButton(kTest, this);
    derecha->addWidget(test);
    auto *pruebas = new QGroupBox(QStringLiteral(" Pruebas individuales "), this);
    auto *filas = new QHBoxLayout(pruebas);
    // Each pair holds a text and a handler, so every check button is created and wired in one
    // loop.
    const std::pair<const QString &, void (PaginaFacturacionElectronica::*)()> botones[] = {
        {kWSAA, &PaginaFacturacionElectronica::pruebaAccesoWSAA},
        {kTA, &PaginaFacturacionElectronica::nuevoTicket},
        {kWSFEv1, &PaginaFacturacionElectronica::pruebaWSFEv1},
        {kPuntosVenta, &PaginaFacturacionElectronica::puntosVenta},
        {kPadron, &PaginaFacturacionElectronica::consultarPadron}};
    for (const auto &[texto, metodo] : botones) {
        auto *b = new QPushButton(texto, pruebas);
        filas->addWidget(b);
        ConectarAccion(b, &QPushButton::clicked, this, m_avisador, metodo);
    }
    // The TA button is found again by its text to give it a tooltip.
    boton(kTA)->setToolTip(QStringLiteral("Solicitar a AFIP un nuevo ticket de acceso"));
    derecha->addWidget(pruebas);
    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);
    derecha->addWidget(m_log, 1);
    capa->addLayout(derecha, 1);

    ConectarAccion(test, &QPushButton::clicked, this, m_avisador, &PaginaFacturacionElectronica::testComunicacion);
    ConectarAccion(editar, &QPushButton::clicked, this, m_avisador, &PaginaFacturacionElectronica::editarCuit);
}

PaginaFacturacionElectronica::~PaginaFacturacionElectronica() = default;

QPushButton *PaginaFacturacionElectronica::boton(const QString &texto) const
{
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

const TEmisorComprobanteE *PaginaFacturacionElectronica::emisorElegido() const
{
    const int fila = m_cuits->currentRow();
    // Returns null when there is no selection or the row is outside the list; the checks then get
    // an empty CUIT.
    return fila >= 0 && fila < m_emisores.size() ? &m_emisores.at(fila) : nullptr;
}

QString PaginaFacturacionElectronica::cuitElegido() const
{
    const TEmisorComprobanteE *e = emisorElegido();
    return e ? e->cuit : QString();
}

DiagnosticoFacturacion &PaginaFacturacionElectronica::diagnostico()
{
    // One session while the page is open: the checks share its ticket.
    if (!m_diagnostico) {
        // Created only when a check first runs. m_acceso is declared before m_diagnostico, so it
        // is destroyed after it.
        m_acceso = CrearAccesoAFIP(m_modulo, m_opciones.accesoAFIP);
        m_diagnostico = std::make_unique<DiagnosticoFacturacion>(m_acceso->sesion(), m_acceso->nombreEntorno());
    }
    return *m_diagnostico;
}

void PaginaFacturacionElectronica::ejecutar(
    QPushButton *boton, const std::function<DiagnosticoFacturacion::Resultado(DiagnosticoFacturacion &)> &chequeo)
{
    DiagnosticoFacturacion::Resultado r;
    boton->setEnabled(false);
    try {
        // The cursor lives inside the try, so it is restored before the lines and warnings are
        // shown. The session is also created inside the try, so its ErrorAFIP is logged like a
        // failed check's.
        CursorEspera espera;
        r = chequeo(diagnostico());
    } catch (const ErrorAFIP &e) {
        // r holds nothing from the failed check, so the error is the only line logged.
        r.lineas << e.mensaje();
    }
    boton->setEnabled(true);
    for (const QString &linea : std::as_const(r.lineas))
        m_log->appendPlainText(linea);
    // When the check returns a message, it is also shown as a warning after the log is written.
    if (!r.mensaje.isEmpty())
        m_avisador.advertir(r.mensaje);
}

void PaginaFacturacionElectronica::testComunicacion()
{
    const QString cuit = cuitElegido();
    // The lambda captures cuit by reference, which holds because ejecutar runs it before
    // returning.
    ejecutar(boton(kTest), [&](DiagnosticoFacturacion &d) { return d.testComunicacion(cuit); });
}

void PaginaFacturacionElectronica::pruebaAccesoWSAA()
{
    const QString cuit = cuitElegido();
    ejecutar(boton(kWSAA), [&](DiagnosticoFacturacion &d) { return d.pruebaAccesoWSAA(cuit); });
}

void PaginaFacturacionElectronica::nuevoTicket()
{
    const QString cuit = cuitElegido();
    ejecutar(boton(kTA), [&](DiagnosticoFacturacion &d) { return d.nuevoTicket(cuit); });
}

void PaginaFacturacionElectronica::pruebaWSFEv1()
{
    const TEmisorComprobanteE *e = emisorElegido();
    const QString cuit = e ? e->cuit : QString();
    // The first point of sale as a number: " 0003 " gives 3, and text that toInt cannot read gives
    // 0.
    const int puntoDeVenta = e ? e->puntoDeVenta1.trimmed().toInt() : 0;
    ejecutar(boton(kWSFEv1), [&](DiagnosticoFacturacion &d) { return d.pruebaWSFEv1(cuit, puntoDeVenta); });
}

void PaginaFacturacionElectronica::puntosVenta()
{
    const QString cuit = cuitElegido();
    ejecutar(boton(kPuntosVenta), [&](DiagnosticoFacturacion &d) { return d.puntosVenta(cuit); });
}

void PaginaFacturacionElectronica::consultarPadron()
{
    const QString cuit = cuitElegido();
    ejecutar(boton(kPadron), [&](DiagnosticoFacturacion &d) { return d.consultarPadron(cuit); });
}

void PaginaFacturacionElectronica::editarCuit()
{
    const int fila = m_cuits->currentRow();
    // Nothing happens without a selected row and the user's confirmation.
    if (fila < 0 || fila >= m_emisores.size() || !m_avisador.preguntar(kConfirmarEdicion))
        return;
    // The dialog edits a copy, so cancelling leaves the list untouched.
    TEmisorComprobanteE editado = m_emisores.at(fila);
    TFNuevoCUIT dialogo(editado, this);
    if (ejecutarDialogo(m_opciones.ejecutar, dialogo) != QDialog::Accepted)
        return;
    // The row, its credential folder and its vouchers all go by the CUIT.
    if (editado.cuit != m_emisores.at(fila).cuit) {
        m_avisador.advertir(QStringLiteral("El CUIT de un emisor no se puede cambiar: sus comprobantes y credenciales "
                                           "están registrados con ese CUIT."));
        return;
    }
    // An accepted edit replaces the row, and its id is recorded once, however often it is edited.
    m_emisores[fila] = editado;
    if (!m_editados.contains(editado.id))
        m_editados << editado.id;
}

bool PaginaFacturacionElectronica::guardar()
{
    // With nothing to write, it returns false without opening a transaction.
    if (m_editados.isEmpty())
        return false;
    Transaccion t(m_modulo.db());
    // Only the recorded issuers are written, all inside one transaction.
    for (const TEmisorComprobanteE &e : std::as_const(m_emisores))
        if (m_editados.contains(e.id))
            e.guardar(m_modulo.db());
    t.confirmar();
    // Cleared only after the commit, so a second call with no new edits returns false.
    m_editados.clear();
    return true;
}

}  // namespace tenvora
