#pragma once

#include "support/datos/datosprueba.h"

#include <QString>

namespace tenvora::prueba {

// A current-schema office with the bills of its tenants' contracts.
class OficinaServicios : public OficinaDatos {
public:
    // Two tenants' contracts with bills from January to April 2024: folder 21
    // (pesos, second code "SM-3B", San Martín 120 3 B, tenant Pérez, Ana)
    // with ABL, water owed every month and expenses; folder 4 (dollars, Mitre
    // 55, tenant Ruiz, Beto) with water owed every month but February.
    struct ContratosEnDosMonedas {
        qint64 pesos = 0;
        qint64 dolares = 0;
    };
    ContratosEnDosMonedas contratosEnDosMonedas()
    {
        const qint64 dueno = persona({.tipo = 1, .apellido = "Gómez", .nombre = "Luis"});
        const qint64 ana = persona({.apellido = "Pérez", .nombre = "Ana", .telefono = "4555-1234"});
        const qint64 beto = persona({.apellido = "Ruiz", .nombre = "Beto", .telefono = "15-4433-2211"});
        ContratosEnDosMonedas c;
        c.pesos =
            contrato({.codigo = "21",
                      .codigo2 = "SM-3B",
                      .inmueble = inmueble(
                          {.propietario = dueno, .calle = "San Martín", .numero = "120", .piso = "3", .depto = "B"}),
                      .inquilino = ana,
                      .vencimiento = "20261231",
                      .simbolo = "$"},
                     0);
        c.dolares = contrato({.codigo = "4",
                              .inmueble = inmueble({.propietario = dueno, .calle = "Mitre", .numero = "55"}),
                              .inquilino = beto,
                              .vencimiento = "20261231",
                              .simbolo = "U$D"},
                             0);
        for (const char *mes : {"202401", "202402", "202403", "202404"}) {
            const qint64 l1 = mesLiquidado(c.pesos, QString::fromLatin1(mes));
            const qint64 l2 = mesLiquidado(c.dolares, QString::fromLatin1(mes));
            const QString vto = QString::fromLatin1(mes) + QStringLiteral("10");
            tasa(l1, 1, mes[5] == '1' ? 4 : 2, 3200.75, vto);
            tasa(l1, 2, 1, 1250.10, vto);
            tasa(l1, 6, 3, 18000, vto);
            tasa(l2, 2, mes[5] == '2' ? 2 : 1, 40.05, vto);
        }
        return c;
    }
};

}  // namespace tenvora::prueba
