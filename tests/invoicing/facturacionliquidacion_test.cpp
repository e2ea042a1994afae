#include "core/dmodule1.h"
#include "core/oficina.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/sesionafip.h"
#include "support/afip/clienteafipguionado.h"
#include "support/afip/servidorafipprueba.h"
#include "support/avisadorgrabador.h"
#include "support/impresionqt.h"
#include "support/afip/oficinafacturacion.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

class PreguntasGuionadas : public PreguntasFacturacion {
public:
    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &, const QString &sugerido) override
    {
        emisorSugerido = sugerido;
        return emisor;
    }
    std::optional<int> elegirClaseInmueble() override { return clase; }
    std::optional<QString> elegirCondicionIVA() override { return condicion; }

    std::optional<QString> emisor;
    std::optional<int> clase;
    std::optional<QString> condicion;
    QString emisorSugerido;
};

class FacturacionLiquidacionTest : public ::testing::Test {
public:
    FacturacionLiquidacionTest() { modulo.abrirArchivo(datos.archivoBase(), nullptr); }

    FacturacionLiquidacion facturacion()
    {
        return FacturacionLiquidacion(modulo, sesion, avisador, preguntas, QStringLiteral("https://qr.test/fe/qr/"));
    }
    qint64 contar(const char *sql) { return datos.contar(QString::fromLatin1(sql)); }

    OficinaFacturacion datos;
    TDModule1 modulo;
    const qint64 contrato = datos.contrato;
    const qint64 liquidacion = datos.liquidacion;
    ClienteAFIPGuionado cliente{[] { return QDateTime::currentDateTime(); }};
    SesionAFIP sesion{modulo.db(), cliente, CredencialesAFIP(Oficina::ruta(QStringLiteral("internal")))};
    AvisadorGrabador avisador;
    PreguntasGuionadas preguntas;
};

struct Corte {
    const char *nombre;
    OperacionFE operacion;
    std::function<void(FacturacionLiquidacionTest &)> preparar;
    const char *mensaje;
};

class CadenaDeChequeos : public FacturacionLiquidacionTest, public ::testing::WithParamInterface<Corte> {};

TEST_P(CadenaDeChequeos, SeDetieneConSuMensajeSinEscribirNada)
{
    GetParam().preparar(*this);
    const qint64 historial = datos.ultimaLineaHistorial();
    EXPECT_FALSE(facturacion().preparar(liquidacion, GetParam().operacion).has_value());
    ASSERT_FALSE(avisador.avisos.empty());
    EXPECT_EQ(avisador.avisos.back().texto, QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM comprobante_fe"), 0);
    EXPECT_EQ(datos.ultimaLineaHistorial(), historial);
    EXPECT_TRUE(cliente.llamadas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EnOrden, CadenaDeChequeos,
    ::testing::Values(
        Corte{"MonedaNoAdmitida", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE contratos SET moneda = 'euros'")); },
              "Sólo se pueden emitir facturas electrónicas en Pesos Argentinos o Dólares Estadounidenses."},
        Corte{"SinEmisor", OperacionFE::Honorarios,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("DELETE FROM emisor_comprobante_fe")); },
              "No hay emisor de comprobantes asignado"},
        Corte{"VariosEmisoresNingunoElegido", OperacionFE::Honorarios,
              [](auto &t) { insertarEmisorPrueba(t.datos.db()); }, "No hay emisor de comprobantes asignado"},
        Corte{"PuntoDeVentaIntermediarioEnCero", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE emisor_comprobante_fe SET punto_de_venta_2 = '0'")); },
              "No configurado el punto de venta para \"Cobro a través de intermediario\""},
        Corte{"InmuebleComercial", OperacionFE::Directo,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = 2")); },
              "Este inmueble está configurado como de categoría \"Comercial\".\r\n\r\nLas facturas por alquiler de "
              "Inmuebles Comerciales deben considerar desglose de impuestos.\r\n\r\nEl programa no emite factura "
              "electrónica para estos casos específicos.\r\n\r\nDeberá emitir la factura por otro medio, por ejemplo "
              "desde la página de AFIP."},
        Corte{"InmuebleSinCategoriaNiEleccion", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = 0")); },
              "No seleccionó ninguna acción. No puede continuar sin indicar la categoría del inmueble."},
        Corte{"CondicionDelInquilinoSinEleccion", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET condicion_iva = 'Otra' WHERE idtipopersona = 2")); },
              "No seleccionó ninguna acción. No puede continuar sin indicar la condición frente al IVA."},
        Corte{"ConsumidorFinalSinDNI", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET dni = '' WHERE idtipopersona = 2")); },
              "No está indicado el DNI del inquilino."},
        Corte{"InscriptoConCUITErroneo", OperacionFE::Directo,
              [](auto &t) {
                  t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET condicion_iva = 'Responsable Inscripto', "
                                                       "apodo = '20-11111111-3' WHERE idtipopersona = 2"));
              },
              "Hay un error en el CUIT del inquilino: 20-11111111-3"},
        Corte{"SegundoPropietarioSinCUIT", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET apodo = '' WHERE apellido = 'Gómez'")); },
              "No está indicado el CUIT del segundo propietario."},
        Corte{"PropietarioConCUITErroneoParaHonorarios", OperacionFE::Honorarios,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET apodo = '27-22222222-4' WHERE apellido = 'Pérez'")); },
              "Hay un error en el CUIT del propietario: 27-22222222-4"}),
    [](const ::testing::TestParamInfo<Corte> &i) { return std::string(i.param.nombre); });

TEST_F(FacturacionLiquidacionTest, IntermediarioAprobadoConSusTresPdfYFechas)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    ASSERT_TRUE(factura.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(factura->titulo(), QStringLiteral("FACTURA B"));
    EXPECT_EQ(factura->comprobante.clienteTipoDocumento, 96);
    EXPECT_EQ(factura->comprobante.importeExento, Monto::desdeEntero(100000));
    EXPECT_EQ(factura->comprobante.opcionales.size(), 5);
    EXPECT_EQ(factura->comprobante.periodoDesde, QStringLiteral("20240301"));
    EXPECT_EQ(factura->datosAdicionalesLinea2,
              QStringLiteral("Locadores: CUIT 27222222228 - Ana Pérez, CUIT 20333333334 - Luis Gómez, "));

    const ResultadoFacturacion r = f.emitir(*factura, {});
    ASSERT_TRUE(r.aprobado) << r.mensaje.toStdString();
    EXPECT_EQ(r.comprobante.numero, 1);
    ASSERT_EQ(r.pdfs.size(), 3);
    for (const QString &pdf : r.pdfs)
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    // To look at the printout: TENVORA_COPIA_PDF=/some/file.pdf keeps a copy of the original.
    if (const QString copia = qEnvironmentVariable("TENVORA_COPIA_PDF"); !copia.isEmpty())
        QFile::copy(r.pdfs[0], copia);
    EXPECT_TRUE(r.pdfs[0].endsWith(QStringLiteral("_av._córdoba_1234_ReciboWS.pdf"))) << r.pdfs[0].toStdString();
    EXPECT_TRUE(r.pdfs[1].endsWith(QStringLiteral("_DUPLICADO_ReciboWS.pdf")));
    const auto guardado = ComprobantesFE(datos.db()).comprobantePorId(r.comprobante.id);
    EXPECT_FALSE(guardado->archivo.isEmpty());
    EXPECT_EQ(rutaPdfSegura(guardado->archivo), QFileInfo(r.pdfs[0]).canonicalFilePath());
    // A stored path never opens anything outside the vouchers' folder or that is not a PDF.
    EXPECT_EQ(rutaPdfSegura(QStringLiteral("C:\\Tenvora\\comprobantes-electronicos\\") + guardado->archivo),
              QFileInfo(r.pdfs[0]).canonicalFilePath());
    EXPECT_TRUE(rutaPdfSegura(QStringLiteral("../tenvora.db")).isEmpty());
    EXPECT_TRUE(rutaPdfSegura(datos.archivoBase()).isEmpty());
    const QString fila = QStringLiteral("|%1|%2").arg(contrato).arg(liquidacion);
    EXPECT_EQ(datos.historial().mid(datos.historial().size() - 2),
              (QStringList{QStringLiteral("Act. Fechas Liquidacion. ID=%1 , F-Inq: ").arg(liquidacion) +
                               QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + fila,
                           QStringLiteral("Impresion Alquiler WS FACTURA B 0002-00000001") + fila}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones WHERE fecha_pago_inquilino = strftime('%Y%m%d','now','localtime')"), 1);
}

TEST_F(FacturacionLiquidacionTest, RechazoNoTocaLasFechasDeLaLiquidacion)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Honorarios);
    ASSERT_TRUE(factura.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(factura->titulo(), QStringLiteral("RECIBO A"));  // direct invoicing to an RI owner from a "Recibo" point
    cliente.proximoRechazo = RespuestaCAE{QStringLiteral("R"), {}, {}, {{10016, QStringLiteral("Numero invalido")}}, {}, {}};
    const ResultadoFacturacion r = f.emitir(*factura, {});
    EXPECT_FALSE(r.aprobado);
    EXPECT_EQ(r.mensaje, QStringLiteral("No se pudo completar la operación.\r\n\r\n10016: Numero invalido"));
    EXPECT_TRUE(r.pdfs.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones WHERE fecha_liquidacion_propietario <> '' OR fecha_pago_propietario <> ''"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM comprobante_fe WHERE cae_resultado = 'R'"), 1);
}

TEST_F(FacturacionLiquidacionTest, NotaDeCreditoReferenciaAlComprobante)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    ASSERT_TRUE(factura.has_value());
    const ResultadoFacturacion original = f.emitir(*factura, {});
    ASSERT_TRUE(original.aprobado);

    std::optional<FacturaPreparada> nota = f.prepararNotaCredito(original.comprobante.id);
    ASSERT_TRUE(nota.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nota->comprobante.tipo, 8);
    EXPECT_EQ(nota->datosAdicionalesLinea1, QStringLiteral("Anula FACTURA B: 0002-00000001"));
    const ResultadoFacturacion r = f.emitir(*nota, {});
    ASSERT_TRUE(r.aprobado) << r.mensaje.toStdString();
    EXPECT_TRUE(r.pdfs[0].endsWith(QStringLiteral("NCWS.pdf")));
    ASSERT_EQ(cliente.pedidos.last().asociados.size(), 1);
    EXPECT_EQ(cliente.pedidos.last().asociados.first().numero, 1);
    EXPECT_EQ(cliente.pedidos.last().asociados.first().tipo, 6);

    // A second one asks first; "No" stops it.
    EXPECT_FALSE(f.prepararNotaCredito(original.comprobante.id).has_value());
    EXPECT_TRUE(avisador.avisos.back().texto.startsWith(QStringLiteral("--- Advertencia ---")));
}

}  // namespace
