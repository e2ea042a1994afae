#pragma once

#include "settlements/oficinapagos.h"

#include <QString>

namespace tenvora::prueba {

// The office of the reports, the cash book and the listings; today is
// 15/04/2024 (OficinaPagos). March and April 2024 of six contracts:
//
//   folder 1 "A-1"  Av. Córdoba 1234 3 B, owner Fernández, tenant Peña: the
//                   worked example (rent 100000, 5 % with invoice A). March
//                   paid in full on 08/03, owner paid 12/03; April total
//                   106000 (interest 2500, ABL 3500 also deducted from the
//                   owner) paid 60000 on 15/04 and 46000 on 20/04, the owner
//                   paid 20/04 on both rows; commission 6050.
//   folder 2        Lavalle 500, owner Ruiz, tenant Sosa: rent 1000, a fixed
//                   fee of 100 with invoice B (commission 121). March paid on
//                   05/03, owner not paid yet; April paid 600 on 05/04 (owner
//                   06/04) and 400 on 18/04 (owner 25/04).
//   folder 10 "B-7" a long avenue in Fernández's name, tenant Torres: rent
//                   2000, 10 % with invoice C (commission 200); nothing settled.
//   folder 3        Paraguay 800, Ruiz, tenant Luna, in dollars: rent 50000,
//                   5.001 % without invoice (commission 2500.50); April paid on
//                   10/04, owner not paid.
//   folder 4        rescinded on 01/03/2024, ends 01/05/2024.
//   folder 5 "C-2"  Lavalle 500 with second tenant and second owner, ends
//                   10/05/2024: rent 30000, 5 % without invoice; April paid 10000
//                   of 30000 on 12/04, owner not paid.
class OficinaInformes : public OficinaPagos {
public:
    OficinaInformes()
    {
        fernandez = persona(1, "María", "Fernández", "4444-1111", "", "", "27203334445");
        ruiz = persona(1, "Jorge", "Ruiz", "4444-2222", "", "", "20111222333");
        pena = persona(2, "Íñigo", "Peña", "15-5555-0001", "4777-0001", "4777-0002");
        sosa = persona(2, "Carla", "Sosa", "15-5555-0002");
        torres = persona(2, "Diego", "Torres", "15-5555-0003");
        luna = persona(2, "Eva", "Luna", "15-5555-0004");
        gomez = persona(3, "Lucía", "Gómez", "4555-0000");
        db().ejecutar(QStringLiteral("UPDATE personas SET direccion = 'Lavalle 500', ciudad = 'CABA', cp = '1047',"
                                     " email = 'maria@correo.com' WHERE id = :id"),
                      {{QStringLiteral(":id"), fernandez}});

        cordoba = propiedad(fernandez, "Av. Córdoba", "1234", "3", "B");
        lavalle = propiedad(ruiz, "Lavalle", "500", "", "", fernandez);
        avenida = propiedad(fernandez, "Avenida Presidente Figueroa Alcorta", "3500", "10", "A");
        paraguay = propiedad(ruiz, "Paraguay", "800");

        ContratoPrueba c;
        c.codigo2 = QStringLiteral("A-1");
        c.inmueble = cordoba;
        c.inquilino = pena;
        ejemplo = contrato(c);
        servicio(ejemplo, 1, 4, 3500, QStringLiteral("cuota 4"), true);
        fila(ejemplo, "202403", 3, "100000", "100000", "20240308", "20240312");
        primeraAbril = fila(ejemplo, "202404", 4, "100000", "60000", "20240415", "20240420", "2500", "3500", "3500");
        segundaAbril = fila(ejemplo, "202404", 4, "100000", "46000", "20240420", "20240420", "2500", "3500", "3500");

        c = ContratoPrueba();
        c.codigo = QStringLiteral("2");
        c.inmueble = lavalle;
        c.inquilino = sosa;
        c.montoAdmin = 100;
        c.tipoMontoAdmin = TipoMontoAdmin::MontoFijo;
        c.tipoFactura = TipoFactura::B;
        enCuotas = contrato(c, 1000);
        fila(enCuotas, "202403", 3, "1000", "1000", "20240305", "");
        fila(enCuotas, "202404", 4, "1000", "600", "20240405", "20240406");
        fila(enCuotas, "202404", 4, "1000", "400", "20240418", "20240425");

        c = ContratoPrueba();
        c.codigo = QStringLiteral("10");
        c.codigo2 = QStringLiteral("B-7");
        c.inmueble = avenida;
        c.inquilino = torres;
        c.comienzo = QStringLiteral("20230101");
        c.montoAdmin = 10;
        c.tipoFactura = TipoFactura::C;
        sinLiquidar = contrato(c, 2000);

        c = ContratoPrueba();
        c.codigo = QStringLiteral("3");
        c.inmueble = paraguay;
        c.inquilino = luna;
        c.montoAdmin = 5.001;
        c.tipoFactura = TipoFactura::Ninguna;
        c.simbolo = QStringLiteral("U$D");
        enDolares = contrato(c, 50000);
        db().ejecutar(QStringLiteral("UPDATE contratos SET moneda = 'Dolares' WHERE id = :id"),
                      {{QStringLiteral(":id"), enDolares}});
        fila(enDolares, "202404", 4, "50000", "50000", "20240410", "");

        c = ContratoPrueba();
        c.codigo = QStringLiteral("4");
        c.inmueble = lavalle;
        c.inquilino = sosa;
        c.vencimiento = QStringLiteral("20240501");
        c.resicion = QStringLiteral("20240301");
        contrato(c, 0);

        c = ContratoPrueba();
        c.codigo = QStringLiteral("5");
        c.codigo2 = QStringLiteral("C-2");
        c.inmueble = lavalle;
        c.inquilino = pena;
        c.inquilino2 = luna;
        c.garante1 = gomez;
        c.comienzo = QStringLiteral("20220501");
        c.vencimiento = QStringLiteral("20240510");
        c.tipoFactura = TipoFactura::Ninguna;
        terminaPronto = contrato(c, 30000);
        fila(terminaPronto, "202404", 24, "30000", "10000", "20240412", "");
    }

    qint64 persona(int tipo, const char *nombre, const char *apellido, const char *telefono1, const char *telefono2 = "",
                   const char *telefono3 = "", const char *cuit = "")
    {
        return DatosPrueba::fila(QStringLiteral("personas"),
                                 {{QStringLiteral("idtipopersona"), tipo},
                                  {QStringLiteral("nombre"), QString::fromUtf8(nombre)},
                                  {QStringLiteral("apellido"), QString::fromUtf8(apellido)},
                                  {QStringLiteral("telefono_1"), QString::fromUtf8(telefono1)},
                                  {QStringLiteral("telefono_2"), QString::fromUtf8(telefono2)},
                                  {QStringLiteral("telefono_3"), QString::fromUtf8(telefono3)},
                                  {QStringLiteral("apodo"), QString::fromUtf8(cuit)}});
    }

    qint64 propiedad(qint64 propietario, const char *calle, const char *numero, const char *piso = "",
                     const char *depto = "", qint64 propietario2 = 0)
    {
        InmueblePrueba i;
        i.propietario = propietario;
        i.propietario2 = propietario2;
        i.calle = QString::fromUtf8(calle);
        i.numero = QString::fromUtf8(numero);
        i.piso = QString::fromUtf8(piso);
        i.depto = QString::fromUtf8(depto);
        return inmueble(i);
    }

    // A settlement row with the contract's terms and commission, its tenant
    // and owner payment dates (yyyymmdd, empty for none).
    qint64 fila(qint64 idcontrato, const char *mes, int cuota, const char *alquiler, const char *pagado,
                const char *fechaInquilino, const char *fechaPropietario, const char *punitorios = "0",
                const char *adicionales = "0", const char *descuentoPropietario = "0")
    {
        const Filas terminos = db().consultar(
            QStringLiteral("SELECT monto_admin, tipo_monto_admin, tipo_factura_honorarios FROM contratos WHERE id = :id"),
            {{QStringLiteral(":id"), idcontrato}});
        TLiquidacion l;
        l.idcontrato = idcontrato;
        l.mes_pago = QString::fromLatin1(mes);
        l.cuota = cuota;
        l.monto_alquiler = monto(alquiler);
        l.monto_pagado = monto(pagado);
        l.punitorios = monto(punitorios);
        l.adicionales_inquilino = monto(adicionales);
        l.descuentos_propietario = monto(descuentoPropietario);
        l.monto_admin = Monto::desdeValorBase(terminos.filas[0][0]);
        l.tipo_monto_admin = static_cast<TipoMontoAdmin>(terminos.filas[0][1].toInt());
        l.tipo_factura_honorarios = static_cast<TipoFactura>(terminos.filas[0][2].toInt());
        l.monto_punitorios = monto("0.5");
        l.honorarios = l.CalcularHonorarios();
        l.fecha_alta = l.fecha_modificacion = QString::fromLatin1(fechaInquilino);
        l.fecha_liquidacion = QString::fromLatin1(fechaInquilino);
        l.fecha_liquidacion_propietario = QString::fromLatin1(fechaPropietario);
        l.fecha_vencimiento_liquidacion = l.mes_pago + QStringLiteral("10");
        return liquidacion(l);
    }

    qint64 fernandez = 0, ruiz = 0, pena = 0, sosa = 0, torres = 0, luna = 0, gomez = 0;
    qint64 cordoba = 0, lavalle = 0, avenida = 0, paraguay = 0;
    qint64 ejemplo = 0, enCuotas = 0, sinLiquidar = 0, enDolares = 0, terminaPronto = 0;
    qint64 primeraAbril = 0, segundaAbril = 0;
};

}  // namespace tenvora::prueba
