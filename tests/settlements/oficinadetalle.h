/*
 * Builds one fully populated contract in the test office, all in the constructor. It first inserts
 * an owner, a tenant and a guarantor, and a building administration that it ties to the property.
 * It then creates a default contract and rewrites it with one UPDATE that points it at those rows
 * and sets codes, notes and deposit terms. Custom fields, tasks and settlement rows follow, all
 * keyed to that contract's id. The public id fields let tests find each inserted row and hold 0
 * until the constructor sets them.
 */
#pragma once

#include "support/datos/datosprueba.h"

namespace tenvora::prueba {

// A contract as the contract screen shows it: its tenant, its property's
// owner and building, a second guarantor only, custom fields, tasks and
// four months of settlements (April paid in two rows).
class OficinaDetalle : public OficinaDatos {
public:
    OficinaDetalle()
    {
        // The three people share the same DNI text but differ in tipo (1, 2, 3) and in which
        // contact fields are empty.
        propietario = persona({.tipo = 1,
                               .apellido = "Gómez",
                               .nombre = "Ana",
                               .dni = "DNI 30111222",
                               .cuit = "27201112223",
                               .telefono = "4444-1111",
                               .email = "ana@correo.com",
                               .cumpleanos = "19800315"});
        inquilino = persona({.tipo = 2,
                             .apellido = "Pérez",
                             .nombre = "Luis",
                             .dni = "DNI 30111222",
                             .cuit = "20300400506",
                             .telefono = "",
                             .email = "luis@correo.com",
                             .cumpleanos = ""});
        garante = persona({.tipo = 3,
                           .apellido = "Ríos",
                           .nombre = "Marta",
                           .dni = "DNI 30111222",
                           .cuit = "",
                           .telefono = "15-2222",
                           .email = "",
                           .cumpleanos = ""});
        // The administration's id is needed only to link it to the property below, so it is not
        // kept as a field.
        const qint64 administracion = fila(QStringLiteral("administraciones"),
                                           {{QStringLiteral("administrador"), QStringLiteral("Consorcio Sur")},
                                            {QStringLiteral("administrador_telefono_1"), QStringLiteral("4300-0000")},
                                            {QStringLiteral("encargado"), QStringLiteral("Rubén")},
                                            {QStringLiteral("encargado_telefono_1"), QStringLiteral("4300-1111")},
                                            {QStringLiteral("direccion"), QStringLiteral("Belgrano 55")}});
        inmueble = DatosPrueba::inmueble({.propietario = propietario,
                                          .calle = "Av. Mitre",
                                          .numero = "1234",
                                          .piso = "3",
                                          .depto = "B",
                                          .localidad = "Avellaneda",
                                          .cp = "1870",
                                          .administracion = administracion});
        // The contract is created first and then rewritten by the UPDATE below, which needs the
        // ids of the person and property rows inserted above.
        idcontrato = contrato();
        // The notes bind a value with embedded double quotes and a CR LF line break, and the
        // deposit is stored with the US$ symbol.
        db().ejecutar(QStringLiteral("UPDATE contratos SET idinmueble = :i, idinquilino = :q, idinquilino2 = 0,"
                                     " idgarante1 = 0, idgarante2 = :g, idgarante3 = 0, codigo_interno = 'A-12',"
                                     " codigo_interno_2 = 'Arch 3', notas = :n, exportado = 1, usa_icl = 1,"
                                     " frecuencia_indexacion = 6, deposito_garantia = 150000,"
                                     " deposito_garantia_moneda_simbolo = 'US$' WHERE id = :id"),
                      {{QStringLiteral(":i"), inmueble},
                       {QStringLiteral(":q"), inquilino},
                       {QStringLiteral(":g"), garante},
                       {QStringLiteral(":n"), QStringLiteral("Llaves en \"portería\"\r\nSegunda línea")},
                       {QStringLiteral(":id"), idcontrato}});
        campo(0, QStringLiteral("Profesión"));
        // Of the four fields, only Mascota's id is kept, and it is the only one given a value, for
        // the tenant.
        mascota = campo(2, QStringLiteral("Mascota"));
        campo(2, QStringLiteral("Vehículo"));
        campo(2, QStringLiteral("Trabajo"));
        valorCampo(mascota, inquilino, QStringLiteral("Perro"));
        // Two identical tasks, both dated 20240301 with text x.
        for (int i = 0; i < 2; ++i)
            tarea(idcontrato, QStringLiteral("20240301"), QStringLiteral("x"));
        // The month is zero-padded, so mes 3 yields 202403. The installment equals the month
        // number, and each month is paid in full.
        for (int mes = 1; mes <= 3; ++mes)
            pago(idcontrato, QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0')), mes, "100000", "100000");
        // April is split 60000 + 40000 against the same 100000 rent. Only the first row's id is
        // kept, and only that row gets the owner settlement date 20240418 below.
        abril = pago(idcontrato, "202404", 4, "100000", "60000");
        pago(idcontrato, "202404", 4, "100000", "40000");
        db().ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_liquidacion_propietario = '20240418' WHERE id = :id"),
                      {{QStringLiteral(":id"), abril}});
    }

    qint64 propietario = 0;
    qint64 inquilino = 0;
    qint64 garante = 0;
    qint64 inmueble = 0;
    qint64 idcontrato = 0;
    qint64 mascota = 0;
    qint64 abril = 0;
};

}  // namespace tenvora::prueba
