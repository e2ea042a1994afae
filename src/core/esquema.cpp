#include "core/esquema.h"

#include "core/basedatos.h"

namespace tenvora {

namespace {

const QString kId = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
const QString kEntero = QStringLiteral("INTEGER");
const QString kTexto = QStringLiteral("VARCHAR");
const QString kMonto = QStringLiteral("NUMERIC(7,2)");

QList<ColumnaEsquema> columnas(std::initializer_list<std::pair<const char *, QString>> lista)
{
    QList<ColumnaEsquema> resultado;
    for (const auto &[nombre, tipo] : lista)
        resultado.append({QString::fromLatin1(nombre), tipo});
    return resultado;
}

QList<TablaEsquema> construirTablasIniciales()
{
    return {
        {QStringLiteral("contratos"),
         columnas({{"id", kId}, {"codigo_interno", kTexto}, {"idinmueble", kEntero}, {"idinquilino", kEntero},
                   {"idgarante1", kEntero}, {"idgarante2", kEntero}, {"idgarante3", kEntero},
                   {"fecha_comienzo", kTexto}, {"fecha_vencimiento", kTexto}, {"fecha_resicion", kTexto},
                   {"notas", kTexto}, {"resaltar", QStringLiteral("INTEGER DEFAULT 0")}})},
        {QStringLiteral("personas"),
         columnas({{"id", kId}, {"idtipopersona", kEntero}, {"nombre", kTexto}, {"apellido", kTexto},
                   {"apodo", kTexto}, {"dni", kTexto}, {"email", kTexto}, {"fecha_cumpleanos", kTexto},
                   {"telefono_1", kTexto}, {"telefono_2", kTexto}, {"telefono_3", kTexto}, {"direccion", kTexto},
                   {"cp", kTexto}, {"ciudad", kTexto}, {"provincia", kTexto}, {"pais", kTexto},
                   {"cta_bancaria", kTexto}, {"contacto1", kTexto}, {"contacto2", kTexto}, {"contacto3", kTexto},
                   {"contacto1_telefono", kTexto}, {"contacto2_telefono", kTexto},
                   {"contacto3_telefono", kTexto}})},
        {QStringLiteral("inmuebles"),
         columnas({{"id", kId}, {"idpropietario", kEntero}, {"idadministracion", kEntero}, {"calle", kTexto},
                   {"numero", kTexto}, {"piso", kTexto}, {"depto", kTexto}, {"localidad", kTexto}})},
        {QStringLiteral("administraciones"),
         columnas({{"id", kId}, {"administrador", kTexto}, {"cta_bancaria", kTexto}, {"direccion", kTexto},
                   {"cp", kTexto}, {"email", kTexto}, {"administrador_telefono_1", kTexto},
                   {"administrador_telefono_2", kTexto}, {"administrador_telefono_3", kTexto},
                   {"encargado", kTexto}, {"encargado_telefono_1", kTexto}, {"encargado_telefono_2", kTexto},
                   {"encargado_telefono_3", kTexto}})},
        // The first fourteen columns; the updater appends the rest in a fixed order.
        {QStringLiteral("liquidaciones"),
         columnas({{"id", kId}, {"idcontrato", kEntero}, {"cuota", kEntero}, {"monto_alquiler", kMonto},
                   {"punitorios", QStringLiteral("NUMERIC(7,2) DEFAULT 0")},
                   {"monto_pagado", QStringLiteral("NUMERIC(7,2) DEFAULT 0")}, {"monto_resta", kMonto},
                   {"porc_admin", kMonto}, {"mes_pago", kTexto}, {"fecha_alta", kTexto},
                   {"fecha_modificacion", kTexto}, {"fecha_liquidacion", kTexto},
                   {"notas", QStringLiteral("VARCHAR(10000)")}, {"porc_punitorios", kMonto}})},
        {QStringLiteral("tasas"),
         columnas({{"id", kId}, {"idtipotasa", kEntero}, {"idliquidacion", kEntero}, {"monto", QStringLiteral("REAL")},
                   {"fecha_vencimiento", kTexto}, {"presentada", QStringLiteral("INTEGER DEFAULT 0")}})},
        {QStringLiteral("tipostasa"), columnas({{"id", kId}, {"tasa", kTexto}})},
        {QStringLiteral("configuracion"),
         columnas({{"id", kId}, {"membrete1", QStringLiteral("TEXT")}, {"membrete2", QStringLiteral("TEXT")}})},
    };
}

}  // namespace

QString TablaEsquema::sentenciaCrear() const
{
    QStringList definiciones;
    for (const ColumnaEsquema &c : columnas)
        definiciones << c.nombre + QLatin1Char(' ') + c.tipo;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(nombre, definiciones.join(QStringLiteral(", ")));
}

const QList<TablaEsquema> &Esquema::tablasIniciales()
{
    static const QList<TablaEsquema> tablas = construirTablasIniciales();
    return tablas;
}

void Esquema::crearTablasIniciales(BaseDatos &db)
{
    Transaccion transaccion(db);
    for (const TablaEsquema &tabla : tablasIniciales())
        db.ejecutar(tabla.sentenciaCrear());
    db.ejecutar(QStringLiteral("INSERT INTO configuracion (membrete1, membrete2) VALUES ('', '')"));
    const QStringList nombres = {QStringLiteral("ABL"),      QStringLiteral("Agua"),     QStringLiteral("Luz"),
                                 QStringLiteral("Gas"),      QStringLiteral("Teléfono"), QStringLiteral("Expensas"),
                                 QStringLiteral("Rentas")};
    for (int i = 0; i < nombres.size(); ++i)
        db.ejecutar(QStringLiteral("INSERT INTO tipostasa (id, tasa) VALUES (:id, :tasa)"),
                    {{QStringLiteral(":id"), i + 1}, {QStringLiteral(":tasa"), nombres.at(i)}});
}

}  // namespace tenvora
