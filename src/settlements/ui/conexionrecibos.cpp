/*
 * Builds the "Imprimir Recibo" submenu inside the settlement tab's pop-up menu. Each time the menu
 * is about to open, it sets every entry's caption and visibility from the selected row's contract
 * and month. Every entry runs through imprimir. That sends T3 tenant and fee receipts to
 * electronic invoicing through facturar and everything else to ImprimirReciboLiquidacion. The grid
 * is refilled after either one. Errors go to the caller's avisador when given, otherwise to one
 * created here.
 */
#include "settlements/ui/conexionrecibos.h"

#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "documents/cifrasrecibo.h"
#include "documents/menurecibo.h"
#include "invoicing/ui/facturarventana.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "settlements/ui/tfsolapaliquidaciones.h"

#include <QMenu>

namespace tenvora {

namespace {

// The owner invoices the tenant himself when his CUIT is a voucher issuer's.
bool propietarioEsEmisor(TDModule1 &modulo, const TContrato &contrato)
{
    // A missing property or owner makes the chain yield false without querying the voucher
    // issuers.
    const std::optional<TInmueble> inmueble = ObtenerInmueble(modulo.db(), contrato.idinmueble);
    const std::optional<TPersona> propietario =
        inmueble ? ObtenerPersona(modulo.db(), inmueble->idpropietario1) : std::nullopt;
    return propietario && EsEmisorComprobantes(modulo.db(), propietario->cuit);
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
    // Captions left empty here are set on each aboutToShow from EntradasImprimirRecibo.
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
    // Message boxes over the tab unless the caller answers them; the tab's connections keep it alive.
    auto avisadorPropio = std::make_shared<AvisadorVentanas>(s);
    Avisador *aviso = opciones.avisador ? opciones.avisador : avisadorPropio.get();
    Avisador &avisador = *aviso;
    // Recomputed on every opening because the selected row, and with it the month, may have
    // changed.
    ConectarAccion(menu, &QMenu::aboutToShow, s, avisador, [=] {
        const DatosGrillaLiquidaciones &datos = s->datos();
        const QString mes = datos.GetMesLiquidacionMem(s->idLiquidacionSeleccionada());
        // The short circuit skips the property and owner lookups unless the tenant's receipt type
        // is Electronico.
        const bool emisor = datos.contrato.tipo_recibo_inquilino == TipoReciboInquilino::Electronico && propietarioEsEmisor(*m, datos.contrato);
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
    auto facturar = [=](OperacionFE operacion) {
        // An id of 0 (no selection) does nothing, not even a refill.
        if (const qint64 id = s->idLiquidacionSeleccionada()) {
            FacturarLiquidacionVentana(*m, id, operacion, s, *aviso, opciones.ejecutar);
            s->CompletarLiquidaciones(idcontrato);
        }
    };
    // T3 receipts are electronic vouchers.
    auto imprimir = [=](Pedido pedido) {
        const TContrato &contrato = s->datos().contrato;
        if (pedido == Pedido::Inquilino && FamiliaReciboInquilino(contrato.tipo_recibo_inquilino) == FamiliaRecibo::T3)
            return facturar(OperacionFE::Intermediario);
        if (pedido == Pedido::Honorarios && FamiliaHonorarios(contrato.tipo_recibo_propietario) == FamiliaRecibo::T3)
            return facturar(OperacionFE::Honorarios);
        if (const qint64 id = s->idLiquidacionSeleccionada()) {
            // The grid is refilled after the print call, whatever its outcome, so the tab reflects
            // any receipt the call recorded.
            ImprimirReciboLiquidacion(*m, *c, id, pedido, s, opciones);
            s->CompletarLiquidaciones(idcontrato);
        }
    };
    ConectarAccion(alquilerInquilino, &QAction::triggered, s, avisador, [=] { imprimir(Pedido::Inquilino); });
    // The owner's main entry prints the same partial receipt as the "Parcial" item.
    ConectarAccion(alquilerPropietario, &QAction::triggered, s, avisador, [=] { imprimir(Pedido::PropietarioParcial); });
    ConectarAccion(parcial, &QAction::triggered, s, avisador, [=] { imprimir(Pedido::PropietarioParcial); });
    ConectarAccion(total, &QAction::triggered, s, avisador, [=] { imprimir(Pedido::PropietarioTotal); });
    ConectarAccion(honorarios, &QAction::triggered, s, avisador, [=] { imprimir(Pedido::Honorarios); });
    ConectarAccion(facturacionDirecta, &QAction::triggered, s, avisador,
                   [avisadorPropio, facturar] { facturar(OperacionFE::Directo); });
}

}  // namespace tenvora
