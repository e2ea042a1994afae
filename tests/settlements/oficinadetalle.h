#pragma once

#include "settlements/oficinaliquidaciones.h"

namespace tenvora::prueba {

// A contract as the contract screen shows it: its tenant, its property's
// owner and building, a second guarantor only, custom fields, tasks and
// four months of settlements (April paid in two rows).
class OficinaDetalle : public OficinaLiquidaciones {
public:
    OficinaDetalle()
    {
        propietario = persona(1, "Ana", "Gómez", "27201112223", "4444-1111", "ana@correo.com", "19800315");
        inquilino = persona(2, "Luis", "Pérez", "20300400506", "", "luis@correo.com", "");
        garante = persona(3, "Marta", "Ríos", "", "15-2222", "", "");
        const qint64 administracion = db().insertar(
            QStringLiteral("INSERT INTO administraciones (administrador, administrador_telefono_1, encargado, "
                           "encargado_telefono_1, direccion) VALUES ('Consorcio Sur', '4300-0000', 'Rubén', "
                           "'4300-1111', 'Belgrano 55')"));
        inmueble = db().insertar(QStringLiteral("INSERT INTO inmuebles (idpropietario, idpropietario2, calle, numero, piso,"
                                                " depto, localidad, cp, idadministracion) VALUES (:p, 0, 'Av. Mitre',"
                                                " 1234, '3', 'B', 'Avellaneda', '1870', :a)"),
                                 {{QStringLiteral(":p"), propietario}, {QStringLiteral(":a"), administracion}});
        idcontrato = contrato();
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
        campo(0, "Profesión");
        mascota = campo(2, "Mascota");
        campo(2, "Vehículo");
        campo(2, "Trabajo");
        db().insertar(QStringLiteral("INSERT INTO campos_personalizados_data (idcampopersonalizado, idpersona, valor)"
                                     " VALUES (:c, :p, 'Perro')"),
                      {{QStringLiteral(":c"), mascota}, {QStringLiteral(":p"), inquilino}});
        for (int i = 0; i < 2; ++i)
            db().insertar(QStringLiteral("INSERT INTO tareas_contrato (idcontrato, fecha, concepto) VALUES (:c, '20240301', 'x')"),
                          {{QStringLiteral(":c"), idcontrato}});
        for (int mes = 1; mes <= 3; ++mes)
            pago(idcontrato, QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0')), mes, "100000", "100000");
        abril = pago(idcontrato, "202404", 4, "100000", "60000");
        pago(idcontrato, "202404", 4, "100000", "40000");
        db().ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_liquidacion_propietario = '20240418' WHERE id = :id"),
                      {{QStringLiteral(":id"), abril}});
    }

    qint64 persona(int tipo, const char *nombre, const char *apellido, const char *cuit, const char *telefono,
                   const char *email, const char *cumpleanos)
    {
        return db().insertar(QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, dni, apodo, telefono_1,"
                                            " email, fecha_cumpleanos) VALUES (:t, :n, :a, 'DNI 30111222', :c, :tel, :e, :f)"),
                             {{QStringLiteral(":t"), tipo},
                              {QStringLiteral(":n"), QString::fromUtf8(nombre)},
                              {QStringLiteral(":a"), QString::fromUtf8(apellido)},
                              {QStringLiteral(":c"), QString::fromUtf8(cuit)},
                              {QStringLiteral(":tel"), QString::fromUtf8(telefono)},
                              {QStringLiteral(":e"), QString::fromUtf8(email)},
                              {QStringLiteral(":f"), QString::fromUtf8(cumpleanos)}});
    }

    qint64 campo(int tipo, const char *nombre)
    {
        return db().insertar(QStringLiteral("INSERT INTO campos_personalizados (idtipopersona, nombre_campo, nombre_variable)"
                                            " VALUES (:t, :n, :n)"),
                             {{QStringLiteral(":t"), tipo}, {QStringLiteral(":n"), QString::fromUtf8(nombre)}});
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
