/*
 * Runs settlement invoicing from the desktop window. FacturarLiquidacionVentana builds the AFIP
 * access and lets FacturacionLiquidacion prepare the voucher, while PreguntasVentanas answers its
 * questions with dialogs. It then shows the pre-print dialog, issues the voucher behind a wait
 * cursor and hands the result to MostrarResultadoFacturacion. An ErrorAFIP at any of these steps
 * ends up as an error message.
 */
#include "invoicing/ui/facturarventana.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "invoicing/errorafip.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/sesionafip.h"
#include "invoicing/ui/tfpreimpresionrecibofe.h"
#include "invoicing/ui/tfseleccionarcuitemisor.h"
#include "records/ui/tfcondicioniva.h"
#include "records/ui/tfdestinoinmueble.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace tenvora {

namespace {

// Answers PreguntasFacturacion with windows that run through the injected ejecutar.
class PreguntasVentanas : public PreguntasFacturacion {
public:
    PreguntasVentanas(QWidget *padre, EjecutarDialogo ejecutar) : m_padre(padre), m_ejecutar(std::move(ejecutar)) {}

    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &emisores, const QString &sugerido) override
    {
        const std::optional<TEmisorComprobanteE> e = TFSeleccionarCUITEmisor::elegir(emisores, sugerido, m_padre, m_ejecutar);
        // A cancelled picker gives no CUIT.
        return e ? std::optional(e->cuit) : std::nullopt;
    }
    std::optional<int> elegirClaseInmueble(const QString &direccion) override
    {
        TFDestinoInmueble destino(direccion, m_padre);
        // Cancelling, or accepting with nothing chosen, gives no answer; the chosen destination is
        // read as an integer.
        if (ejecutarDialogo(m_ejecutar, destino) != QDialog::Accepted || destino.destino().isEmpty())
            return std::nullopt;
        return destino.destino().toInt();
    }
    std::optional<QString> elegirCondicionIVA(const QString &nombre) override
    {
        // Same rule as for the destination: a rejected dialog or an empty choice gives no answer.
        TFCondicionIVA condicion(nombre, QString(), m_padre);
        if (ejecutarDialogo(m_ejecutar, condicion) != QDialog::Accepted || condicion.condicion().isEmpty())
            return std::nullopt;
        return condicion.condicion();
    }

private:
    QWidget *m_padre;
    EjecutarDialogo m_ejecutar;
};

}  // namespace

CursorEspera::CursorEspera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}

std::unique_ptr<AccesoAFIP> CrearAccesoAFIP(TDModule1 &modulo, const FabricaAccesoAFIP &acceso)
{
    // A factory given by a test takes precedence; otherwise the office's access for this database
    // is used.
    return acceso ? acceso(modulo.db()) : AccesoAFIP::deLaOficina(modulo.db());
}

bool MostrarResultadoFacturacion(const ResultadoFacturacion &r, Avisador &avisador, bool abrirPdf)
{
    if (!r.aprobado) {
        avisador.error(r.mensaje);
        return false;
    }
    avisador.informar(QStringLiteral("Comprobante emitido con éxito.") +
                      (r.mensaje.isEmpty() ? QString() : QStringLiteral("\r\n") + r.mensaje));
    // The PDF path is looked up only when the issue produced PDFs, and the file is opened only if
    // that path is not empty.
    const QString pdf = r.pdfs.isEmpty() ? QString() : rutaPdfSegura(r.comprobante.archivo);
    if (!pdf.isEmpty() && abrirPdf)
        QDesktopServices::openUrl(QUrl::fromLocalFile(pdf));
    return true;
}

bool FacturarLiquidacionVentana(TDModule1 &modulo, qint64 idliquidacion, OperacionFE operacion, QWidget *padre,
                                Avisador &avisador, const std::function<int(QDialog &)> &ejecutar,
                                const FabricaAccesoAFIP &fabrica)
{
    try {
        const std::unique_ptr<AccesoAFIP> acceso = CrearAccesoAFIP(modulo, fabrica);
        PreguntasVentanas preguntas(padre, ejecutar);
        FacturacionLiquidacion facturacion(modulo, acceso->sesion(), avisador, preguntas, acceso->urlQR());
        std::optional<FacturaPreparada> factura = facturacion.preparar(idliquidacion, operacion);
        if (!factura)
            return false;
        TFPreImpresionReciboFE dialogo(*factura, avisador, padre);
        // Rejecting the pre-print dialog stops before the voucher is emitted.
        if (ejecutarDialogo(ejecutar, dialogo) != QDialog::Accepted)
            return false;
        ResultadoFacturacion r;
        {
            CursorEspera espera;
            r = facturacion.emitir(*factura, dialogo.opciones());
        }
        // The PDF is opened only when dialogs run for real, not when a test supplies ejecutar.
        return MostrarResultadoFacturacion(r, avisador, !ejecutar);
    } catch (const ErrorAFIP &e) {
        // Only ErrorAFIP is turned into a message here; any other exception leaves the function.
        avisador.error(e.mensaje());
        return false;
    }
}

}  // namespace tenvora
