/*
 * Reads and stores the ten tax names, which live in two places: configuracion columns impuesto1 to
 * impuesto10 and tipostasa rows 1 to 10. Reading takes the names from configuracion and only the
 * visibility from tipostasa. Saving writes both.
 */
#include "core/impuestos.h"

#include "core/basedatos.h"
#include "core/configuracionoficina.h"

namespace tenvora {

namespace {

QStringList columnasImpuesto()
{
    QStringList columnas;
    // Gives "impuesto1" to "impuesto10" in order, so position i belongs to tax i+1.
    for (int n = 1; n <= TImpuestos::kCantidad; ++n)
        columnas << QStringLiteral("impuesto%1").arg(n);
    return columnas;
}

}  // namespace

const QStringList &TImpuestos::nombresPorDefecto()
{
    static const QStringList nombres = {
        QStringLiteral("ABL"),    QStringLiteral("Agua"),   QStringLiteral("Luz"),    QStringLiteral("Gas"),
        QStringLiteral("Teléfono"), QStringLiteral("Expensas"), QStringLiteral("Rentas"), QStringLiteral("Tasa 8"),
        QStringLiteral("Tasa 9"), QStringLiteral("Tasa 10")};
    return nombres;
}

TImpuestos CompletarNombresImpuestos(BaseDatos &db, const QStringList &porDefecto)
{
    TImpuestos resultado;
    const QStringList guardados = ConfiguracionOficina(db).leer(columnasImpuesto());
    for (int i = 0; i < TImpuestos::kCantidad; ++i) {
        // The result of leer is taken by position, one entry per requested column.
        const QString &nombre = guardados.at(i);
        resultado.impuestos[static_cast<std::size_t>(i)].nombre =
            nombre.isEmpty() ? porDefecto.value(i) : nombre;
    }
    const Filas visibles = db.consultar(QStringLiteral("SELECT id, visible FROM tipostasa WHERE id BETWEEN 1 AND :ultimo"),
                                        {{QStringLiteral(":ultimo"), TImpuestos::kCantidad}});
    for (int f = 0; f < visibles.cantidad(); ++f) {
        const int id = visibles.valor(f, QStringLiteral("id")).toInt();
        // Only an existing tipostasa row can hide a kind, so a missing row leaves it visible; the
        // WHERE keeps id within 1 to 10, so id − 1 indexes impuestos.
        if (visibles.valor(f, QStringLiteral("visible")).toString() == QLatin1String("0"))
            resultado.impuestos[static_cast<std::size_t>(id - 1)].visible = false;
    }
    return resultado;
}

void GuardarNombresImpuestos(BaseDatos &db, const TImpuestos &impuestos)
{
    // The transaction is opened before any write and held until the function returns, so every
    // write of the loop happens inside it.
    Transaccion transaccion(db);
    const ConfiguracionOficina configuracion(db);
    const QStringList columnas = columnasImpuesto();
    for (int n = 1; n <= TImpuestos::kCantidad; ++n) {
        configuracion.escribir(columnas.at(n - 1), impuestos.impuesto(n));
        // UPDATE only changes existing rows; an id with no tipostasa row gets no row.
        db.ejecutar(QStringLiteral("UPDATE tipostasa SET tasa = :tasa, visible = :visible WHERE id = :id"),
                    {{QStringLiteral(":tasa"), impuestos.impuesto(n)},
                     {QStringLiteral(":visible"), impuestos.impuestoVisible(n) ? 1 : 0},
                     {QStringLiteral(":id"), n}});
    }
}

}  // namespace tenvora
