#include "invoicing/ui/facturarventana.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "invoicing/errorafip.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/sesionafip.h"
#include "invoicing/ui/tfpreimpresionrecibofe.h"
#include "invoicing/ui/tfseleccionarcuitemisor.h"
#include "records/inmueble.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QUrl>

namespace tenvora {

namespace {

class PreguntasVentanas : public PreguntasFacturacion {
public:
    PreguntasVentanas(QWidget *padre, EjecutarDialogo ejecutar) : m_padre(padre), m_ejecutar(std::move(ejecutar)) {}

    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &emisores, const QString &sugerido) override
    {
        const std::optional<TEmisorComprobanteE> e = TFSeleccionarCUITEmisor::elegir(emisores, sugerido, m_padre, m_ejecutar);
        return e ? std::optional(e->cuit) : std::nullopt;
    }
    std::optional<int> elegirClaseInmueble() override
    {
        const QStringList clases{QStringLiteral("Casa/Vivienda"), QStringLiteral("Comercial")};
        const std::optional<QString> clase = elegir(QStringLiteral("Categoría del inmueble"), QStringLiteral("Categoría:"), clases, 0);
        if (!clase)
            return std::nullopt;
        return *clase == clases.first() ? TInmueble::CasaVivienda : TInmueble::Comercial;
    }
    std::optional<QString> elegirCondicionIVA() override
    {
        return elegir(QStringLiteral("Condición frente al IVA"), QStringLiteral("Condición:"),
                      {QStringLiteral("Consumidor Final"), QStringLiteral("Responsable Inscripto"),
                       QStringLiteral("Responsable Monotributo"), QStringLiteral("Exento")},
                      0);
    }

private:
    std::optional<QString> elegir(const QString &titulo, const QString &etiqueta, const QStringList &opciones, int actual)
    {
        bool ok = false;
        const QString elegido = QInputDialog::getItem(m_padre, titulo, etiqueta, opciones, actual, false, &ok);
        return ok ? std::optional(elegido) : std::nullopt;
    }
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
        if (ejecutarDialogo(ejecutar, dialogo) != QDialog::Accepted)
            return false;
        ResultadoFacturacion r;
        {
            CursorEspera espera;
            r = facturacion.emitir(*factura, dialogo.opciones());
        }
        return MostrarResultadoFacturacion(r, avisador, !ejecutar);
    } catch (const ErrorAFIP &e) {
        avisador.error(e.mensaje());
        return false;
    }
}

}  // namespace tenvora
