/*
 * Builds a settlements tab over a small office and checks its grid. The checks cover cell text,
 * colours and flags, the separator row for skipped months, column toggles, and double-click and
 * menu signals. They also cover a selection kept across a reload, and the balance with its detail
 * window, CSV export and print preview. SetUp fills one contract with months in every state.
 * solapa() builds the tab with today fixed at 15 October 2024, so balances do not depend on the
 * clock. Most rows are found by settlement id through filaDeLiquidacion; the separator is
 * addressed as row 7.
 */
#include "settlements/ui/tfsolapaliquidaciones.h"

#include "core/configuracionlocal.h"
#include "documents/informebandas.h"
#include "documents/ui/tfvistaprevia.h"
#include "records/ui/capturas.h"
#include "support/datos/datosprueba.h"
#include "settlements/ui/delegadogrillaliquidaciones.h"
#include "settlements/ui/modelogrillaliquidaciones.h"
#include "settlements/ui/tfdetallesaldo.h"
#include "support/avisadorgrabador.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using G = GrillaLiquidaciones;
using M = ModeloGrillaLiquidaciones;

// Short name for the helper that turns yyyymmdd text into a date.
constexpr auto d = prueba::fecha;

// A small office: one contract with a year of months in every state.
class SolapaLiquidacionesTest : public ::testing::Test {
protected:
    // Turns on balances, dates and wide amounts before any tab is built, so those columns start
    // visible.
    void SetUp() override
    {
        configuracion.fijarInterruptor(Interruptor::MostrarSaldos, true);
        configuracion.fijarInterruptor(Interruptor::MostrarFechas, true);
        configuracion.fijarInterruptor(Interruptor::AmpliarMontos, true);
        idcontrato = oficina.contrato();
        // Adds a 3500 service item labelled cuota 4 to the contract.
        oficina.servicio(idcontrato, 1, 4, 3500, QStringLiteral("cuota 4"), true);
        // January to March are paid in full; the month is padded to two digits, so 1 gives 202401.
        for (int mes = 1; mes <= 3; ++mes)
            oficina.pago(idcontrato, QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0')), mes, "100000", "100000");
        // April gets two rows, with 60000 and 46000 paid. May is short by 70000 and June is
        // overpaid by 1200. July and August have no rows, and September has an unpaid row.
        abril = oficina.pago(idcontrato, "202404", 4, "100000", "60000", "3500", "2500");
        abrilB = oficina.pago(idcontrato, "202404", 4, "100000", "46000", "3500", "2500");
        mayo = oficina.pago(idcontrato, "202405", 5, "100000", "30000");
        oficina.pago(idcontrato, "202406", 6, "100000", "101200");
        oficina.pago(idcontrato, "202409", 9, "100000", "0");
        // April's first row gets a tenant pay date and an internal note, and the second row gets
        // an owner pay date; the grid's note and receipt marks read these.
        oficina.db().ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_pago_inquilino = '20240416',"
                                             " notas_internas = 'Llamar al garante' WHERE id = :id"),
                              {{QStringLiteral(":id"), abril}});
        oficina.db().ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_pago_propietario = '20240420' WHERE id = :id"),
                              {{QStringLiteral(":id"), abrilB}});
        // Adds three taxes to April's first row, each with an amount of 1500.5 times its type and
        // a state equal to its type: type 2 gives 3001.
        for (int tipo : {1, 2, 3}) {
            oficina.db().insertar(QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento,"
                                                 " presentada, estado) VALUES (:t, :l, :m, '20240420', 0, :e)"),
                                  {{QStringLiteral(":t"), tipo},
                                   {QStringLiteral(":l"), abril},
                                   {QStringLiteral(":m"), 1500.5 * tipo},
                                   {QStringLiteral(":e"), tipo}});
        }
    }

    // fijarHoy comes before CompletarLiquidaciones, so the balance runs to 15 October 2024.
    std::unique_ptr<TFSolapaLiquidaciones> solapa()
    {
        auto s = std::make_unique<TFSolapaLiquidaciones>(oficina.db(), configuracion, nullptr, &avisador);
        s->fijarHoy(d("20241015"));
        s->resize(1300, 560);
        s->CompletarLiquidaciones(idcontrato, true);
        return s;
    }

    int fila(TFSolapaLiquidaciones &s, qint64 id) { return s.modelo()->filaDeLiquidacion(id); }

    prueba::OficinaDatos oficina;
    ConfiguracionLocal configuracion{oficina.ruta(QStringLiteral("tenvora.ini"))};
    prueba::AvisadorGrabador avisador;
    qint64 idcontrato = 0;
    qint64 abril = 0;
    qint64 abrilB = 0;
    qint64 mayo = 0;
};

TEST_F(SolapaLiquidacionesTest, GrillaConColoresMarcasYSeparadores)
{
    auto s = solapa();
    prueba::capturar(*s, QStringLiteral("solapa_liquidaciones"));
    M *m = s->modelo();
    ASSERT_EQ(m->columnCount(), 33);
    // 9 rows and a separator before September (6 to 9).
    ASSERT_EQ(m->rowCount(), 9);
    EXPECT_TRUE(s->grilla()->isColumnHidden(G::kIdLiquidacion));
    EXPECT_EQ(m->headerData(G::kMontoTotal, Qt::Horizontal, Qt::DisplayRole).toString(), "Monto\nTotal");

    const auto celda = [&](qint64 id, int columna, int rol = Qt::DisplayRole) {
        return m->index(fila(*s, id), columna).data(rol);
    };
    // Monto total 106000.00 is 100000 rent plus 3500 additions plus 2500 punitorios; the secondary
    // row leaves it blank.
    EXPECT_EQ(celda(abril, G::kMontoTotal).toString(), "106000.00");
    EXPECT_EQ(celda(abril, G::kHonorarios).toString(), "$ 6050.00");
    EXPECT_EQ(celda(abrilB, G::kMontoTotal).toString(), "");
    // A paid row keeps its cuota cell in the rent column's colour.
    EXPECT_EQ(celda(abril, G::kCuota, Qt::BackgroundRole).value<QColor>(), celda(abril, G::kAlquiler, Qt::BackgroundRole).value<QColor>());
    // May still owes, so its cuota cell has kCuotaDebe with white text; June, the row after May,
    // has kCuotaPagadoDeMas.
    EXPECT_EQ(celda(mayo, G::kCuota, Qt::BackgroundRole).value<QColor>(), M::kCuotaDebe);
    EXPECT_EQ(celda(mayo, G::kCuota, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m->index(fila(*s, mayo) + 1, G::kCuota).data(Qt::BackgroundRole).value<QColor>(), M::kCuotaPagadoDeMas);
    // The separator shows --, has no item flags so it can't be selected or edited, and has its own
    // height.
    EXPECT_EQ(m->index(7, G::kCuota).data().toString(), "--");
    EXPECT_EQ(m->flags(m->index(7, G::kCuota)), Qt::NoItemFlags);
    EXPECT_EQ(s->grilla()->rowHeight(7), G::kAltoSeparador);
    EXPECT_TRUE(celda(abril, G::kMes, M::RolMarcaNotas).toBool());
    EXPECT_TRUE(celda(abril, G::kMes, Qt::ToolTipRole).toString().startsWith("Notas internas: "));
    EXPECT_TRUE(celda(abril, G::kMes, M::RolReciboInquilino).toBool());
    EXPECT_TRUE(celda(abrilB, G::kMes, M::RolReciboPropietario).toBool());
    EXPECT_EQ(celda(abril, G::columnaTasa(2)).toString(), "3001.00");
    EXPECT_EQ(celda(abril, G::columnaTasa(2), Qt::FontRole).value<QFont>().pointSize(), 8);
    const auto colores = EstadoTasa::colores(configuracion, 2);
    ASSERT_TRUE(colores.has_value());
    // The configured colour is stored as BGR; the test rebuilds it as RGB and masks off alpha
    // before comparing.
    EXPECT_EQ(celda(abril, G::columnaTasa(2), Qt::BackgroundRole).value<QColor>().rgb() & 0xFFFFFF,
              (static_cast<QRgb>(colorbgr::rojo(colores->fondo)) << 16) |
                  (static_cast<QRgb>(colorbgr::verde(colores->fondo)) << 8) | colorbgr::azul(colores->fondo));

    // The delegate paints without complaint over every kind of row.
    QImage imagen(s->grilla()->viewport()->size(), QImage::Format_ARGB32);
    s->grilla()->viewport()->render(&imagen);
    EXPECT_FALSE(imagen.isNull());
}

TEST_F(SolapaLiquidacionesTest, SeleccionYDesplazamientoSobrevivenAlRefresco)
{
    auto s = solapa();
    s->show();
    s->resize(1300, 200);
    // processEvents lays out the shown view, so the scroll bar has a maximum to scroll to.
    QApplication::processEvents();
    s->seleccionarLiquidacion(mayo);
    s->grilla()->verticalScrollBar()->setValue(s->grilla()->verticalScrollBar()->maximum());
    const int arriba = s->grilla()->verticalScrollBar()->value();
    ASSERT_GT(arriba, 0);

    // A second May payment of 70000 brings May to 100000, so after the reload its cuota is no
    // longer painted as owing.
    oficina.pago(idcontrato, "202405", 5, "100000", "70000");
    s->CompletarLiquidaciones(idcontrato, false);
    EXPECT_EQ(s->idLiquidacionSeleccionada(), mayo);
    EXPECT_EQ(s->grilla()->verticalScrollBar()->value(), arriba);
    EXPECT_NE(s->modelo()->index(fila(*s, mayo), G::kCuota).data(Qt::BackgroundRole).value<QColor>(), M::kCuotaDebe);

    // Fewer months shown; the lookups still see every row.
    s->cajaUltimosMeses()->setValue(2);
    EXPECT_EQ(s->modelo()->rowCount(), 3);  // June, the separator, September
    // The lookups use datos(), which still holds January though the model no longer shows it.
    EXPECT_TRUE(s->datos().ExisteMesLiquidacionMem("202401"));
}

TEST_F(SolapaLiquidacionesTest, CajasDeColumnasDobleClicYMenu)
{
    auto s = solapa();
    EXPECT_FALSE(s->grilla()->isColumnHidden(G::kAlquiler));
    EXPECT_FALSE(s->grilla()->isColumnHidden(G::columnaFechaTasa(1)));
    // Unticking the boxes hides the wide-amount and tax-date columns, while tax amounts and the
    // total stay visible.
    s->cajaAmpliarMontos()->setChecked(false);
    s->cajaMostrarFechas()->setChecked(false);
    EXPECT_TRUE(s->grilla()->isColumnHidden(G::kAlquiler));
    EXPECT_TRUE(s->grilla()->isColumnHidden(G::kDescuentosPropietario));
    EXPECT_TRUE(s->grilla()->isColumnHidden(G::columnaFechaTasa(1)));
    EXPECT_FALSE(s->grilla()->isColumnHidden(G::columnaTasa(1)));
    EXPECT_FALSE(s->grilla()->isColumnHidden(G::kMontoTotal));

    std::vector<qint64> editar, secundaria, eliminar;
    std::vector<std::tuple<qint64, int, qint64>> tasa;
    QObject::connect(s.get(), &TFSolapaLiquidaciones::editarLiquidacion, [&](qint64 id) { editar.push_back(id); });
    QObject::connect(s.get(), &TFSolapaLiquidaciones::agregarLiquidacionSecundaria,
                     [&](qint64 id) { secundaria.push_back(id); });
    QObject::connect(s.get(), &TFSolapaLiquidaciones::eliminarLiquidacion, [&](qint64 id) { eliminar.push_back(id); });
    QObject::connect(s.get(), &TFSolapaLiquidaciones::editarTasa,
                     [&](qint64 id, int tipo, qint64 idtasa) { tasa.emplace_back(id, tipo, idtasa); });
    // A double-click on an ordinary cell of the secondary row edits that row.
    Q_EMIT s->grilla()->doubleClicked(s->modelo()->index(fila(*s, abrilB), G::kMontoPagado));
    ASSERT_EQ(editar.size(), 1u);
    EXPECT_EQ(editar.front(), abrilB);
    // A tax cell of the secondary row edits the bill of the month's first row.
    Q_EMIT s->grilla()->doubleClicked(s->modelo()->index(fila(*s, abrilB), G::columnaTasa(3)));
    ASSERT_EQ(tasa.size(), 1u);
    EXPECT_EQ(std::get<0>(tasa.front()), abril);
    EXPECT_EQ(std::get<1>(tasa.front()), 3);
    EXPECT_GT(std::get<2>(tasa.front()), 0);
    // The separator's cell emits nothing, so editar still holds one id.
    Q_EMIT s->grilla()->doubleClicked(s->modelo()->index(7, G::kCuota));  // separator
    EXPECT_EQ(editar.size(), 1u);

    // With May selected, one trigger of each of the three entries adds exactly one id to each
    // list, and the delete list gets May.
    const QList<QAction *> acciones = s->menuContextual()->actions();
    ASSERT_EQ(acciones.size(), 3);
    EXPECT_EQ(acciones[0]->text(), "Agregar Liquidación Secundaria");
    s->seleccionarLiquidacion(mayo);
    acciones[0]->trigger();
    acciones[1]->trigger();
    acciones[2]->trigger();
    EXPECT_EQ(secundaria.size(), 1u);
    EXPECT_EQ(editar.size(), 2u);
    ASSERT_EQ(eliminar.size(), 1u);
    EXPECT_EQ(eliminar.front(), mayo);
}

TEST_F(SolapaLiquidacionesTest, SaldoVisibleDetalleImpresionYExportacion)
{
    auto s = solapa();
    // Through October: May owes 70000, July and August 100000 each, September
    // its unpaid row, October its rent; June was overpaid by 1200.
    EXPECT_EQ(s->textoSaldo(), "$ 468800");
    ASSERT_TRUE(s->saldo().disponible);

    // The detail window takes the tab's saldo object, so its total and row count match the tab's.
    TFDetalleSaldo detalle(s->saldo(), "$", "Calle 1", oficina.db(), nullptr, &avisador);
    prueba::capturar(detalle, QStringLiteral("detalle_saldo"));
    EXPECT_EQ(detalle.textoSaldo(), "$ 468800");
    EXPECT_EQ(detalle.tabla()->rowCount(), static_cast<int>(s->saldo().detalle.size()));
    EXPECT_EQ(detalle.tabla()->horizontalHeaderItem(7)->text(), "Saldo");
    const QString archivo = oficina.ruta(QStringLiteral("saldo.csv"));
    ASSERT_TRUE(detalle.exportarPlanilla(archivo));
    QFile csv(archivo);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(csv.readAll());  // the spreadsheet export is Windows-1252
    EXPECT_TRUE(texto.startsWith("Cuota;Período;Fecha Inicio;Fecha Fin;Día Vencimiento;Monto Total;Monto Pagado;Saldo;"))
        << texto.toStdString();
    // The detail's report is laid out in at least one page and rendered in the preview at page
    // width.
    const std::unique_ptr<InformeBandas> informe = detalle.informe();
    EXPECT_GE(informe->cantidadPaginas(), 1);
    TFVistaPrevia vista(*informe, nullptr, &avisador);
    vista.show();
    vista.resize(900, 700);
    QApplication::processEvents();
    vista.fijarZoom(TFVistaPrevia::Zoom::AnchoPagina);
    EXPECT_FALSE(vista.imagenActual().isNull());
    prueba::capturar(vista, QStringLiteral("detalle_saldo_impreso"));
    // Exporting into a missing folder fails and raises a notice, the only one this test expects.
    EXPECT_FALSE(detalle.exportarPlanilla(oficina.ruta(QStringLiteral("no/existe/saldo.csv"))));
    EXPECT_EQ(avisador.avisos.size(), 1u);

    // ActualizarSaldoVisible rereads the switch without reloading rows; with balances off, the
    // label reads Desactivado.
    configuracion.fijarInterruptor(Interruptor::MostrarSaldos, false);
    s->ActualizarSaldoVisible();
    EXPECT_EQ(s->textoSaldo(), "Desactivado");

    configuracion.fijarInterruptor(Interruptor::MostrarSaldos, true);
    // A new contract with no settlements has no balance to compute, and its grid is empty.
    const qint64 sinFilas = oficina.contrato();
    s->CompletarLiquidaciones(sinFilas, true);
    EXPECT_EQ(s->textoSaldo(), "No Disponible");
    EXPECT_EQ(s->modelo()->rowCount(), 0);
}

}  // namespace
}  // namespace tenvora
