// Receipts on the synthetic office (5,000 contracts, five years of monthly
// settlements), with the general letterhead, the logo and the signature in
// place and original and duplicate on every page:
//   one tenant T1 receipt from the settlement row to its PDF copy, as the
//   grid's "Imprimir Recibo" does it (settings and letterhead read, dialog
//   accepted, number taken, page built, audit line, marks, PDF) - target
//   under 30 ms;
//   the monthly tenant run over a month with an open row for every contract
//   (5,000 receipts, each with its number and PDF copy, the letterhead parsed
//   once for the run) - target under 3 minutes.
//   bench_recibos [--oficina-sintetica <carpeta>]   copies <carpeta>/tenvora.db
//   (a new office is generated when none is given).
#include "oficinasintetica.h"

#include "core/avisador.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "documents/emisionrecibosmes.h"
#include "documents/impresionrecibo.h"
#include "documents/membretes.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;

// Set in main before any benchmark runs and read by the Oficina constructor. When it is empty, a
// new office is generated.
QString g_origen;
// The month after the reference day's June. prepararRecibos inserts one open row per contract for
// it, and the monthly run emits over it.
const QString kMesAbierto = QStringLiteral("202507");

// An RTF letterhead with a font table and a color table, stored below as the general letterhead.
const QString kMembrete = QStringLiteral(
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl ;\\red0\\green0\\blue128;}"
    "\\pard\\qc\\cf1\\b\\f0\\fs30 Inmobiliaria Fern\\'e1ndez & Asociados\\cf0\\b0\\par"
    "\\pard\\qc\\f1\\fs18 Av. Rivadavia 1234 - Ciudad Aut\\'f3noma de Buenos Aires\\line Tel. 4555-1234\\par}");

// Keeps only the last error text, which becomes the skip message. preguntar answers yes, so any
// confirmation goes ahead.
class AvisadorMudo : public Avisador {
public:
    void informar(const QString &, const QString &) override {}
    void advertir(const QString &, const QString &) override {}
    void error(const QString &texto, const QString &) override { ultimoError = texto; }
    bool preguntar(const QString &, const QString &) override { return true; }
    QString ultimoError;
};

// A white image with a colored rectangle inset 10 px on each side: 360×160 gives a 340×140
// rectangle. It is used for the logo and signature files.
QImage imagen(int ancho, int alto, QColor color)
{
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter(&i).fillRect(10, 10, ancho - 20, alto - 20, color);
    return i;
}

class Oficina {
public:
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    TDModule1 &modulo() { return m_modulo; }
    const ConfiguracionLocal &config() const { return m_config; }
    // A fully paid settlement row, one after the other.
    qint64 filaPagada() { return m_pagadas.at(m_siguiente++ % m_pagadas.size()); }

private:
    // m_config opens tenvora.ini inside m_carpeta. This works only because m_carpeta is declared
    // before m_config, so it exists when this initializer runs.
    Oficina() : m_config(m_carpeta.filePath(QStringLiteral("tenvora.ini")))
    {
        // Points TENVORA_HOME at the temporary folder before the office is prepared or opened. The
        // logo and signature files are written to the same folder.
        qputenv("TENVORA_HOME", m_carpeta.path().toUtf8());
        QElapsedTimer reloj;
        reloj.start();
        // Copies g_origen's tenvora.db into the folder, or generates a new office when g_origen is
        // empty.
        bench::PrepararOficinaSintetica(g_origen, m_carpeta.path());
        std::fprintf(stderr, "Oficina sintética lista (%lld ms)\n", static_cast<long long>(reloj.elapsed()));
        QString error;
        if (!m_modulo.abrirArchivo(m_carpeta.filePath(QStringLiteral("tenvora.db")), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        Reloj::fijarHoy(bench::OpcionesOficinaSintetica().hoy);
        prepararRecibos();
    }

    void prepararRecibos()
    {
        BaseDatos &db = m_modulo.db();
        // Each template is saved with its pre-made text, so every receipt has a template in place.
        for (const DescripcionPlantilla &d : DescripcionesPlantillas())
            GuardarPlantilla(m_config, d.plantilla, TextoPrearmado(d.plantilla));
        m_config.fijarTexto(claveini::NombreEmpresa, QStringLiteral("Inmobiliaria Fernández"));
        m_config.fijarTexto(claveini::Localidad, QStringLiteral("Buenos Aires"));
        // The letterhead is stored in the database through a Cifrador built from the office's ini,
        // which is why m_config must already be loaded.
        Membretes(db, Cifrador::deLaOficina(m_config.ini())).GuardarMembrete(Membretes::kGeneral, kMembrete);
        imagen(360, 160, QColor(0, 0, 128)).save(m_carpeta.filePath(QStringLiteral("logo_membrete.bmp")));
        imagen(170, 60, QColor(0, 0, 160)).save(m_carpeta.filePath(QStringLiteral("firma_digital_recibo.bmp")));
        // Every contract's tenant receipt type is set to 1, the T1 receipt both benchmarks emit.
        db.ejecutar(QStringLiteral("UPDATE contratos SET tipo_recibo_inquilino = 1"));
        // An open row of July for every contract, at its last rent.
        db.ejecutar(QStringLiteral(
            "INSERT INTO liquidaciones (idcontrato, cuota, monto_alquiler, punitorios, monto_pagado, monto_resta, mes_pago,"
            " fecha_alta, fecha_modificacion, fecha_liquidacion, notas, adicionales, descuentos, monto_admin,"
            " monto_punitorios, tipo_monto_admin, tipo_monto_punitorios, notas_propietario, adicionales_propietario,"
            " descuentos_propietario, fecha_liquidacion_propietario, notas_internas, tipo_factura_honorarios,"
            " notas_inquilino_manual, notas_inquilino_auto, notas_propietario_manual, notas_propietario_auto)"
            " SELECT c.id, 0, COALESCE((SELECT monto_alquiler FROM liquidaciones WHERE idcontrato = c.id ORDER BY id DESC"
            " LIMIT 1), 100000), 0, 0, 0, :mes, '', '', '', '', 0, 0, c.monto_admin, c.monto_punitorios,"
            " c.tipo_monto_admin, c.tipo_monto_punitorios, '', 0, 0, '', '', c.tipo_factura_honorarios, '', '', '', ''"
            " FROM contratos c"),
            {{QStringLiteral(":mes"), kMesAbierto}});
        // Selects June rows of contracts that have exactly one paid June row, where the amount
        // paid covers rent + punitorios + adicionales − descuentos. For example, rent 100,000 plus
        // 5,000 in extras needs at least 105,000 paid. With COUNT(*) = 1, MIN(id) is simply that
        // row's id.
        db.recorrer(QStringLiteral("SELECT MIN(id) FROM liquidaciones WHERE mes_pago = '202506' AND monto_pagado > 0"
                                   " GROUP BY idcontrato HAVING COUNT(*) = 1 AND SUM(monto_pagado) >= MAX(monto_alquiler"
                                   " + punitorios + adicionales - descuentos)"),
                    {}, [this](const QSqlQuery &q) { m_pagadas.push_back(q.value(0).toLongLong()); });
        std::fprintf(stderr, "Filas pagadas para recibos sueltos: %zu\n", m_pagadas.size());
    }

    QTemporaryDir m_carpeta;
    TDModule1 m_modulo;
    ConfiguracionLocal m_config;
    std::vector<qint64> m_pagadas;
    // Advances with each filaPagada call, wrapping around the list of paid rows.
    size_t m_siguiente = 0;
};

void BM_ReciboT1DesdeLaFila(benchmark::State &estado)
{
    Oficina &o = Oficina::la();
    AvisadorMudo avisos;
    for (auto _ : estado) {
        // Settings and letterhead are reloaded in each iteration, because the single-receipt
        // gesture reads them every time.
        const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(o.modulo().db(), o.config());
        const std::unique_ptr<ImpresionRecibo> recibo =
            ImpresionRecibo::preparar(o.modulo(), avisos, config, o.filaPagada(), ImpresionRecibo::Pedido::Inquilino);
        if (!recibo) {
            estado.SkipWithError(qPrintable(avisos.ultimoError));
            break;
        }
        // The dialog is accepted first. Then finalizar runs, and only after that is the PDF file
        // name read.
        recibo->aceptar();
        recibo->finalizar();
        benchmark::DoNotOptimize(recibo->archivoPdf());
    }
}
// Each of the 100 iterations takes the next paid row, and rows repeat once the list is exhausted.
BENCHMARK(BM_ReciboT1DesdeLaFila)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_EmisionMesInquilinosT1(benchmark::State &estado)
{
    Oficina &o = Oficina::la();
    AvisadorMudo avisos;
    for (auto _ : estado) {
        // One configuration serves the whole run, unlike the per-receipt loop above.
        const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(o.modulo().db(), o.config());
        EmisionRecibosMes emision(o.modulo(), avisos, config);
        EmisionRecibosMes::Opciones opciones;
        opciones.periodo = kMesAbierto;
        opciones.confirmar = false;
        const std::vector<ReciboEmitido> emitidos =
            emision.ejecutar(opciones, [](const Documento &) { return true; });
        estado.counters["recibos"] = static_cast<double>(emitidos.size());
    }
}
// A single iteration, since one run emits a receipt for every contract's July row.
BENCHMARK(BM_EmisionMesInquilinosT1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    // Taken out before QGuiApplication and benchmark::Initialize parse the arguments.
    g_origen = bench::TomarArgumentoOficinaSintetica(argc, argv);
    // Uses the offscreen platform unless one is already set, so QGuiApplication can start without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
