#include "invoicing/ui/facturarventana.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "invoicing/clienteafipsoap.h"
#include "invoicing/errorafip.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/sesionafip.h"
#include "invoicing/ui/tfpreimpresionrecibofe.h"
#include "records/inmueble.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QUrl>

namespace tenvora {

namespace {

class PreguntasVentanas : public PreguntasFacturacion {
public:
    explicit PreguntasVentanas(QWidget *padre) : m_padre(padre) {}

    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &emisores, const QString &sugerido) override
    {
        QStringList cuits;
        for (const TEmisorComprobanteE &e : emisores)
            cuits << e.cuit;
        return elegir(QStringLiteral("Seleccionar CUIT Emisor"), QStringLiteral("Seleccionar:"), cuits,
                      qMax(0, cuits.indexOf(sugerido)));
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
};

// The hourglass while AFIP is asked.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

bool FacturarLiquidacionVentana(TDModule1 &modulo, qint64 idliquidacion, OperacionFE operacion, QWidget *padre,
                                Avisador &avisador, const std::function<int(QDialog &)> &ejecutar)
{
    const ConfiguracionAFIP configuracion = ConfiguracionAFIP::deLaOficina();
    if (!configuracion.error.isEmpty()) {
        avisador.error(configuracion.error);
        return false;
    }
    ClienteAFIPSoap cliente(configuracion);
    SesionAFIP sesion(modulo.db(), cliente, CredencialesAFIP());
    sesion.credenciales().instalarCredencialesEmisores(modulo.db(), false);
    PreguntasVentanas preguntas(padre);
    FacturacionLiquidacion facturacion(modulo, sesion, avisador, preguntas, configuracion.urlQR);
    try {
        std::optional<FacturaPreparada> factura = facturacion.preparar(idliquidacion, operacion);
        if (!factura)
            return false;
        TFPreImpresionReciboFE dialogo(*factura, avisador, padre);
        if ((ejecutar ? ejecutar(dialogo) : dialogo.exec()) != QDialog::Accepted)
            return false;
        ResultadoFacturacion r;
        {
            CursorEspera espera;
            r = facturacion.emitir(*factura, dialogo.opciones());
        }
        if (!r.aprobado) {
            avisador.error(r.mensaje);
            return false;
        }
        avisador.informar(QStringLiteral("Comprobante emitido con éxito.") +
                          (r.mensaje.isEmpty() ? QString() : QStringLiteral("\r\n") + r.mensaje));
        const QString pdf = r.pdfs.isEmpty() ? QString() : rutaPdfSegura(r.comprobante.archivo);
        if (!pdf.isEmpty() && !ejecutar)
            QDesktopServices::openUrl(QUrl::fromLocalFile(pdf));
        return true;
    } catch (const ErrorAFIP &e) {
        avisador.error(e.mensaje());
        return false;
    }
}

}  // namespace tenvora
