/*
 * Supplies a test office whose database already has the columns and tables that the office
 * settings, tax names, currency and switches are read from. Tests build one OficinaConfigurada.
 * They then set values with fijarConfiguracion or agregarInterruptor before calling the code under
 * test.
 */
#pragma once

#include "support/oficinaprueba.h"

#include "core/configuracionlocal.h"

namespace tenvora::prueba {

// An office whose initial tables carry the configuration columns added since:
// office data, tax names, currency and letterheads in configuracion, the
// switches table, tipostasa.visible, contratos.moneda and the task reminders.
class OficinaConfigurada : public OficinaPrueba {
public:
    OficinaConfigurada()
    {
        // Every schema change below runs while this one Transaccion is held.
        Transaccion transaccion(db());
        QStringList columnas = {"nombre_empresa", "telefono_empresa", "email_empresa", "localidad", "provincia",
                                "pais", "moneda", "moneda_simbolo", "membrete_inquilino", "membrete_propietario"};
        for (int n = 1; n <= 10; ++n)
            columnas << QStringLiteral("impuesto%1").arg(n);
        // Each added column is NOT NULL with an empty default, so the existing configuracion row
        // reads "" for all of them.
        for (const QString &c : columnas)
            db().ejecutar(QStringLiteral("ALTER TABLE configuracion ADD COLUMN %1 VARCHAR NOT NULL DEFAULT ''").arg(c));
        db().ejecutar("ALTER TABLE tipostasa ADD COLUMN visible INTEGER NOT NULL DEFAULT 1");
        // Contracts inserted without a currency get "Pesos".
        db().ejecutar("ALTER TABLE contratos ADD COLUMN moneda VARCHAR NOT NULL DEFAULT 'Pesos'");
        db().ejecutar("CREATE TABLE configuracion_sistema (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,"
                      " campo VARCHAR NOT NULL, valor VARCHAR NOT NULL, estado INTEGER NOT NULL DEFAULT 1)");
        db().ejecutar("CREATE TABLE tareas_contrato (id INTEGER PRIMARY KEY AUTOINCREMENT, idcontrato INTEGER,"
                      " recordar_global INTEGER)");
    }

    ConfiguracionLocal ini() const { return ConfiguracionLocal(ruta(QStringLiteral("tenvora.ini"))); }

    void fijarConfiguracion(const QString &columna, const QString &valor)
    {
        // The column name is formatted into the statement while the value is bound. With no WHERE
        // clause the column is set on every configuracion row.
        db().ejecutar(QStringLiteral("UPDATE configuracion SET %1 = :v").arg(columna), {{":v", valor}});
    }
    void agregarInterruptor(const QString &campo, const QString &valor)
    {
        db().ejecutar("INSERT INTO configuracion_sistema (campo, valor) VALUES (:c, :v)", {{":c", campo}, {":v", valor}});
    }
};

}  // namespace tenvora::prueba
