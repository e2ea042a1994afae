/*
 * Opens the preview of each report or printout. Every public method loads its data, informs the
 * user and returns false when nothing is found, and otherwise shows the document through mostrar
 * and returns true. Dialogs run through ejecutarDialogo with m_opciones.ejecutar, and m_opciones
 * also supplies the parent window, the currency chooser and the date selectors.
 */
#include "documents/ui/impresionesreportes.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "core/exportacioncsv.h"
#include "core/reloj.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/modaltemp.h"
#include "documents/encabezadooficina.h"
#include "documents/etiquetaspersonas.h"
#include "documents/fichas.h"
#include "documents/listadocontratos.h"
#include "documents/listadopersonas.h"
#include "documents/vencimientoscontratos.h"
#include "documents/ui/tfseleccionrangofechas.h"
#include "documents/ui/tfvistaprevia.h"

namespace tenvora {

namespace {

QString aTexto(const QDate &fecha)
{
    // An eight-digit year, month, day text, the form in which VencimientosContratos receives its
    // range.
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

ImpresionesReportes::ImpresionesReportes(TDModule1 &modulo, Avisador &avisador, Opciones opciones)
    : m_modulo(modulo), m_avisador(avisador), m_opciones(std::move(opciones))
{
}

// Sets only the parent window. With elegirMoneda left empty, alquileres returns false whenever
// more than one currency is in use.
ImpresionesReportes::ImpresionesReportes(TDModule1 &modulo, Avisador &avisador, QWidget *padre)
    : m_modulo(modulo), m_avisador(avisador)
{
    m_opciones.padre = padre;
}

void ImpresionesReportes::mostrar(const Documento &documento, const TablaLista *tabla)
{
    TFVistaPrevia vista(documento, m_opciones.padre, &m_avisador);
    // CSV export is offered only for a table that has rows. The lambda keeps the pointer, which
    // stays valid because the preview runs within this call.
    if (tabla && !tabla->filas.empty())
        vista.permitirExportarCsv([tabla](const QString &archivo) { return ExportarListaCSV(*tabla, archivo); });
    vista.setWindowState(vista.windowState() | Qt::WindowMaximized);
    ejecutarDialogo(m_opciones.ejecutar, vista);
}

bool ImpresionesReportes::alquileres(TipoReporteAlquileres tipo)
{
    BaseDatos &db = m_modulo.db();
    std::optional<TMoneda> moneda;
    // The currency is asked for only when more than one is in use. With a single currency,
    // parametros.moneda stays empty.
    if (GetCantidadMonedasEnUso(db) > 1) {
        moneda = m_opciones.elegirMoneda ? m_opciones.elegirMoneda(ObtenerMonedaOficina(db)) : std::nullopt;
        if (!moneda)
            return false;
    }
    TFSeleccionRangoPeriodo rango(m_opciones.padre, m_opciones.selectores);
    if (ejecutarDialogo(m_opciones.ejecutar, rango) != QDialog::Accepted)
        return false;
    ParametrosReporte parametros = rango.parametros();
    parametros.moneda = moneda;
    m_modulo.NuevaAccionHistorial(rango.modelo().textoHistorial());

    const bool proyecta = tipo == TipoReporteAlquileres::Todos || tipo == TipoReporteAlquileres::Adeudados;
    std::optional<TModalTemp> espera;
    if (proyecta)
        espera.emplace(AvisadorVentanas::normalizarSaltos(QStringLiteral("Generando reporte. \r\nEspere por favor...")));
    const ReporteAlquileres reporte = ReporteAlquileres::generar(db, tipo, parametros, [&espera](int porcentaje) {
        if (espera)
            espera->Actualizar(AvisadorVentanas::normalizarSaltos(TextoProgresoReporte(porcentaje)));
    });
    if (reporte.vacio()) {
        // The wait window is closed before the no-results message appears.
        espera.reset();
        m_avisador.informar(reporte.mensajeSinResultados());
        return false;
    }
    if (!espera)
        espera.emplace(QString());
    espera->Actualizar(AvisadorVentanas::normalizarSaltos(QStringLiteral("Abriendo reporte...\rEspere por favor...")));
    const std::unique_ptr<InformeBandas> informe = reporte.informe(EncabezadoImpresoDeLaOficina(db, {}));
    const TablaLista tabla = reporte.tabla();
    // The wait window is closed before the maximized preview runs.
    espera.reset();
    mostrar(*informe, &tabla);
    return true;
}

void ImpresionesReportes::alquileresPercibidos()
{
    m_avisador.informar(kAlquileresPercibidos);
}

bool ImpresionesReportes::proximosVencimientos(int diasAlarma)
{
    const QDate hoy = Reloj::hoy();
    // The range starts as today through diasAlarma days later, and the user may change it.
    TFSeleccionRangoFechas rango(hoy, hoy.addDays(diasAlarma), m_avisador, m_opciones.padre);
    if (ejecutarDialogo(m_opciones.ejecutar, rango) != QDialog::Accepted)
        return false;
    const VencimientosContratos vencimientos =
        VencimientosContratos::cargar(m_modulo.db(), aTexto(rango.desde()), aTexto(rango.hasta()));
    if (vencimientos.vacio()) {
        m_avisador.informar(VencimientosContratos::kSinContratos);
        return false;
    }
    const auto reporte = vencimientos.informe(EncabezadoImpresoDeLaOficina(m_modulo.db(), {}));
    mostrar(reporte->documento(), &reporte->tabla());
    return true;
}

bool ImpresionesReportes::listadoPersonas(int idtipopersona, const std::optional<QSet<qint64>> &activos)
{
    const ListadoPersonas listado = ListadoPersonas::cargar(m_modulo.db(), idtipopersona, activos);
    if (listado.vacio()) {
        m_avisador.informar(kNoHayInformacion);
        return false;
    }
    const auto reporte = listado.informe(EncabezadoImpresoDeLaOficina(m_modulo.db(), {}));
    mostrar(reporte->documento(), &reporte->tabla());
    return true;
}

bool ImpresionesReportes::fichaPersona(const TPersona *persona)
{
    // The persona pointer is passed on as is.
    mostrar(*DocumentoFichaPersona(persona, EncabezadoImpresoDeLaOficina(m_modulo.db(), {})));
    return true;
}

bool ImpresionesReportes::fichaInmueble()
{
    mostrar(*DocumentoFichaInmueble(EncabezadoImpresoDeLaOficina(m_modulo.db(), {})));
    return true;
}

bool ImpresionesReportes::etiquetas(int idtipopersona)
{
    mostrar(*EtiquetasPersonas::cargar(m_modulo.db(), idtipopersona).documento());
    return true;
}

bool ImpresionesReportes::listadoContratos(const std::vector<qint64> &ids)
{
    const ListadoContratos listado = ListadoContratos::cargar(m_modulo.db(), ids);
    if (listado.vacio()) {
        m_avisador.informar(kNoHayInformacion);
        return false;
    }
    const auto reporte = listado.informe(EncabezadoImpresoDeLaOficina(m_modulo.db(), {}));
    mostrar(reporte->documento(), &reporte->tabla());
    return true;
}

}  // namespace tenvora
