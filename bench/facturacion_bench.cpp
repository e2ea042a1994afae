// Invoicing a settlement against the fake AFIP services on this machine
// (HTTPS on 127.0.0.1) with the access ticket already cached: from the
// settlement row through the checks, the voucher, FECompUltimoAutorizado,
// FECAESolicitar, the stored rows and the exchange log, to its three PDFs
// with the QR code - target under 300 ms.
#include "core/avisador.h"
#include "core/dmodule1.h"
#include "invoicing/clienteafipsoap.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/sesionafip.h"
#include "support/afip/oficinafacturacion.h"
#include "support/afip/servidorafipprueba.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

using namespace tenvora;

// Notifier that never shows anything and answers yes to every question. It keeps the text of the
// last warning or error so a failed run can report why.
class SinAvisos : public Avisador {
public:
    void informar(const QString &, const QString &) override {}
    void advertir(const QString &texto, const QString &) override { ultimo = texto; }
    void error(const QString &texto, const QString &) override { ultimo = texto; }
    bool preguntar(const QString &, const QString &) override { return true; }
    QString ultimo;
};

// Invoicing questions where every choice returns an empty optional.
class SinPreguntas : public PreguntasFacturacion {
public:
    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &, const QString &) override { return {}; }
    std::optional<int> elegirClaseInmueble(const QString &) override { return {}; }
    std::optional<QString> elegirCondicionIVA(const QString &) override { return {}; }
};

void BM_FacturarLiquidacionHastaSusPdf(benchmark::State &state)
{
    // The test server's WSAA and WSFEv1 URLs and the test CA are plugged into the configuration
    // below.
    prueba::ServidorAFIPPrueba servidor;
    prueba::OficinaFacturacion oficina;
    TDModule1 modulo;
    // The open result is not checked. A failure would show up later as a skipped run.
    modulo.abrirArchivo(oficina.archivoBase(), nullptr);
    // Starts from the homologation settings and then redirects both services and the CA file to
    // the local test server.
    ConfiguracionAFIP configuracion = ConfiguracionAFIP::paraEntorno(ConfiguracionAFIP::Entorno::Homologacion);
    configuracion.urlWSAA = servidor.urlWSAA();
    configuracion.urlWSFEv1 = servidor.urlWSFEv1();
    configuracion.archivoCA = prueba::CertificadosPrueba::comunes().ca();
    ClienteAFIPSoap cliente(configuracion);
    SesionAFIP sesion(modulo.db(), cliente, CredencialesAFIP(oficina.ruta(QStringLiteral("internal"))));
    // The ticket is obtained before the loop, so each iteration times only the invoice itself.
    sesion.conectarWSFEv1(prueba::CertificadosPrueba::cuitEmisor());  // the cached ticket
    SinAvisos avisador;
    SinPreguntas preguntas;
    FacturacionLiquidacion facturacion(modulo, sesion, avisador, preguntas, configuracion.urlQR);
    for (auto _ : state) {
        // An empty result means preparation refused. The reason is whatever text SinAvisos last
        // recorded.
        std::optional<FacturaPreparada> factura = facturacion.preparar(oficina.liquidacion, OperacionFE::Intermediario);
        if (!factura) {
            state.SkipWithError(avisador.ultimo.toStdString().c_str());
            break;
        }
        const ResultadoFacturacion r = facturacion.emitir(*factura, {});
        // A run counts only when the invoice is approved and exactly three PDFs come back.
        // Anything else stops the benchmark with the result's message.
        if (!r.aprobado || r.pdfs.size() != 3) {
            state.SkipWithError(r.mensaje.toStdString().c_str());
            break;
        }
    }
}
// Fixed at 20 iterations, because each one issues a real voucher against the test server.
BENCHMARK(BM_FacturarLiquidacionHastaSusPdf)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication is needed because each iteration draws PDFs.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
