#include "settlements/ui/conexionrecibos.h"

#include "core/dmodule1.h"
#include "core/ui/avisadorventanas.h"
#include "documents/menurecibo.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "settlements/ui/tfsolapaliquidaciones.h"

#include <QMenu>

namespace tenvora {

namespace {

// The owner invoices the tenant himself when his CUIT is a voucher issuer's.
bool propietarioEsEmisor(TDModule1 &modulo, const TContrato &contrato)
{
    const TInmueble inmueble = ObtenerInmueble(modulo.db(), contrato.idinmueble);
    return EsEmisorComprobantes(modulo.db(), ObtenerPersona(modulo.db(), inmueble.idpropietario1).cuit);
}

}  // namespace

void ConectarRecibos(TFSolapaLiquidaciones &solapa, TDModule1 &modulo, const ConfiguracionLocal &config,
                     qint64 idcontrato, OpcionesVentanasRecibo opciones)
{
    using Pedido = ImpresionRecibo::Pedido;
    QMenu *menu = solapa.menuContextual();
    menu->addSeparator();
    QMenu *recibos = menu->addMenu(QStringLiteral("Imprimir Recibo"));
    QMenu *inquilino = recibos->addMenu(QStringLiteral("Para Inquilino"));
    QAction *alquilerInquilino = inquilino->addAction(QString());
    QAction *facturacionDirecta = inquilino->addAction(EntradasImprimirRecibo::kFacturacionDirecta);
    QMenu *propietario = recibos->addMenu(QStringLiteral("Para Propietario"));
    QAction *alquilerPropietario = propietario->addAction(QString());
    QMenu *parcialTotal = propietario->addMenu(EntradasImprimirRecibo::kParcialTotal);
    QAction *parcial = parcialTotal->addAction(QStringLiteral("Parcial"));
    QAction *total = parcialTotal->addAction(QStringLiteral("Total"));
    QAction *honorarios = propietario->addAction(QString());

    TFSolapaLiquidaciones *s = &solapa;
    TDModule1 *m = &modulo;
    QObject::connect(menu, &QMenu::aboutToShow, s, [=] {
        const DatosGrillaLiquidaciones &datos = s->datos();
        const QString mes = datos.GetMesLiquidacionMem(s->idLiquidacionSeleccionada());
        const bool emisor = datos.contrato.tipo_recibo_inquilino == 3 && propietarioEsEmisor(*m, datos.contrato);
        const EntradasImprimirRecibo e = EntradasImprimirRecibo::para(datos.contrato, datos.lista(), mes, emisor);
        alquilerInquilino->setText(e.inquilino);
        alquilerInquilino->setEnabled(e.inquilinoHabilitado);
        facturacionDirecta->setVisible(e.facturacionDirectaVisible);
        alquilerPropietario->setText(e.propietario);
        alquilerPropietario->setVisible(e.propietarioVisible);
        parcialTotal->menuAction()->setVisible(e.parcialTotalVisible);
        honorarios->setText(e.honorarios);
        honorarios->setVisible(e.honorariosVisible);
    });

    const ConfiguracionLocal *c = &config;
    auto imprimir = [=](Pedido pedido) {
        if (const qint64 id = s->idLiquidacionSeleccionada()) {
            ImprimirReciboLiquidacion(*m, *c, id, pedido, s, opciones);
            s->CompletarLiquidaciones(idcontrato);
        }
    };
    QObject::connect(alquilerInquilino, &QAction::triggered, s, [=] { imprimir(Pedido::Inquilino); });
    QObject::connect(alquilerPropietario, &QAction::triggered, s, [=] { imprimir(Pedido::PropietarioParcial); });
    QObject::connect(parcial, &QAction::triggered, s, [=] { imprimir(Pedido::PropietarioParcial); });
    QObject::connect(total, &QAction::triggered, s, [=] { imprimir(Pedido::PropietarioTotal); });
    QObject::connect(honorarios, &QAction::triggered, s, [=] { imprimir(Pedido::Honorarios); });
    QObject::connect(facturacionDirecta, &QAction::triggered, s, [s, opciones] {
        AvisadorVentanas propio(s);
        (opciones.avisador ? *opciones.avisador : propio).informar(ImpresionRecibo::kSinComprobantesElectronicos);
    });
}

}  // namespace tenvora
