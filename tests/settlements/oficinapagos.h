#pragma once

#include "core/dmodule1.h"
#include "core/reloj.h"
#include "settlements/modelonuevaliquidacion.h"
#include "support/datos/datosprueba.h"
#include "support/avisadorgrabador.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tenvora::prueba {

// The worked example's office seen from the payment dialog: the data module
// on the office file (audit lines go through it), recorded messages, and
// today fixed at 15/04/2024, five days after April's due date.
class OficinaPagos : public OficinaDatos {
public:
    OficinaPagos()
    {
        QString error;
        abierto = modulo.abrirArchivo(archivoBase(), &error);
        EXPECT_TRUE(abierto) << error.toStdString();
        Reloj::fijarHoy(QDate(2024, 4, 15));
        historialDesde = ultimaLineaHistorial();
    }
    ~OficinaPagos() { Reloj::fijarHoy(QDate()); }

    // The worked example's contract: rent 100000, 5 % commission with
    // invoice A, 0.5 % daily interest, ABL of 3500 in April paid by the office.
    qint64 contratoEjemplo(const QString &detalleABL = QStringLiteral("cuota 4"))
    {
        const qint64 id = contrato();
        servicio(id, 1, 4, 3500, detalleABL, true);
        return id;
    }

    ModeloNuevaLiquidacion modelo(qint64 idcontrato, bool punitoriosDesdeInicio = false)
    {
        std::optional<ModeloNuevaLiquidacion> m = ModeloNuevaLiquidacion::paraContrato(
            modulo, avisos, idcontrato, punitoriosDesdeInicio,
            [this](const QString &titulo, const QString &etiqueta, const QString &inicial) -> std::optional<QString> {
                pedidos << titulo + QLatin1Char('|') + etiqueta + QLatin1Char('|') + inicial;
                return respuestaTexto;
            });
        EXPECT_TRUE(m.has_value());
        return std::move(*m);
    }

    // Opens "Nuevo Pago" for mes, types the paid amount and accepts; the new row's id.
    qint64 pagar(qint64 idcontrato, const QString &mes, const QString &pagado)
    {
        ModeloNuevaLiquidacion m = modelo(idcontrato);
        m.abrirNuevoPago();
        EXPECT_TRUE(m.fijarPeriodo(mes));
        EXPECT_TRUE(m.setTexto(ModeloNuevaLiquidacion::Campo::MontoPagado, pagado));
        EXPECT_TRUE(m.guardar()) << avisos.textos().join(QLatin1Char('\n')).toStdString();
        return m.idliquidacion();
    }

    // Audit lines written since the office was made, as "accion|idcontrato|idliquidacion".
    QStringList historial() { return DatosPrueba::historial(historialDesde); }

    QVariant columna(qint64 idliquidacion, const QString &nombre)
    {
        return db().valor(QStringLiteral("SELECT %1 FROM liquidaciones WHERE id = :id").arg(nombre),
                          {{QStringLiteral(":id"), idliquidacion}});
    }

    bool abierto = false;
    TDModule1 modulo;
    AvisadorGrabador avisos;
    QStringList pedidos;
    std::optional<QString> respuestaTexto;
    qint64 historialDesde = 0;
};

}  // namespace tenvora::prueba
